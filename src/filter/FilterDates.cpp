#include "filter/FilterDates.h"

#include <QStringList>

namespace lexo::filter {

std::optional<QDate> parseTypedDate(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty() || part.size() > (i == 2 ? 4 : 2))
            return std::nullopt;
        bool ok = false;
        numbers[i] = part.toInt(&ok);
        if (!ok || numbers[i] < 0)
            return std::nullopt;
    }
    int year = numbers[2];
    if (parts.at(2).size() <= 2)
        year += year < 30 ? 2000 : 1900;
    else if (parts.at(2).size() != 4)
        return std::nullopt;
    const QDate date(year, numbers[1], numbers[0]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString typedDateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

DateRangeTexts completeDateRange(const DateRangeTexts& typed, const QDate& today) {
    DateRangeTexts out = typed;
    if (!out.from.trimmed().isEmpty() && out.to.trimmed().isEmpty())
        out.to = typedDateText(today);
    if (out.from.trimmed().isEmpty() && !out.to.trimmed().isEmpty())
        out.from = typedDateText(earliestFilterDate());
    return out;
}

} // namespace lexo::filter
