#include "CalendarRows.h"

#include <array>

namespace lexo::shell::tools {

namespace {

const std::array<const char*, 7> kDayNames{"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                           "Freitag", "Samstag",  "Sonntag"};
const std::array<const char*, 7> kDayAbbr{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
const std::array<const char*, 12> kMonthNames{"Januar",    "Februar", "März",     "April",
                                              "Mai",       "Juni",    "Juli",     "August",
                                              "September", "Oktober", "November", "Dezember"};
const std::array<const char*, 12> kMonthAbbr{"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                             "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

// The week of day counted from first, weeks starting on Monday, week 1 holding first.
int weekFrom(const QDate& first, const QDate& day) {
    const qint64 offset = first.dayOfWeek() - 1; // Monday 0
    return static_cast<int>((first.daysTo(day) + offset) / 7) + 1;
}

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

const std::vector<CalendarColumn>& calendarColumns() {
    static const std::vector<CalendarColumn> columns{
        {"date_key", "LONG"},
        {"full_date", "DATE"},
        {"day_num_of_week", "SHORT"},
        {"day_num_of_month", "SHORT"},
        {"day_num_of_quarter", "SHORT"},
        {"day_num_of_year", "SHORT"},
        {"day_of_week_name", "TEXT(10)"},
        {"day_of_week_abbreviation", "TEXT(2)"},
        {"week_num_of_month", "SHORT"},
        {"week_num_of_quarter", "SHORT"},
        {"week_num_of_year", "SHORT"},
        {"month_num_of_year", "SHORT"},
        {"month_name", "TEXT(10)"},
        {"month_name_abbreviation", "TEXT(3)"},
        {"month_begin_date", "DATE"},
        {"month_end_date", "DATE"},
        {"quarter_num_of_year", "SHORT"},
        {"quarter_begin_date", "DATE"},
        {"quarter_end_date", "DATE"},
        {"year_num", "SHORT"},
        {"year_begin_date", "DATE"},
        {"year_end_date", "DATE"},
    };
    return columns;
}

QDate calendarFirstDay() {
    return QDate(2000, 1, 1);
}
QDate calendarLastDay() {
    return QDate(2049, 12, 31);
}

QVariantList calendarRow(const QDate& day) {
    const int month = day.month();
    const int quarter = (month - 1) / 3 + 1;
    const QDate monthBegin(day.year(), month, 1);
    const QDate monthEnd = monthBegin.addMonths(1).addDays(-1);
    const QDate quarterBegin(day.year(), (quarter - 1) * 3 + 1, 1);
    const QDate quarterEnd = quarterBegin.addMonths(3).addDays(-1);
    const QDate yearBegin(day.year(), 1, 1);
    const QDate yearEnd(day.year(), 12, 31);
    const int weekday = day.dayOfWeek(); // Monday 1 .. Sunday 7
    return {
        day.year() * 10000 + month * 100 + day.day(),
        day,
        weekday,
        day.day(),
        static_cast<int>(quarterBegin.daysTo(day)) + 1,
        day.dayOfYear(),
        utf8(kDayNames[weekday - 1]),
        utf8(kDayAbbr[weekday - 1]),
        weekFrom(monthBegin, day),
        weekFrom(quarterBegin, day),
        weekFrom(yearBegin, day),
        month,
        utf8(kMonthNames[month - 1]),
        utf8(kMonthAbbr[month - 1]),
        monthBegin,
        monthEnd,
        quarter,
        quarterBegin,
        quarterEnd,
        day.year(),
        yearBegin,
        yearEnd,
    };
}

} // namespace lexo::shell::tools
