#include "FlatRowRefresh.h"

#include "FlatEntrySource.h"
#include "FlatMeaningSource.h"
#include "FlatRowWriter.h"

#include "jet/Database.h"

#include <exception>

namespace lexo::database {

namespace {

template <typename Source>
FlatRowOutcome refresh(jet::Database& db, std::int32_t id, FlatTable table,
                       const FlatRowErrorHandler& onError) {
    try {
        FlatRowWriter writer(db);
        const auto key = writer.firstRowKey(table, id);
        auto row = Source(db, FlatScope::one(id)).rowFor(id);
        writer.write(row, key);
        return FlatRowOutcome::Written;
    } catch (const jet::JetError& e) {
        if (onError)
            onError(e);
    } catch (const std::exception& e) {
        if (onError)
            onError(jet::JetError(jet::ErrorCode::Generic, QString::fromUtf8(e.what())));
    }
    return FlatRowOutcome::Failed;
}

} // namespace

FlatRowOutcome UpdateWoerterbuchFlatRow(jet::Database& db, std::int32_t id,
                                        const FlatRowErrorHandler& onError) {
    return refresh<FlatEntrySource>(db, id, FlatTable::Entries, onError);
}

FlatRowOutcome UpdateWortbedeutungFlatRow(jet::Database& db, std::int32_t id,
                                          const FlatRowErrorHandler& onError) {
    return refresh<FlatMeaningSource>(db, id, FlatTable::Meanings, onError);
}

} // namespace lexo::database
