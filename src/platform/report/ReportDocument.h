#pragma once

#include "ReportDefinition.h"
#include "ReportTable.h"

#include <map>

namespace lexo::report {

// A report ready to lay out: its definition with the changes a run made, the main rows and the
// rows of each subreport by name.
struct ReportDocument {
    ReportDefinition definition;
    ReportTable data;
    std::map<QString, ReportTable> subreportData;
    // Folder against which relative picture paths are resolved.
    QString pictureFolder;
};

} // namespace lexo::report
