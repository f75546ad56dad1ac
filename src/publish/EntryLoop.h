#pragma once

#include "RunSettings.h"

#include <functional>
#include <vector>

namespace lexo::publish {

// One entry of a run: its rows and the rows of its sub-entries (none for most).
using EntryVisit = std::function<void(const EntryRows& entry, const std::vector<EntryRows>& subEntries)>;

enum class LoopEnd { Complete, Cancelled };

// The output loop over a selection: each entry the letter filter passes goes to visit with its
// sub-entries, read as it is written. result.entries counts the entries visited; progress, asked
// after each, cancels the loop by answering false.
LoopEnd forEachEntry(PrintSelection& selection, const LetterSkip& letters, RunResult& result,
                     const RunProgress& progress, const EntryVisit& visit);

} // namespace lexo::publish
