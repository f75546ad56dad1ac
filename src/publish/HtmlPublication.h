#pragma once

#include "RunSettings.h"

namespace lexo::jet {
class Database;
}

namespace lexo::publish {

class CollectionSource;

// The HTML pages of a run: base_1.HTM, base_2.HTM, ... with entriesPerPage main entries each,
// and the index page base_INDEX.HTM linking every page. Page numbers of cross-references are
// taken from a first pass over the same selection, so they name the pages as written.
RunResult runHtmlPages(jet::Database& db, const RunSettings& settings, PrintSelection& selection,
                       CollectionSource& collections, const RunProgress& progress);

// The page numbers of the entries the selection writes, in order.
PageNumbers pageNumbersOf(jet::Database& db, const PrintSelection& selection, const LetterSkip& letters,
                          int entriesPerPage);

} // namespace lexo::publish
