#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace lexo::jet {

// The interval codes of DateAdd, DateDiff and DatePart: "yyyy", "q", "m", "y", "d", "w",
// "ww", "h", "n", "s" (without regard to case).
enum class DateInterval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };
std::optional<DateInterval> dateIntervalFromCode(const QString& code);

// First day of the week as Jet counts it: 1 Sunday (the default) to 7 Saturday; 0 means the
// default. First week of the year: 1 the week of 1 January (the default), 2 the first week
// with four days, 3 the first full week.
struct WeekRule {
    int firstDayOfWeek = 1;
    int firstWeekOfYear = 1;
};

// DateAdd: nullopt when the result leaves the years 100 to 9999. Months keep the day where
// the target month has it and otherwise take its last day.
std::optional<QDateTime> jetDateAdd(DateInterval interval, qint64 count, const QDateTime& value);
// DateDiff: the number of interval boundaries between the two values (negative when `to`
// is earlier), as Jet counts them.
qint64 jetDateDiff(DateInterval interval, const QDateTime& from, const QDateTime& to, WeekRule rule = {});
// DatePart.
int jetDatePart(DateInterval interval, const QDateTime& value, WeekRule rule = {});
// Weekday: 1 to 7 from the given first day of the week.
int jetWeekday(const QDate& date, int firstDayOfWeek = 1);

} // namespace lexo::jet
