#include "EntryLoop.h"

namespace lexo::publish {

LoopEnd forEachEntry(PrintSelection& selection, const LetterSkip& letters, RunResult& result,
                     const RunProgress& progress, const EntryVisit& visit) {
    static const std::vector<EntryRows> none;
    EntryWalker walker(selection.mainRows, letters);
    for (EntryRows rows = walker.next(); !rows.empty(); rows = walker.next()) {
        const auto it = selection.subEntries.find({rows.front().dbName, rows.front().id});
        visit(rows, it == selection.subEntries.end() ? none : it->second);
        ++result.entries;
        if (progress && !progress(result.entries))
            return LoopEnd::Cancelled;
    }
    return LoopEnd::Complete;
}

} // namespace lexo::publish
