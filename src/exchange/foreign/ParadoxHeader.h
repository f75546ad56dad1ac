#pragma once

#include <QString>

#include <vector>

class QIODevice;

namespace lexo::exchange {

// One field of a Paradox table as its header describes it: its type byte and the size byte
// (for a BCD field the number of decimals; its record bytes are always 17).
struct ParadoxField {
    quint8 type = 0;
    quint8 size = 0;
};

// What a Paradox table's header says, checked against the file.
struct ParadoxHeader {
    int recordSize = 0;
    int headerSize = 0;
    int blockSize = 0;
    qint64 records = 0;
    int blocks = 0;
    int firstBlock = 0;
    int lastBlock = 0;
    quint8 version = 0;
    std::vector<ParadoxField> fields;
};

// pxlib trusts the header: field sizes beyond their type overrun its buffers, a block count
// past the file's end or a loop in the chain of data blocks makes it read forever or outside
// its buffers, an encryption mark sends it searching a key without end. So the header is
// compared with the form a Paradox writer makes before pxlib sees the file: every field of a
// known type and of its type's size, the sizes adding up to the record size, no encryption
// mark, the blocks inside the file and chained once each. Throws ExchangeError naming the
// table (name) when it differs.
ParadoxHeader checkParadoxHeader(QIODevice& file, const QString& name);

} // namespace lexo::exchange
