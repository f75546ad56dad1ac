#pragma once

#include "report/ReportDefinition.h"

#include <QString>

namespace lexo::reports {

// The definition behind a standard report file name ("lexomantreportT3abkB.rpt"), made from the
// name: the collection kind and report kind (its number), the subreports (T), abbreviations
// (abk) and the layout (N or B) choose its groups and which section holds which part. The
// sections and objects are those the standard layouts address. ReportError FileUnreadable for
// a name that is no standard report.
report::ReportDefinition standardReportDefinition(const QString& fileName);

// SetReports's opening: the file of that name in the program folder's "reports" folder when
// one is there (a definition of the engine's own format), else the definition made from the name.
report::ReportDefinition openStandardReport(const QString& programFolder, const QString& fileName);

// The folder of the report definitions inside the program folder.
QString reportFolder(const QString& programFolder);

} // namespace lexo::reports
