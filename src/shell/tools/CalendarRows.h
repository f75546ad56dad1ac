#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace lexo::shell::tools {

// The calendar table WZeit of the resource database: one row per day. Weeks start on Monday
// (day 1) and are counted within their month, quarter and year, week 1 holding the first day,
// so no week crosses into another year. Names are German.
struct CalendarColumn {
    const char* name;
    const char* jetType;
};

// The 22 columns in order, with the resource database's two longer abbreviation names.
const std::vector<CalendarColumn>& calendarColumns();

// The first and last day of the shipped calendar.
QDate calendarFirstDay();
QDate calendarLastDay();

// The row of one day, in the order of calendarColumns().
QVariantList calendarRow(const QDate& day);

} // namespace lexo::shell::tools
