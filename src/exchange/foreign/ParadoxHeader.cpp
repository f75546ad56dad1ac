#include "ParadoxHeader.h"

#include "ExchangeError.h"

#include <QIODevice>

#include <set>

namespace lexo::exchange {

namespace {

quint32 littleEndian(const QByteArray& b, qsizetype at, int size) {
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(b.at(at + i));
    return v;
}

[[noreturn]] void damaged(const QString& name, const char* why) {
    throw ExchangeError(shell::RuntimeError::FileNotFound,
                        QStringLiteral("%1 is no readable Paradox table: %2.").arg(name, QLatin1String(why)));
}

// The bytes a field of the type takes in a record, or 0 when the size byte cannot be meant.
int recordBytes(const ParadoxField& f) {
    switch (f.type) {
    case 0x01: // alpha
    case 0x18: // bytes
        return f.size >= 1 ? f.size : 0;
    case 0x09: // logical
        return f.size == 1 ? 1 : 0;
    case 0x03: // short
        return f.size == 2 ? 2 : 0;
    case 0x02: // date
    case 0x04: // long
    case 0x14: // time
    case 0x16: // autoincrement
        return f.size == 4 ? 4 : 0;
    case 0x05: // currency
    case 0x06: // number
    case 0x15: // timestamp
        return f.size == 8 ? 8 : 0;
    case 0x0C: // memo
    case 0x0D: // binary
    case 0x0E: // formatted memo
    case 0x0F: // OLE
    case 0x10: // graphic
        // Up to 240 leading bytes in the record and the ten of the pointer into the .MB file.
        return f.size >= 10 && f.size <= 250 ? f.size : 0;
    case 0x17: // BCD: the size byte counts its decimals
        return f.size <= 32 ? 17 : 0;
    default:
        return 0;
    }
}

} // namespace

ParadoxHeader checkParadoxHeader(QIODevice& file, const QString& name) {
    const qint64 size = file.size();
    if (!file.seek(0))
        damaged(name, "shorter than its header");
    const QByteArray head = file.read(0x78);
    if (head.size() < 0x58)
        damaged(name, "shorter than its header");
    ParadoxHeader h;
    h.recordSize = static_cast<int>(littleEndian(head, 0x00, 2));
    h.headerSize = static_cast<int>(littleEndian(head, 0x02, 2));
    const quint8 fileType = static_cast<quint8>(head.at(0x04));
    h.blockSize = static_cast<int>(littleEndian(head, 0x05, 1) * 0x400);
    h.records = littleEndian(head, 0x06, 4);
    h.blocks = static_cast<int>(littleEndian(head, 0x0C, 2));
    h.firstBlock = static_cast<int>(littleEndian(head, 0x0E, 2));
    h.lastBlock = static_cast<int>(littleEndian(head, 0x10, 2));
    const int fields = static_cast<int>(littleEndian(head, 0x21, 2));
    h.version = static_cast<quint8>(head.at(0x39));
    // Tables of 3.0 to 7.x, with or without a primary key; index files are no tables.
    if ((fileType != 0 && fileType != 2) || h.version < 3 || h.version > 12)
        damaged(name, "no table of a known version");
    if (h.recordSize == 0 || fields == 0 || fields > 255 || h.recordSize > h.blockSize)
        damaged(name, "no fields or a record size that cannot be");
    if (h.blockSize == 0 || h.blockSize > 32 * 0x400 || h.headerSize < 0x58 || h.headerSize > size)
        damaged(name, "a block or header size that cannot be");
    if (h.headerSize + static_cast<qint64>(h.blocks) * h.blockSize > size || h.firstBlock > h.blocks ||
        h.lastBlock > h.blocks)
        damaged(name, "more blocks than the file holds");
    if (h.records > static_cast<qint64>(h.blocks) * (h.blockSize / h.recordSize))
        damaged(name, "more records than its blocks hold");
    // Both encryption marks: the first in every header (FF00FF00 is what version 4.0 and later
    // write there unencrypted), the second in their longer header.
    const bool longHeader = h.version >= 5;
    const quint32 mark = littleEndian(head, 0x25, 4);
    if ((mark != 0 && mark != 0xFF00FF00) ||
        (longHeader && (head.size() < 0x60 || littleEndian(head, 0x5C, 4) != 0)))
        damaged(name, "encrypted");

    // The field descriptions follow the header: a type and a size byte each.
    const int fieldsAt = longHeader ? 0x78 : 0x58;
    if (fieldsAt + 2 * fields > h.headerSize || !file.seek(fieldsAt))
        damaged(name, "a header too short for its fields");
    const QByteArray types = file.read(2 * fields);
    if (types.size() != 2 * fields)
        damaged(name, "a header too short for its fields");
    int total = 0;
    for (int i = 0; i < fields; ++i) {
        const ParadoxField f{static_cast<quint8>(types.at(2 * i)), static_cast<quint8>(types.at(2 * i + 1))};
        const int bytes = recordBytes(f);
        if (bytes == 0)
            damaged(name, "a field whose size does not fit its type");
        total += bytes;
        h.fields.push_back(f);
    }
    if (total != h.recordSize)
        damaged(name, "fields that do not fill the record");

    // The chain of data blocks: each block number inside the file, none twice.
    std::set<int> seen;
    for (int block = h.firstBlock; block != 0;) {
        if (block > h.blocks || !seen.insert(block).second)
            damaged(name, "a broken chain of data blocks");
        if (!file.seek(h.headerSize + static_cast<qint64>(block - 1) * h.blockSize))
            damaged(name, "a broken chain of data blocks");
        const QByteArray link = file.read(2);
        if (link.size() < 2)
            damaged(name, "a broken chain of data blocks");
        block = static_cast<int>(littleEndian(link, 0, 2));
    }
    return h;
}

} // namespace lexo::exchange
