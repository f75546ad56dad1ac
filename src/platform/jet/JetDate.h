#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace lexo::jet {

// Dates are wall-clock values without a zone; the helpers keep them in UTC so that no
// daylight-saving shift ever changes a stored value.

// Reads every date text the program writes or stores:
//   ISO "yyyy-mm-dd", "yyyy-mm-dd hh:mm[:ss]" (also with "T" and fractions of a second),
//   "yyyy.mm.dd" and "yyyy/mm/dd" (a four-digit first number means year first),
//   "dd.mm.yyyy[ hh:mm[:ss]]" (points: day first), "mm-dd-yy[yy] ..." and "mm/dd/yy[yy] ..."
//   (hyphens or slashes without a four-digit first number: month first),
//   a time alone "hh:mm[:ss]" (on Jet's zero date 1899-12-30), and " AM"/" PM" after a time.
// Two-digit years 00–29 are 2000–2029, 30–99 are 1930–1999. Leading and trailing blanks are
// ignored. nullopt when the text is no valid date.
std::optional<QDateTime> parseJetDate(const QString& text);

// Jet's zero date: a time without a date lies on it.
QDate jetZeroDate();

// Jet's general-date rule in ISO form: "yyyy-mm-dd" at midnight, "hh:mm:ss" for a time on
// the zero date, else "yyyy-mm-dd hh:mm:ss".
QString toIsoText(const QDateTime& value);
// Always "yyyy-mm-dd hh:mm:ss" (time stamps).
QString toIsoDateTime(const QDateTime& value);
// "yyyy-mm-dd".
QString toIsoDate(const QDate& value);

// Jet's date serial (days since the zero date, the time as the fraction) and back; nullopt
// outside the years 100 to 9999.
std::optional<QDateTime> dateFromSerial(double serial);
double serialFromDate(const QDateTime& value);

// A QDateTime in the helpers' convention (UTC, no shift).
QDateTime makeJetDateTime(const QDate& date, const QTime& time = QTime(0, 0));

} // namespace lexo::jet
