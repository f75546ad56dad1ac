#include "FlatList.h"

namespace lexo::database {

namespace {

const QString kItemSeparator = QStringLiteral(", ");
const QString kPartSeparator = QStringLiteral(": ");

bool isBlank(const QVariant& v) {
    return v.isNull() || v.toString().isEmpty();
}

} // namespace

void FlatList::add(const QVariant& item) {
    ++rows_;
    switch (kind_) {
    case FlatListKind::Sparse:
        if (item.isNull())
            return;
        break;
    case FlatListKind::SparseSkipEmpty:
        if (isBlank(item))
            return;
        break;
    case FlatListKind::PerRow:
    case FlatListKind::PerRowUrl:
        break;
    case FlatListKind::NumberedLines:
        if (!isBlank(item)) {
            text_ += QLatin1Char(' ');
            text_ += QString::number(rows_);
            text_ += QLatin1String(". ");
            text_ += item.toString();
            text_ += QLatin1String("\r\n");
        }
        return;
    }
    text_ += item.toString();
    text_ += kItemSeparator;
}

QString FlatList::text() const {
    if (kind_ == FlatListKind::NumberedLines || text_.isEmpty())
        return text_;
    QString out = text_;
    if (kind_ == FlatListKind::PerRowUrl && out.startsWith(kPartSeparator))
        out.remove(0, kPartSeparator.size());
    out.chop(kItemSeparator.size());
    return out;
}

QString flatAttributeItem(const QVariant& name, const QVariant& value) {
    QString item = isBlank(name) ? QString() : name.toString();
    if (!isBlank(value))
        item += kPartSeparator + value.toString();
    return item;
}

QString flatUrlItem(const QVariant& name, const QVariant& url, const QVariant& note) {
    QString item = isBlank(name) ? QString() : name.toString();
    if (!isBlank(url))
        item += kPartSeparator + url.toString();
    if (!isBlank(note))
        item += kPartSeparator + note.toString();
    return item;
}

} // namespace lexo::database
