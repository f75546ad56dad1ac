#include "EntryLoop.h"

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
    if (!selection.subEntriesByRange())
        return walk(walker, selection.subEntries, result, progress, visit);
    // The sub-entries come with their range of main entries and go once their entry is written.
    static const std::vector<EntryRows> none;
    for (EntryRows rows = walker.next(); !rows.empty(); rows = walker.next()) {
        selection.gatherSubEntries();
        const auto it = selection.subEntries.find({rows.front().dbName, rows.front().id});
        visit(rows, it == selection.subEntries.end() ? none : it->second);
        if (it != selection.subEntries.end())
            selection.subEntries.erase(it);
        ++result.entries;
        if (progress && !progress(result.entries))
            return LoopEnd::Cancelled;
    }
    return LoopEnd::Complete;
}

} // namespace lexo::publish
