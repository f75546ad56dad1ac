#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::search {

// One row of a result list: the entry it leads to and the text that was found.
struct EntryHit {
    std::int32_t id = 0;
    QString term;
    QString found;        // the matching text of the searched field
    QString databaseName; // the row's DatabaseName, which tells the collections apart
    int collection = 0;   // position among the open collections
};

// The first rows of a result, and whether more follow.
struct HitPage {
    std::vector<EntryHit> hits;
    bool more = false;
};

} // namespace lexo::search
