#include "EntryLoop.h"

#include "StoredRows.h"

namespace lexo::publish {

namespace {

LoopEnd walk(EntryWalker& walker, const SubEntryMap& subEntries, RunResult& result,
             const RunProgress& progress, const EntryVisit& visit) {
    static const std::vector<EntryRows> none;
    for (EntryRows rows = walker.next(); !rows.empty(); rows = walker.next()) {
        const auto it = subEntries.find({rows.front().dbName, rows.front().id});
        visit(rows, it == subEntries.end() ? none : it->second);
        ++result.entries;
        if (progress && !progress(result.entries))
            return LoopEnd::Cancelled;
    }
    return LoopEnd::Complete;
}

} // namespace

LoopEnd forEachEntry(PrintSelection& selection, const LetterSkip& letters, RunResult& result,
                     const RunProgress& progress, const EntryVisit& visit) {
    EntryWalker walker(selection.mainRows, letters);
    return walk(walker, selection.subEntries, result, progress, visit);
}

LoopEnd forEachEntry(const StoredRows& rows, const SubEntryMap& subEntries, RunResult& result,
                     const RunProgress& progress, const EntryVisit& visit) {
    EntryWalker walker(rows);
    return walk(walker, subEntries, result, progress, visit);
}

} // namespace lexo::publish
