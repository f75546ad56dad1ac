#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lexo::exchange {

// The memo file beside a dBASE or FoxPro table: .dbt of dBASE III (512-byte blocks, a text
// ended by 0x1A) and dBASE IV (blocks of the size in its header, each memo led by FF FF 08 00
// and its length), .fpt of FoxPro (big-endian header with the block size, each memo led by its
// type and length). The whole file is held; a block number that points outside it gives nothing.
class DbfMemo {
public:
    enum class Layout { Dbt, Fpt };

    DbfMemo(QByteArray bytes, Layout layout);

    // The memo's bytes (still in the table's code page); empty for block 0 or a block outside
    // the file.
    QByteArray text(quint32 block) const;

    // The memo file that belongs to the table at dbfPath (same name, .fpt or .dbt in any case),
    // FoxPro's first when the table says it is FoxPro's; nothing when there is none.
    static std::optional<QString> findFor(const QString& dbfPath, bool foxPro);
    static Layout layoutOf(const QString& memoPath);

private:
    QByteArray bytes_;
    Layout layout_;
    quint32 blockSize_ = 512;
};

// The block number a memo field holds: ten ASCII digits (blanks around them) or, in a field of
// four bytes, a little-endian number. 0 for a field without a memo.
quint32 memoBlockNumber(const QByteArray& field);

} // namespace lexo::exchange
