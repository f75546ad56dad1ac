#pragma once

#include "ElementFonts.h"
#include "RunSettings.h"

class QPagedPaintDevice;

namespace lexo::jet {
class Database;
}

namespace lexo::publish {

class CollectionSource;

// The output loop of printed output: the selection entry by entry on the device (the printer
// or the printer behind the preview), each element in its print font; pages start with the
// title block (program name in bold) when settings.printTitle is set.
RunResult runPrint(jet::Database& db, const RunSettings& settings, const SelectionRequest& request,
                   CollectionSource& collections, const ElementFonts& fonts, QPagedPaintDevice& device,
                   const RunProgress& progress = {});

} // namespace lexo::publish
