#pragma once

#include <QtGlobal>

#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::views {

// The collection file's procedures that the write-back runs after it has written a row: the
// entry's and the meaning's rows of the flat report tables and the article step of the key.
struct DerivedRowSteps {
    std::function<void(jet::Database&, qint64 entryId)> updateEntryFlatRow;
    std::function<void(jet::Database&, qint64 meaningId)> updateMeaningFlatRow;
    std::function<void(jet::Database&, qint64 entryId)> updateSortBegriff;
};

// The steps of the database library.
DerivedRowSteps defaultDerivedRowSteps();

} // namespace lexo::views
