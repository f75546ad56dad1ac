#include "DbfSource.h"

#include "ExchangeError.h"
#include "TextCodec.h"

#include <shapefil.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace lexo::exchange {

namespace {

struct DbfCloser {
    void operator()(DBFInfo* h) const { DBFClose(h); }
};
using DbfHandle = std::unique_ptr<DBFInfo, DbfCloser>;

bool bareName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String("..") && name != QLatin1String(".");
}

} // namespace

DbfSource::DbfSource(QString folder) : folder_(std::move(folder)) {}

QStringList DbfSource::tableNames(TableKind kind) const {
    if (kind == TableKind::Views)
        return {};
    return QDir(folder_).entryList({QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files,
                                   QDir::Name);
}

ForeignTable DbfSource::readTable(const QString& name) const {
    if (!bareName(name))
        throw ExchangeError(
            shell::RuntimeError::PathFileAccess,
            QStringLiteral("The table name %1 is not a file of the source folder.").arg(name));
    const QString path = QDir(folder_).filePath(name);
    DbfHandle dbf(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!dbf)
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1 is no dBASE table.").arg(path));
    const char* page = DBFGetCodePage(dbf.get());
    const CharacterSet set =
        page && QByteArray(page).toUpper().contains("UTF-8") ? CharacterSet::Utf8 : CharacterSet::Ansi;
    ForeignTable table;
    const int fields = DBFGetFieldCount(dbf.get());
    for (int f = 0; f < fields; ++f) {
        char fieldName[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(dbf.get(), f, fieldName, nullptr, nullptr);
        table.columns << decodeText(QByteArray(fieldName), set);
    }
    const int records = DBFGetRecordCount(dbf.get());
    for (int r = 0; r < records; ++r) {
        if (DBFIsRecordDeleted(dbf.get(), r))
            continue;
        QVariantList row;
        for (int f = 0; f < fields; ++f) {
            if (DBFIsAttributeNULL(dbf.get(), r, f)) {
                row.push_back(QVariant());
                continue;
            }
            row.push_back(decodeText(QByteArray(DBFReadStringAttribute(dbf.get(), r, f)), set).trimmed());
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace lexo::exchange
