#include "DbfMemo.h"

#include <QDir>
#include <QFileInfo>

namespace lexo::exchange {

namespace {

quint32 bigEndian(const QByteArray& b, qsizetype at, int size) {
    quint32 v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | static_cast<quint8>(b.at(at + i));
    return v;
}

quint32 littleEndian(const QByteArray& b, qsizetype at, int size) {
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(b.at(at + i));
    return v;
}

} // namespace

DbfMemo::DbfMemo(QByteArray bytes, Layout layout) : bytes_(std::move(bytes)), layout_(layout) {
    if (layout_ == Layout::Fpt && bytes_.size() >= 8)
        blockSize_ = bigEndian(bytes_, 6, 2);
    else if (layout_ == Layout::Dbt && bytes_.size() >= 22)
        blockSize_ = littleEndian(bytes_, 20, 2);
    // dBASE III leaves the field empty; a size below a memo's own header cannot be meant.
    if (blockSize_ < 8)
        blockSize_ = layout_ == Layout::Fpt ? 64 : 512;
}

QByteArray DbfMemo::text(quint32 block) const {
    if (block == 0)
        return {};
    const qint64 start = static_cast<qint64>(block) * blockSize_;
    if (start < 0 || start >= bytes_.size())
        return {};
    const qint64 left = bytes_.size() - start;
    if (layout_ == Layout::Fpt) {
        if (left < 8)
            return {};
        const qint64 length = bigEndian(bytes_, start + 4, 4);
        return bytes_.mid(start + 8, std::min(length, left - 8));
    }
    if (left >= 8 && static_cast<quint8>(bytes_.at(start)) == 0xFF &&
        static_cast<quint8>(bytes_.at(start + 1)) == 0xFF && bytes_.at(start + 2) == 8 &&
        bytes_.at(start + 3) == 0) {
        // dBASE IV: the length counts the eight bytes in front of the text.
        const qint64 length = littleEndian(bytes_, start + 4, 4);
        return bytes_.mid(start + 8, std::clamp<qint64>(length - 8, 0, left - 8));
    }
    qsizetype end = bytes_.indexOf('\x1A', start);
    if (end < 0)
        end = bytes_.size();
    return bytes_.mid(start, end - start);
}

std::optional<QString> DbfMemo::findFor(const QString& dbfPath, bool foxPro) {
    const QFileInfo table(dbfPath);
    const QStringList order = foxPro ? QStringList{QStringLiteral("fpt"), QStringLiteral("dbt")}
                                     : QStringList{QStringLiteral("dbt"), QStringLiteral("fpt")};
    const QStringList files = table.dir().entryList(QDir::Files);
    for (const QString& ext : order) {
        const QString wanted = table.completeBaseName() + QLatin1Char('.') + ext;
        for (const QString& f : files)
            if (f.compare(wanted, Qt::CaseInsensitive) == 0)
                return table.dir().filePath(f);
    }
    return std::nullopt;
}

DbfMemo::Layout DbfMemo::layoutOf(const QString& memoPath) {
    return memoPath.endsWith(QLatin1String(".fpt"), Qt::CaseInsensitive) ? Layout::Fpt : Layout::Dbt;
}

quint32 memoBlockNumber(const QByteArray& field) {
    const QByteArray digits = field.trimmed();
    if (field.size() == 4 && !digits.isEmpty() &&
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return littleEndian(field, 0, 4);
    bool ok = false;
    const quint32 n = digits.toUInt(&ok);
    return ok ? n : 0;
}

} // namespace lexo::exchange
