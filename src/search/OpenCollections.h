#pragma once

#include <QString>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {
struct Shared;
}

namespace lexo::search {

// One open collection as the search windows read it: its connection and its position in the
// order the word browser lists them (0 the current collection, then the further ones).
struct OpenCollection {
    jet::Database* db = nullptr;
    int index = 0;
};

// The current collection and each further one opened beside it, in that order; empty when no
// collection is open.
std::vector<OpenCollection> openCollections(const shell::Shared& shared);

} // namespace lexo::search
