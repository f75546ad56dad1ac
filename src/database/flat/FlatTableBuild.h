#pragma once

#include "FlatProgressSink.h"
#include "FlatRowRefresh.h"

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// Full rewrites every row. Delta rewrites the rows of entries touched since
// LastReportTableUpdate (meanings follow their entry); with no stamp it falls back to Full.
enum class FlatBuildMode { Full, Delta };

enum class FlatBuildOutcome {
    Built,     // rows were looked at (possibly none refreshed); the stamp is now the present time
    NoRows,    // the query had no rows: no progress shown, the stamp unchanged
    Cancelled, // the progress sink asked to stop: nothing written, the stamp unchanged
};

// Each build runs in one transaction. A row that fails goes to onRowError and the build goes
// on; any other failure (a query, the stamp) rolls the build back and throws jet::JetError,
// which the caller logs ("Module1").
FlatBuildOutcome BuildWoerterbuchFlat(jet::Database& db, FlatBuildMode mode, FlatProgressSink& progress,
                                      const FlatRowErrorHandler& onRowError);
FlatBuildOutcome BuildWortbedeutungFlat(jet::Database& db, FlatBuildMode mode, FlatProgressSink& progress,
                                        const FlatRowErrorHandler& onRowError);
// Both, as their callers run them: the entry table first, then the meaning table, with the
// stamp read once before both and written once after both, so that the meaning build sees
// the same changed entries as the entry build. The outcome is Built when either found rows.
FlatBuildOutcome BuildFlatTables(jet::Database& db, FlatBuildMode mode, FlatProgressSink& progress,
                                 const FlatRowErrorHandler& onRowError);

// The rows each flat table holds, as the build's closing message reports them.
struct FlatRowCounts {
    qint64 entries = 0;
    qint64 meanings = 0;
};
FlatRowCounts flatRowCounts(jet::Database& db);

} // namespace lexo::database
