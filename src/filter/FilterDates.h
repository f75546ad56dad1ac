#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace lexo::filter {

// A creation date as typed into the dialog: day.month.year with a four- or two-digit year
// (00-29 are 2000-2029, 30-99 are 1930-1999). nullopt when it is no real date.
std::optional<QDate> parseTypedDate(const QString& text);

// The dialog's text form of a date.
QString typedDateText(const QDate& date);

// The first day of a range that has only its last day.
inline QDate earliestFilterDate() {
    return QDate(2000, 1, 1);
}

struct DateRangeTexts {
    QString from;
    QString to;
};

// Apply's completion of a half-filled range: only a from-date runs to today, only a to-date
// starts on 01.01.2000; an empty pair stays empty.
DateRangeTexts completeDateRange(const DateRangeTexts& typed, const QDate& today);

} // namespace lexo::filter
