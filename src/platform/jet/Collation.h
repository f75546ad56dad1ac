#pragma once

#include <QString>

struct sqlite3;

namespace lexo::jet {

// The collation every text column of a collection is declared with.
inline constexpr const char* kCollationName = "JETTEXT";

// The sort orders a collection can have; the order of the old program's list, so the index
// stored in a file keeps its meaning. General is the default order of ICU's root locale.
// icuLocale is the ICU locale of one order ("" for the root order).
struct SortOrder {
    int index; // 0 = General
    const char* icuLocale;
    const char* jetLocale; // the old engine's locale string, e.g. ";LANGID=0x0409;CP=1252;COUNTRY=0"
    int labelText;         // the interface text (label list) that names the order
};
const SortOrder* sortOrders(int* count);
// The order for a Jet locale string; General when it is not known. Two orders share the
// Swedish string; the first of them is returned.
const SortOrder& sortOrderForJetLocale(const QString& jetLocale);

// Registers (or re-registers) the JETTEXT collation on a connection: ICU, case-insensitive,
// accent-sensitive, in the given order. Ties are broken so that the collation stays a total
// order consistent with equality of case-folded text. Throws JetError when ICU has no
// collator for the locale or SQLite refuses the registration.
void registerCollation(sqlite3* db, const QString& icuLocale);

} // namespace lexo::jet
