#include "DerivedRowSteps.h"

#include "database/ArticleStrip.h"

#include <cstdint>

namespace lexo::views {

DerivedRowSteps defaultDerivedRowSteps() {
    DerivedRowSteps steps;
    steps.updateEntryFlatRow = [](jet::Database&, qint64) {};
    steps.updateMeaningFlatRow = [](jet::Database&, qint64) {};
    steps.updateSortBegriff = [](jet::Database& db, qint64 entryId) {
        database::UpdateSortBegriff(db, static_cast<std::int32_t>(entryId));
    };
    return steps;
}

} // namespace lexo::views
