#include "DbfSource.h"

#include "DbfCodePage.h"
#include "DbfMemo.h"
#include "ExchangeError.h"
#include "TextCodec.h"

#include <shapefil.h>

#include <QDir>
#include <QFile>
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

DbfHandle openTable(const QString& path) {
    DbfHandle dbf(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!dbf)
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1 is no dBASE table.").arg(path));
    return dbf;
}

// FoxPro's version bytes; their memo file is the .fpt.
bool foxProTable(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(1);
    const auto v = head.isEmpty() ? 0 : static_cast<quint8>(head.at(0));
    return v == 0xF5 || v == 0x30 || v == 0x31 || v == 0x32 || v == 0xFB;
}

// The records the file really holds, whatever its header promises.
int recordsPresent(const DBFInfo& dbf, const QString& path) {
    if (dbf.nRecordLength <= 0)
        return 0;
    const qint64 body = QFileInfo(path).size() - dbf.nHeaderLength;
    const qint64 whole = body > 0 ? body / dbf.nRecordLength : 0;
    return static_cast<int>(std::min<qint64>(whole, dbf.nRecords));
}

} // namespace

DbfSource::DbfSource(QString folder, QByteArray fallback)
    : folder_(std::move(folder)), fallback_(std::move(fallback)) {}

QStringList DbfSource::tableNames(TableKind kind) const {
    if (kind == TableKind::Views)
        return {};
    return QDir(folder_).entryList({QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files,
                                   QDir::Name);
}

QString DbfSource::tablePath(const QString& name) const {
    if (!bareName(name))
        throw ExchangeError(
            shell::RuntimeError::PathFileAccess,
            QStringLiteral("The table name %1 is not a file of the source folder.").arg(name));
    return QDir(folder_).filePath(name);
}

std::optional<QByteArray> DbfSource::namedCodePage(const QString& name) const {
    const DbfHandle dbf = openTable(tablePath(name));
    const char* mark = DBFGetCodePage(dbf.get());
    return mark ? dbfCodePage(QByteArray(mark)) : std::nullopt;
}

ForeignTable DbfSource::readTable(const QString& name) const {
    const QString path = tablePath(name);
    const DbfHandle dbf = openTable(path);
    const char* mark = DBFGetCodePage(dbf.get());
    const QByteArray page = (mark ? dbfCodePage(QByteArray(mark)) : std::nullopt).value_or(fallback_);
    const auto decode = [&page](const QByteArray& bytes) { return decodeWith(bytes, page); };

    ForeignTable table;
    const int fields = DBFGetFieldCount(dbf.get());
    std::vector<bool> memo(static_cast<std::size_t>(fields));
    for (int f = 0; f < fields; ++f) {
        char fieldName[XBASE_FLDNAME_LEN_READ + 1] = {};
        memo[f] = DBFGetNativeFieldType(dbf.get(), f) == 'M';
        DBFGetFieldInfo(dbf.get(), f, fieldName, nullptr, nullptr);
        table.columns << decode(QByteArray(fieldName));
    }
    std::optional<DbfMemo> memoFile;
    if (std::find(memo.begin(), memo.end(), true) != memo.end()) {
        const bool foxPro = foxProTable(path);
        if (const auto memoPath = DbfMemo::findFor(path, foxPro)) {
            QFile f(*memoPath);
            if (!f.open(QIODevice::ReadOnly))
                throw ExchangeError(shell::RuntimeError::PathFileAccess,
                                    QStringLiteral("%1: %2").arg(*memoPath, f.errorString()));
            memoFile.emplace(f.readAll(), DbfMemo::layoutOf(*memoPath));
        } else {
            for (int f = 0; f < fields; ++f)
                if (memo[f])
                    table.withheldColumns << table.columns.at(f);
            table.missingFile = QFileInfo(path).completeBaseName() +
                                (foxPro ? QStringLiteral(".fpt") : QStringLiteral(".dbt"));
        }
    }

    const int records = recordsPresent(*dbf, path);
    table.unreadRows = DBFGetRecordCount(dbf.get()) - records;
    table.rows.reserve(static_cast<std::size_t>(records));
    for (int r = 0; r < records; ++r) {
        if (DBFIsRecordDeleted(dbf.get(), r))
            continue;
        const char* record = DBFReadTuple(dbf.get(), r);
        if (!record) {
            ++table.unreadRows;
            continue;
        }
        QVariantList row;
        row.reserve(fields);
        for (int f = 0; f < fields; ++f) {
            if (memo[f]) {
                const QByteArray raw(record + dbf->panFieldOffset[f], dbf->panFieldSize[f]);
                const QByteArray text = memoFile ? memoFile->text(memoBlockNumber(raw)) : QByteArray();
                row.push_back(text.isEmpty() ? QVariant() : QVariant(decode(text)));
            } else if (DBFIsAttributeNULL(dbf.get(), r, f)) {
                row.push_back(QVariant());
            } else if (const char* value = DBFReadStringAttribute(dbf.get(), r, f)) {
                row.push_back(decode(QByteArray(value)).trimmed());
            } else {
                row.push_back(QVariant());
            }
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace lexo::exchange
