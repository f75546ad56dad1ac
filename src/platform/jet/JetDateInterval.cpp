#include "JetDateInterval.h"

#include "JetDate.h"

namespace lexo::jet {

namespace {

int normalFirstDay(int firstDayOfWeek) {
    return firstDayOfWeek < 1 || firstDayOfWeek > 7 ? 1 : firstDayOfWeek;
}

QDate startOfWeek(const QDate& date, int firstDayOfWeek) {
    return date.addDays(-(jetWeekday(date, firstDayOfWeek) - 1));
}

QDate firstWeekStart(int year, WeekRule rule) {
    const QDate jan1(year, 1, 1);
    QDate start = startOfWeek(jan1, rule.firstDayOfWeek);
    const int daysBefore = static_cast<int>(start.daysTo(jan1));
    if ((rule.firstWeekOfYear == 2 && daysBefore > 3) || (rule.firstWeekOfYear == 3 && daysBefore > 0))
        start = start.addDays(7);
    return start;
}

int weekOfYear(const QDate& date, WeekRule rule) {
    const QDate week = startOfWeek(date, rule.firstDayOfWeek);
    // A week that counts as the first of next year (first four-day or full week rules).
    if (rule.firstWeekOfYear != 1 && week >= firstWeekStart(date.year() + 1, rule))
        return 1;
    QDate first = firstWeekStart(date.year(), rule);
    if (week < first)
        first = firstWeekStart(date.year() - 1, rule);
    return static_cast<int>(first.daysTo(week) / 7) + 1;
}

qint64 absoluteSeconds(const QDateTime& value) {
    return value.date().toJulianDay() * 86400 + value.time().msecsSinceStartOfDay() / 1000;
}

qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int monthIndex(const QDate& d) {
    return d.year() * 12 + d.month() - 1;
}

} // namespace

std::optional<DateInterval> dateIntervalFromCode(const QString& code) {
    const QString c = code.trimmed().toLower();
    if (c == u"yyyy")
        return DateInterval::Year;
    if (c == u"q")
        return DateInterval::Quarter;
    if (c == u"m")
        return DateInterval::Month;
    if (c == u"y")
        return DateInterval::DayOfYear;
    if (c == u"d")
        return DateInterval::Day;
    if (c == u"w")
        return DateInterval::Weekday;
    if (c == u"ww")
        return DateInterval::Week;
    if (c == u"h")
        return DateInterval::Hour;
    if (c == u"n")
        return DateInterval::Minute;
    if (c == u"s")
        return DateInterval::Second;
    return std::nullopt;
}

int jetWeekday(const QDate& date, int firstDayOfWeek) {
    const int sundayBased = date.dayOfWeek() % 7 + 1; // Sunday 1 ... Saturday 7
    return (sundayBased - normalFirstDay(firstDayOfWeek) + 7) % 7 + 1;
}

std::optional<QDateTime> jetDateAdd(DateInterval interval, qint64 count, const QDateTime& value) {
    // Beyond this no interval can stay inside the years 100 to 9999.
    constexpr qint64 kLimit = qint64(10000) * 366 * 86400;
    if (count > kLimit || count < -kLimit)
        return std::nullopt;
    QDateTime result;
    switch (interval) {
    case DateInterval::Year:
        result = makeJetDateTime(value.date().addYears(static_cast<int>(count)), value.time());
        break;
    case DateInterval::Quarter:
        result = makeJetDateTime(value.date().addMonths(static_cast<int>(count * 3)), value.time());
        break;
    case DateInterval::Month:
        result = makeJetDateTime(value.date().addMonths(static_cast<int>(count)), value.time());
        break;
    case DateInterval::DayOfYear:
    case DateInterval::Day:
    case DateInterval::Weekday:
        result = makeJetDateTime(value.date().addDays(count), value.time());
        break;
    case DateInterval::Week:
        result = makeJetDateTime(value.date().addDays(count * 7), value.time());
        break;
    case DateInterval::Hour:
        result = value.addSecs(count * 3600);
        break;
    case DateInterval::Minute:
        result = value.addSecs(count * 60);
        break;
    case DateInterval::Second:
        result = value.addSecs(count);
        break;
    }
    if (!result.isValid() || result.date().year() < 100 || result.date().year() > 9999)
        return std::nullopt;
    return result;
}

qint64 jetDateDiff(DateInterval interval, const QDateTime& from, const QDateTime& to, WeekRule rule) {
    const QDate a = from.date();
    const QDate b = to.date();
    switch (interval) {
    case DateInterval::Year:
        return b.year() - a.year();
    case DateInterval::Quarter:
        return (b.year() * 4 + (b.month() - 1) / 3) - (a.year() * 4 + (a.month() - 1) / 3);
    case DateInterval::Month:
        return monthIndex(b) - monthIndex(a);
    case DateInterval::DayOfYear:
    case DateInterval::Day:
        return a.daysTo(b);
    case DateInterval::Weekday:
        return a.daysTo(b) / 7;
    case DateInterval::Week:
        return startOfWeek(a, rule.firstDayOfWeek).daysTo(startOfWeek(b, rule.firstDayOfWeek)) / 7;
    case DateInterval::Hour:
        return floorDiv(absoluteSeconds(to), 3600) - floorDiv(absoluteSeconds(from), 3600);
    case DateInterval::Minute:
        return floorDiv(absoluteSeconds(to), 60) - floorDiv(absoluteSeconds(from), 60);
    case DateInterval::Second:
        return absoluteSeconds(to) - absoluteSeconds(from);
    }
    return 0;
}

int jetDatePart(DateInterval interval, const QDateTime& value, WeekRule rule) {
    const QDate d = value.date();
    const QTime t = value.time();
    switch (interval) {
    case DateInterval::Year:
        return d.year();
    case DateInterval::Quarter:
        return (d.month() - 1) / 3 + 1;
    case DateInterval::Month:
        return d.month();
    case DateInterval::DayOfYear:
        return d.dayOfYear();
    case DateInterval::Day:
        return d.day();
    case DateInterval::Weekday:
        return jetWeekday(d, rule.firstDayOfWeek);
    case DateInterval::Week:
        return weekOfYear(d, rule);
    case DateInterval::Hour:
        return t.hour();
    case DateInterval::Minute:
        return t.minute();
    case DateInterval::Second:
        return t.second();
    }
    return 0;
}

} // namespace lexo::jet
