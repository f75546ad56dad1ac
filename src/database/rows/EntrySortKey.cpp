#include "EntrySortKey.h"

#include "shell/BlankTrim.h"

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

SortKey entrySortKey(const QString& term, const QString& ignored, const std::optional<SubEntryKey>& sub,
                     KeyBlanks blanks) {
    SortKey out;
    out.prefix = termPrefix(term, ignored);
    QString rest = withoutPrefix(term, out.prefix);
    if (blanks == KeyBlanks::Trimmed)
        rest = shell::trimBlanks(rest);
    out.key = sub ? sub->parentKey + (sub->priority ? signedNumber(*sub->priority) : QString()) + rest : rest;
    return out;
}

} // namespace lexo::database
