#pragma once

#include <QString>

#include <cstdint>

namespace lexo::report {

// The program takes 56.7 twips for one millimetre (not the exact 56.69), as its stored
// element positions always did; 1440 twips make an inch.
inline constexpr double kTwipsPerMillimetre = 56.7;
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;

// The leading decimal number of a text (point as separator, blanks before it skipped); 0 for a
// text without one, the empty text included.
double leadingNumber(const QString& text);

// The nearest 32-bit integer, a half to the even neighbour; ReportError Overflow outside the range.
std::int32_t roundHalfEven(double value);

// A millimetre value held as text, in twips: round(leadingNumber(text) x 56.7).
std::int32_t twipsFromMillimetreText(const QString& text);

// A whole number held as text (a colour number), rounded half to even; ReportError
// TypeMismatch when the text is no number.
std::int32_t wholeNumberFromText(const QString& text);

} // namespace lexo::report
