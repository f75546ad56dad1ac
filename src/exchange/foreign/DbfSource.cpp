#include "DbfSource.h"

#include "DbfCodePage.h"
#include "DbfMemo.h"
#include "ExchangeError.h"
#include "ForeignTextLimit.h"
#include "TextCodec.h"

#include <shapefil.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <unordered_map>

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

// The table's first bytes: its version and the field descriptors (shapelib gives no field flags).
QByteArray tableHeader(const QString& path, int length) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(std::max(length, 1)) : QByteArray();
}

quint8 byteAt(const QByteArray& b, qsizetype at) {
    return at < b.size() ? static_cast<quint8>(b.at(at)) : 0;
}

// FoxPro's version bytes; their memo file is the .fpt.
bool foxProVersion(quint8 v) {
    return v == 0xF5 || v == 0x30 || v == 0x31 || v == 0x32 || v == 0xFB;
}

// Visual FoxPro (3.0 and later): binary integer, double, date-time and currency fields, memo
// block numbers as binary, and the hidden _NullFlags field.
bool visualFoxPro(quint8 v) {
    return v == 0x30 || v == 0x31 || v == 0x32;
}

qint64 littleEndian(const char* p, int size) {
    quint64 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(p[i]);
    if (size < 8 && (v >> (size * 8 - 1)) & 1)
        v |= ~quint64(0) << (size * 8);
    return static_cast<qint64>(v);
}

// A date-time field: the Julian day number and the milliseconds since midnight; 0 is none.
QVariant dateTimeValue(const char* p) {
    const qint64 day = littleEndian(p, 4);
    const qint64 ms = littleEndian(p + 4, 4);
    if (day <= 0)
        return {};
    const QDateTime t(QDate::fromJulianDay(day), QTime(0, 0).addMSecs(static_cast<int>(ms % 86400000)));
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A dBASE date "YYYYMMDD" as ISO text, blank as none; anything else as it stands.
QVariant dateValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(t);
}

