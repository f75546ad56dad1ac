#pragma once

#include "RunSettings.h"

namespace lexo::publish {

class CollectionSource;
class StoredRows;

// The HTML pages of a run: base_1.HTM, base_2.HTM, ... with entriesPerPage main entries each,
// and the index page base_INDEX.HTM linking every page. The selection's rows are read once
// before the first page, so the page numbers of cross-references name the pages as written.
RunResult runHtmlPages(const RunSettings& settings, PrintSelection& selection, CollectionSource& collections,
                       const RunProgress& progress);

// The page numbers of the entries the rows write, in order.
PageNumbers pageNumbersOf(const StoredRows& rows, int entriesPerPage);

} // namespace lexo::publish
