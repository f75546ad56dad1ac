#include "SortKey.h"

namespace lexo::editor {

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

QString subSortKey(const QString& parentKey, qint64 priority, const QString& term, const QString& ignored) {
    return parentKey + signedNumber(priority) + mainSortKey(term, ignored);
}

QString articleStrippedKey(const QString& term, const QString& key, const QStringList& articles) {
    QString result = key;
    for (const QString& article : articles) {
        if (article.isEmpty())
            continue;
        const QString head = article + QLatin1Char(' ');
        if (term.startsWith(head, Qt::CaseSensitive))
            result = term.mid(head.size()).trimmed();
    }
    return result;
}

} // namespace lexo::editor
