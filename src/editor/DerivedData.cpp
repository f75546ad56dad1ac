#include "DerivedData.h"

#include "database/flat/FlatRowRefresh.h"
#include "database/rows/ArticleStrip.h"

#include "jet/JetError.h"

#include <optional>

namespace lexo::editor {

namespace {

// A flat row that cannot be written fails the editor's write it belongs to, so that the
// whole write is rolled back rather than left without its report row.
template <typename Refresh> void refreshOrThrow(Refresh refresh, jet::Database& db, std::int32_t id) {
    std::optional<jet::JetError> failure;
    const auto outcome = refresh(db, id, [&failure](const jet::JetError& e) { failure = e; });
    if (outcome == database::FlatRowOutcome::Failed)
        throw failure.value_or(
            jet::JetError(jet::ErrorCode::Generic, QStringLiteral("The report row was not written.")));
}

// The collection file's own procedures.
class CollectionDerivedData final : public DerivedData {
public:
    void updateWoerterbuchFlatRow(jet::Database& db, std::int32_t entryId) override {
        refreshOrThrow(database::UpdateWoerterbuchFlatRow, db, entryId);
    }
    void updateWortbedeutungFlatRow(jet::Database& db, std::int32_t meaningId) override {
        refreshOrThrow(database::UpdateWortbedeutungFlatRow, db, meaningId);
    }
    void updateSortBegriff(jet::Database& db, std::int32_t entryId) override {
        database::UpdateSortBegriff(db, entryId);
    }
};

} // namespace

std::unique_ptr<DerivedData> makeDerivedData() {
    return std::make_unique<CollectionDerivedData>();
}

} // namespace lexo::editor
