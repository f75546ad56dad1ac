#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

enum class RelinkResult {
    MadeSubEntry,  // message 111
    MadeMainEntry, // message 112
    SameEntry,     // message 109: the chosen main entry is the entry itself
    HasSubEntries, // message 118: an entry with sub-entries is never moved down
    AlreadyMain,   // message 110
};

struct MainEntryRow {
    std::int32_t id = 0;
    QString term;
};

// Main entries, by term, whose term starts with the typed text. "%" and "_" are the only
// wildcards (any run, any one character).
// filter rewrites the query under the active filter (empty: unfiltered); the typed text stays
// a bound value either way.
using RelinkFilter = std::function<QString(const QString& jetSql)>;
std::vector<MainEntryRow> relinkCandidates(jet::Database& db, const QString& typed,
                                           const RelinkFilter& filter = {});

// Moves an entry between the two levels, fixing the sub-entry flags of its old and new main
// entry. Each move is one transaction; a missing entry throws before anything is written.
class Relink {
public:
    Relink(jet::Database& db, QString ignoreAtSort) : db_(db), ignoreAtSort_(std::move(ignoreAtSort)) {}

    RelinkResult makeSubEntry(std::int32_t entryId, std::int32_t mainId);
    RelinkResult makeMainEntry(std::int32_t entryId);

private:
    // Clears the old main entry's flags when only the main entry itself is left under it.
    void releaseOldMain(std::int32_t oldMainId, bool alsoLevel);

    jet::Database& db_;
    QString ignoreAtSort_;
};

} // namespace lexo::editor
