#pragma once

struct sqlite3;

namespace lexo::jet {

// Registers Jet's scalar functions (IIf, Nz, IsNull, Left, Right, Mid, InStr, Len, UCase,
// LCase, Trim, LTrim, RTrim, Val, Str, CStr, CLng, CInt, CDbl, CBool, CDate, DateValue,
// TimeValue, Format, Now, Date, Time, Year, Month, Day, Hour, Minute, Second, Weekday,
// DateAdd, DateDiff, DatePart, Asc, Chr, Replace, Space, String, StrComp, Abs, Int, Fix,
// Round, Sgn) and the `jetlike(text, pattern)` function that gives Like its Jet meaning
// (*, ?, #, [..], case-insensitive beyond ASCII).
// Names are case-insensitive in SQLite already. Jet's True is -1 (IsNull, CBool, jetlike);
// dates come back as ISO text; a value Jet cannot convert fails the statement with Jet's
// "Data type mismatch" message, as Jet does. Replaces SQLite's own trim, ltrim, rtrim,
// replace, instr, round, abs, format, date() and time() of the same argument counts on this
// connection.
void registerJetFunctions(sqlite3* db);

} // namespace lexo::jet
