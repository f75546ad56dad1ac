#include "DerivedRowSteps.h"

#include "database/flat/FlatRowRefresh.h"
#include "database/rows/ArticleStrip.h"

#include "jet/JetError.h"

#include <cstdint>

namespace lexo::views {

DerivedRowSteps defaultDerivedRowSteps() {
    DerivedRowSteps steps;
    // A failed refresh fails the write-back, so that its transaction leaves the file as it was.
    const auto rethrow = [](const jet::JetError& error) { throw error; };
    steps.updateEntryFlatRow = [rethrow](jet::Database& db, qint64 entryId) {
        database::UpdateWoerterbuchFlatRow(db, static_cast<std::int32_t>(entryId), rethrow);
    };
    steps.updateMeaningFlatRow = [rethrow](jet::Database& db, qint64 meaningId) {
        database::UpdateWortbedeutungFlatRow(db, static_cast<std::int32_t>(meaningId), rethrow);
    };
    steps.updateSortBegriff = [](jet::Database& db, qint64 entryId) {
        database::UpdateSortBegriff(db, static_cast<std::int32_t>(entryId));
    };
    return steps;
}

} // namespace lexo::views
