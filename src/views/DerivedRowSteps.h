#pragma once

#include <QtGlobal>

#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::views {

// What the write-back refreshes after a row is written: the flat report rows and the sort
// key's article step.
struct DerivedRowSteps {
    std::function<void(jet::Database&, qint64 entryId)> updateEntryFlatRow;
    std::function<void(jet::Database&, qint64 meaningId)> updateMeaningFlatRow;
    std::function<void(jet::Database&, qint64 entryId)> updateSortBegriff;
};

// The steps of the database library.
DerivedRowSteps defaultDerivedRowSteps();

} // namespace lexo::views
