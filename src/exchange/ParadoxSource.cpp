#include "ParadoxSource.h"

#include "ExchangeError.h"

// pxlib's header has no C++ guard.
extern "C" {
#include <paradox.h>
}

#include <QDir>
#include <QFile>

#include <set>

namespace lexo::exchange {

namespace {

quint32 littleEndian(const QByteArray& b, qsizetype at, int size) {
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(b.at(at + i));
    return v;
}

[[noreturn]] void damaged(const QString& path, const char* why) {
    throw ExchangeError(shell::RuntimeError::FileNotFound,
                        QStringLiteral("%1 is no readable Paradox table: %2.").arg(path, QLatin1String(why)));
}

// pxlib trusts the header: a block count past the file's end, a loop in the chain of data
// blocks or an encryption mark makes it read forever or outside its buffers. So the header is
// checked against the file before pxlib sees it.
void checkHeader(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1: %2").arg(path, f.errorString()));
    const qint64 size = f.size();
    const QByteArray head = f.read(0x78);
    if (head.size() < 0x58)
        damaged(path, "shorter than its header");
    const quint32 recordSize = littleEndian(head, 0x00, 2);
    const quint32 headerSize = littleEndian(head, 0x02, 2);
    const quint32 blockSize = littleEndian(head, 0x05, 1) * 0x400;
    const quint32 records = littleEndian(head, 0x06, 4);
    const quint32 blocks = littleEndian(head, 0x0C, 2);
    const quint32 first = littleEndian(head, 0x0E, 2);
    const quint32 last = littleEndian(head, 0x10, 2);
    const quint32 fields = littleEndian(head, 0x21, 2);
    const quint8 version = static_cast<quint8>(head.at(0x39));
    if (recordSize == 0 || fields == 0 || fields > 255 || recordSize > blockSize)
        damaged(path, "no fields or a record size that cannot be");
    if (blockSize == 0 || blockSize > 32 * 0x400 || headerSize < 0x58 || headerSize > size)
        damaged(path, "a block or header size that cannot be");
    if (headerSize + static_cast<qint64>(blocks) * blockSize > size || first > blocks || last > blocks)
        damaged(path, "more blocks than the file holds");
    if (static_cast<qint64>(records) > static_cast<qint64>(blocks) * (blockSize / recordSize))
        damaged(path, "more records than its blocks hold");
    // Tables of version 4 and later carry their encryption mark in their longer header; pxlib
    // searches a key for a marked one without end.
    if (version >= 5 && head.size() >= 0x60 && littleEndian(head, 0x5C, 4) != 0)
        damaged(path, "encrypted");
    // The chain of data blocks: each block number inside the file, none twice.
    std::set<quint32> seen;
    for (quint32 block = first; block != 0;) {
        if (block > blocks || !seen.insert(block).second)
            damaged(path, "a broken chain of data blocks");
        if (!f.seek(headerSize + static_cast<qint64>(block - 1) * blockSize))
            damaged(path, "a broken chain of data blocks");
        const QByteArray link = f.read(2);
        if (link.size() < 2)
            damaged(path, "a broken chain of data blocks");
        block = littleEndian(link, 0, 2);
    }
}

class ParadoxTable {
public:
    explicit ParadoxTable(const QString& path) : doc_(PX_new()) {
        if (!doc_ || PX_open_file(doc_, QFile::encodeName(path).constData()) < 0)
            throw ExchangeError(shell::RuntimeError::FileNotFound,
                                QStringLiteral("%1 is no Paradox table.").arg(path));
        open_ = true;
        PX_set_targetencoding(doc_, "UTF-8");
    }
    ~ParadoxTable() {
        if (open_)
            PX_close(doc_);
        if (doc_)
            PX_delete(doc_);
    }
    ParadoxTable(const ParadoxTable&) = delete;
    ParadoxTable& operator=(const ParadoxTable&) = delete;

    ForeignTable read() const {
        ForeignTable table;
        const int fields = PX_get_num_fields(doc_);
        pxfield_t* f = PX_get_fields(doc_);
        std::vector<char> types;
        for (int i = 0; i < fields; ++i) {
            table.columns << QString::fromUtf8(f[i].px_fname);
            types.push_back(f[i].px_ftype);
        }
        const int records = PX_get_num_records(doc_);
        for (int r = 0; r < records; ++r) {
            pxval_t** values = PX_retrieve_record(doc_, r);
            if (!values)
                continue;
            QVariantList row;
            for (int i = 0; i < fields; ++i)
                row.push_back(take(values[i], types[i]));
            doc_->free(doc_, static_cast<void*>(values));
            table.rows.push_back(std::move(row));
        }
        return table;
    }

private:
    QVariant take(pxval_t* v, char type) const {
        QVariant out;
        if (v && !v->isnull) {
            switch (type) {
            case pxfAlpha:
                out = QString::fromUtf8(v->value.str.val, v->value.str.len).trimmed();
                break;
            case pxfShort:
            case pxfLong:
            case pxfAutoInc:
            case pxfLogical:
            case pxfDate:
            case pxfTime:
                out = static_cast<qlonglong>(v->value.lval);
                break;
            case pxfNumber:
            case pxfCurrency:
            case pxfTimestamp:
                out = v->value.dval;
                break;
            default:
                break; // memos, pictures and other binary fields are not imported
            }
        }
        if (v) {
            const bool text = type == pxfAlpha || type == pxfMemoBLOb || type == pxfFmtMemoBLOb ||
                              type == pxfBLOb || type == pxfOLE || type == pxfGraphic || type == pxfBytes ||
                              type == pxfBCD;
            if (text && !v->isnull && v->value.str.val)
                doc_->free(doc_, v->value.str.val);
            FREE_PXVAL(doc_, v);
        }
        return out;
    }

    pxdoc_t* doc_;
    bool open_ = false;
};

} // namespace

ParadoxSource::ParadoxSource(QString folder) : folder_(std::move(folder)) {}

QStringList ParadoxSource::tableNames(TableKind kind) const {
    if (kind == TableKind::Views)
        return {};
    return QDir(folder_).entryList({QStringLiteral("*.db"), QStringLiteral("*.DB")}, QDir::Files, QDir::Name);
}

ForeignTable ParadoxSource::readTable(const QString& name) const {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".."))
        throw ExchangeError(
            shell::RuntimeError::PathFileAccess,
            QStringLiteral("The table name %1 is not a file of the source folder.").arg(name));
    const QString path = QDir(folder_).filePath(name);
    checkHeader(path);
    return ParadoxTable(path).read();
}

} // namespace lexo::exchange
