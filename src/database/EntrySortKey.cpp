#include "EntrySortKey.h"

namespace lexo::database {

QString signedNumber(qint64 value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString termPrefix(const QString& term, const QString& ignored) {
    if (ignored.isEmpty())
        return {};
    int n = 0;
    while (n < 3 && n < term.size() && ignored.contains(term.at(n), Qt::CaseSensitive))
        ++n;
    return term.left(n);
}

QString withoutPrefix(const QString& term, const QString& prefix) {
    return term.mid(prefix.size());
}

QString mainSortKey(const QString& term, const QString& ignored) {
    return withoutPrefix(term, termPrefix(term, ignored));
}

QString subSortKey(const QString& parentKey, std::optional<qint64> priority, const QString& term,
                   const QString& ignored) {
    return parentKey + (priority ? signedNumber(*priority) : QString()) + mainSortKey(term, ignored);
}

} // namespace lexo::database
