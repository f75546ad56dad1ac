#pragma once

struct sqlite3;

namespace lexo::jet {

// Registers Jet's scalar functions (IIf, Nz, IsNull, Left, Right, Mid, InStr, Len, UCase,
// LCase, Trim, LTrim, RTrim, Val, Str, CStr, CLng, CInt, CDbl, CDate, DateValue, Format, Now,
// Date, Year, Month, Day, DateAdd, DateDiff, ...) and the `jetlike(text, pattern)` function
// that gives Like its Jet meaning (*, ?, #, [..], case-insensitive beyond ASCII).
// Names are case-insensitive in SQLite already.
void registerJetFunctions(sqlite3* db);

} // namespace lexo::jet
