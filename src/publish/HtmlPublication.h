#pragma once

#include "PrintSelection.h"
#include "RunSettings.h"

#include <functional>

namespace lexo::publish {

class CollectionSource;

// The selection of a run, opened anew for each pass; false: without the sub-entries' rows.
using RunSelection = std::function<PrintSelection(bool subEntryRows)>;

// The HTML pages of a run: base_1.HTM, base_2.HTM, ... with entriesPerPage main entries each,
// and the index page base_INDEX.HTM linking every page. A first pass over the selection numbers
// the entries' pages, so that cross-references name the pages as written; the second writes
// them. Neither holds more than a range of the rows.
RunResult runHtmlPages(const RunSettings& settings, const RunSelection& select, CollectionSource& collections,
                       const RunProgress& progress);

} // namespace lexo::publish
