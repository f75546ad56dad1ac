#include "MediaFileName.h"

namespace lexo::shell {

namespace {

// Empty for a path shorter than the place asked for.
QString characterFromEnd(const QString& path, qsizetype place) {
    return path.size() >= place ? QString(path.at(path.size() - place)) : QString();
}

} // namespace

QString MediaFileName(const QString& dbPath, qint64 entryId, const QString& suffix) {
    QString name =
        characterFromEnd(dbPath, 7) + QString::number(entryId) + characterFromEnd(dbPath, 5) + suffix;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

} // namespace lexo::shell
