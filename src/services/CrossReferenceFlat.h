#pragma once

#include <QtGlobal>

#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

enum class CrossReferenceRefresh {
    Refreshed, // rows were looked at
    NoRows,    // nothing to refresh: no window was shown
};

// Told before row `done` (from 1) of `total`; the first call (done 1) is the place to show
// the progress window.
using RefreshStep = std::function<void(qint64 done, qint64 total)>;

// UpdateCrosslinksInWoerterbuchFlat: rewrites WoerterbuchFlat.Querverweise of every entry
// changed at or after LastReportTableUpdate (all entries without a readable stamp): its own
// cross-references by text, empty ones left out, joined by ", ". An entry without a flat row
// that has cross-references gets its whole flat row; an entry whose references are all gone
// gets an empty text. One transaction. The stamp stays, since only this one column was
// rewritten and the next change-based rebuild must still see the earlier changes.
CrossReferenceRefresh UpdateCrosslinksInWoerterbuchFlat(jet::Database& db, const RefreshStep& step = {});

// Delete all: every cross-reference, every flat cross-reference text, and a new change stamp
// on every entry, in one transaction.
void deleteAllCrossReferences(jet::Database& db);

} // namespace lexo::services