// How each field is read.
struct FieldLayout {
    char type = 'C';
    int offset = 0;
    int size = 0;
    int nullBit = -1;   // its bit in _NullFlags, when it may be null
    int lengthBit = -1; // a varchar's bit saying its length is in its last byte
    bool hidden = false;
};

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

    const QByteArray header = tableHeader(path, dbf->nHeaderLength);
    const quint8 version = byteAt(header, 0);
    const bool visual = visualFoxPro(version);
    ForeignTable table;
    const int fields = DBFGetFieldCount(dbf.get());
    std::vector<FieldLayout> layout(static_cast<std::size_t>(fields));
    std::vector<int> shown; // the fields that are columns, in their order
    int nullFlags = -1;
    int bits = 0;
    bool anyMemo = false;
    for (int f = 0; f < fields; ++f) {
        char fieldName[XBASE_FLDNAME_LEN_READ + 1] = {};
        FieldLayout& l = layout[f];
        l.type = DBFGetNativeFieldType(dbf.get(), f);
        l.offset = dbf->panFieldOffset[f];
        l.size = dbf->panFieldSize[f];
        DBFGetFieldInfo(dbf.get(), f, fieldName, nullptr, nullptr);
        const quint8 flags = visual ? byteAt(header, 32 + f * 32 + 18) : 0;
        l.hidden = l.type == '0' || (flags & 0x01);
        if (l.type == '0')
            nullFlags = f;
        if (visual && (l.type == 'V' || l.type == 'Q'))
            l.lengthBit = bits++;
        if (visual && (flags & 0x02))
            l.nullBit = bits++;
        if (l.hidden)
            continue;
        anyMemo = anyMemo || l.type == 'M';
        shown.push_back(f);
        table.columns << decode(QByteArray(fieldName));
    }
    std::optional<DbfMemo> memoFile;
    if (anyMemo) {
        const bool foxPro = foxProVersion(version);
        if (const auto memoPath = DbfMemo::findFor(path, foxPro)) {
            QFile f(*memoPath);
            if (!f.open(QIODevice::ReadOnly))
                throw ExchangeError(shell::RuntimeError::PathFileAccess,
                                    QStringLiteral("%1: %2").arg(*memoPath, f.errorString()));
            memoFile.emplace(f.readAll(), DbfMemo::layoutOf(*memoPath));
        } else {
            for (std::size_t c = 0; c < shown.size(); ++c)
                if (layout[shown[c]].type == 'M')
                    table.withheldColumns << table.columns.at(static_cast<qsizetype>(c));
            table.missingFile = QFileInfo(path).completeBaseName() +
                                (foxPro ? QStringLiteral(".fpt") : QStringLiteral(".dbt"));
        }
    }

    // Rows that point at the same memo share its one decoded text; the budget counts it for
    // every row, so a table of many rows on one large memo is refused, not copied.
    std::unordered_map<quint32, QVariant> memoTexts;
    const auto memoText = [&](quint32 block) -> QVariant {
        if (!memoFile || block == 0)
            return {};
        auto [at, added] = memoTexts.try_emplace(block);
        if (added) {
            const QByteArray text = memoFile->text(block);
            if (!text.isEmpty())
                at->second = decode(text);
        }
        return at->second;
    };
    ForeignTextBudget budget(path);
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
        const auto bitSet = [&](int bit) -> bool {
            if (bit < 0 || nullFlags < 0 || bit / 8 >= layout[nullFlags].size)
                return false;
            return ((static_cast<quint8>(record[layout[nullFlags].offset + bit / 8]) >> (bit % 8)) & 1) != 0;
        };
        QVariantList row;
        row.reserve(static_cast<qsizetype>(shown.size()));
        for (int f : shown) {
            const FieldLayout& l = layout[f];
            const char* raw = record + l.offset;
            // Binary and picture fields are not imported.
            const bool binary = l.type == 'Q' || l.type == 'G' || l.type == 'P' || l.type == 'W';
            if (bitSet(l.nullBit) || binary) {
                row.push_back(QVariant());
            } else if (l.type == 'M') {
                row.push_back(memoText(memoBlockNumber(QByteArray(raw, l.size))));
            } else if (visual && l.type == 'I' && l.size == 4) {
                row.push_back(littleEndian(raw, 4));
            } else if (visual && l.type == 'Y' && l.size == 8) {
                row.push_back(static_cast<double>(littleEndian(raw, 8)) / 10000.0);
            } else if (visual && l.type == 'B' && l.size == 8) {
                double d = 0;
                const quint64 bitsOf = static_cast<quint64>(littleEndian(raw, 8));
                std::memcpy(&d, &bitsOf, sizeof d);
                row.push_back(d);
            } else if (visual && l.type == 'T' && l.size == 8) {
                row.push_back(dateTimeValue(raw));
            } else if (l.type == 'V') {
                // A damaged header may declare an empty field: its length byte would lie before it.
                int length = std::max(0, l.size);
                if (bitSet(l.lengthBit) && l.size > 0)
                    length = std::min<int>(static_cast<quint8>(raw[l.size - 1]), l.size - 1);
                const QByteArray bytes(raw, length);
                const qsizetype end = bytes.indexOf('\0');
                const QString text = decode(end < 0 ? bytes : bytes.left(end)).trimmed();
                row.push_back(text.isEmpty() ? QVariant() : QVariant(text));
            } else {
                const char* value =
                    DBFIsAttributeNULL(dbf.get(), r, f) ? nullptr : DBFReadStringAttribute(dbf.get(), r, f);
                const QString text = value ? decode(QByteArray(value)).trimmed() : QString();
                row.push_back(!value ? QVariant() : l.type == 'D' ? dateValue(text) : QVariant(text));
            }
        }
        budget.countRow(row);
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace lexo::exchange
