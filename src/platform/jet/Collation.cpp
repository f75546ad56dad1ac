#include "Collation.h"

namespace lexo::jet {

namespace {
const SortOrder kOrders[] = {{0, "", ";LANGID=0x0409;CP=1252;COUNTRY=0"}};
}

// Placeholder until the ICU collation lands.
const SortOrder* sortOrders(int* count) {
    *count = 1;
    return kOrders;
}
const SortOrder& sortOrderForJetLocale(const QString&) { return kOrders[0]; }
void registerCollation(sqlite3*, const QString&) {}

} // namespace lexo::jet
