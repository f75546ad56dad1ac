#pragma once

#include "FlatRowStream.h"
#include "FlatRowTexts.h"

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// Computes WortbedeutungFlat rows from the meanings' attributes, subject areas and examples:
// the rows of WortbedKategorieWortbedIDParam, WortbedSachgebietWortbedIDParam and
// WortbedBspParam, read for all meanings in one pass each. rowFor must be called with
// ascending ids.
class FlatMeaningSource {
public:
    FlatMeaningSource(jet::Database& db, FlatScope scope);
    WortbedeutungFlatRow rowFor(std::int32_t id);

private:
    FlatRowStream attributes_;
    FlatRowStream subjects_;
    FlatRowStream examples_;
};

} // namespace lexo::database
