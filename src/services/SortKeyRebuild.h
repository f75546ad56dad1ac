#pragma once

#include "RebuildProgress.h"

#include <QString>

#include <functional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

struct SortKeyRebuildResult {
    qint64 rows = 0;
    qint64 written = 0;        // rows keyed (a row whose keys were right already is left as it is)
    qint64 deletedOrphans = 0; // sub-entries whose main entry was missing
    struct Orphan {
        QString term;
        qint64 parentId = 0;
    };
    std::vector<Orphan> orphans; // the deleted ones, in the order of the walk
    qint64 shortened = 0;        // keys cut to the width of the column
};

// Called for the term of each row while it is keyed (the editor's hand-over copy of the term).
using SortKeyTermObserver = std::function<void(const QString&)>;

// The width of SortBegriff.
inline constexpr int kSortKeyWidth = 250;

// Recomputes PraefixBegriff and SortBegriff of every entry in one transaction: main entries
// (own id = ID_Woerterbuch1) first, with the article rule of WArtikel applied, then the others
// from their parent's final key, each after its parent (also a sub-entry of a sub-entry), so
// that no row gets a parent key from before the rebuild. A sub-entry (Ebene 2) whose parent row is missing is
// deleted; any other row whose parent is missing keeps its keys. A key longer than the column is cut to fit
// and counted. Only rows whose keys change are written, in the order of their ids, after the walk. On a
// failure nothing is written and jet::JetError is thrown.
SortKeyRebuildResult rebuildSortKeys(jet::Database& db, const QString& ignoreAtSort,
                                     RebuildProgress& progress, const SortKeyTermObserver& onTerm = {});

} // namespace lexo::services
