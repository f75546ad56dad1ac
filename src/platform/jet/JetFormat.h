#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace lexo::jet {

// Jet's Format with the date and number masks the program uses.
//
// Date masks: d dd ddd dddd, w ww, m mm mmm mmmm (m after h/hh means minutes), q, y yy yyyy,
// h hh, n nn, s ss, AM/PM am/pm A/P a/p AMPM (12-hour clock), "/" and ":" (the locale's date
// and time separators), "text" and \c literals; any other character stands for itself.
// Number masks: 0 and # digit places, "." decimal point, "," thousands grouping, % percent,
// literals, and up to three sections "positive;negative;zero". Rounding is half away from
// zero on the value's 15 significant digits, as Format does.
// Names of months and days, separators and the decimal point come from `locale`.

bool isJetDateMask(const QString& mask);
QString formatJetDate(const QDateTime& value, const QString& mask, const QLocale& locale = QLocale());
QString formatJetNumber(double value, const QString& mask, const QLocale& locale = QLocale());

// Format(value, mask) over a value of any kind: dates (QDateTime, QDate, or a date text when
// the mask is a date mask), numbers (also numeric text), other text unchanged. A null value
// gives an empty text; an empty mask gives the value's plain text.
QString formatJetValue(const QVariant& value, const QString& mask, const QLocale& locale = QLocale());

// The plain text of a number as Jet writes it (CStr): integers in full, others with up to 15
// significant digits and no trailing zeros, "." as the decimal point.
QString jetNumberText(double value);

} // namespace lexo::jet
