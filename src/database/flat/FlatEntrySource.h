#pragma once

#include "FlatRowStream.h"
#include "FlatRowTexts.h"

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// Computes WoerterbuchFlat rows from the entries' subject areas, attributes, cross-references
// and URLs: the rows of BegriffSachgebietParam, BegriffEigenschaftWertParam1,
// BegriffQuerverweisParam and BegriffURLParam, read for all entries in one pass each.
// rowFor must be called with ascending ids.
class FlatEntrySource {
public:
    FlatEntrySource(jet::Database& db, FlatScope scope);
    WoerterbuchFlatRow rowFor(std::int32_t id);

private:
    FlatRowStream subjects_;
    FlatRowStream attributes_;
    FlatRowStream crossReferences_;
    FlatRowStream urls_;
};

} // namespace lexo::database
