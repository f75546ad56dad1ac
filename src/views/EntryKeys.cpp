#include "EntryKeys.h"

namespace lexo::views::EntryKeys {

QString numberText(const QVariant& number) {
    if (number.isNull() || !number.isValid())
        return {};
    const qint64 value = number.toLongLong();
    return value >= 0 ? QStringLiteral(" ") + QString::number(value) : QString::number(value);
}

QString prefixOf(const QString& term, const QString& ignoreAtSort) {
    if (ignoreAtSort.isEmpty())
        return {};
    int length = 0;
    while (length < 3 && length < term.size() && ignoreAtSort.contains(term.at(length)))
        ++length;
    return term.left(length);
}

QString withoutPrefix(const QString& term, const QString& ignoreAtSort) {
    return term.mid(prefixOf(term, ignoreAtSort).size());
}

QString subEntryKey(const QVariant& parentKey, const QVariant& priority, const QString& term,
                    const QString& ignoreAtSort) {
    return parentKey.toString() + numberText(priority) + withoutPrefix(term, ignoreAtSort);
}

} // namespace lexo::views::EntryKeys
