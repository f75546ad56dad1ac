#include "filter/FilterTexts.h"

#include <QStringList>

namespace lexo::filter {

QString sharedNameListText(const QStringList& names, const QString& allText) {
    if (names.isEmpty())
        return allText;
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('\'') + name + QLatin1Char('\'');
    return quoted.join(QLatin1Char(','));
}

} // namespace lexo::filter
