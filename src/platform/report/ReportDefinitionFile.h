#pragma once

#include "ReportDefinition.h"

#include <QByteArray>
#include <QString>

namespace lexo::report {

// Report definition files are JSON, one object per file:
//
//   { "name": "...",
//     "page": { "width": 11906, "height": 16838, "left": 1134, "top": 1134, "right": 1134, "bottom": 1134 },
//     "formulas": [ "{Bound_Control.year_num}", ... ], "sort": [ "column", ... ],
//     "sections": [ SECTION, ... ],
//     "subreports": [ { "name": "...", "link": "main column", "child": "subreport column",
//                       "sections": [ SECTION, ... ] }, ... ] }
//
//   SECTION: { "name": "GH1a", "kind": "reportHeader" | "pageHeader" | "groupHeader" | "details" |
//              "groupFooter" | "pageFooter" | "reportFooter", "group": "column (group sections)",
//              "height": twips, "suppress": false, "newPageAfter": false, "suppressBlank": false, "objects":
//              [ OBJECT, ... ] }
//   OBJECT:  { "name": "...", "kind": "field" | "label" | "picture" | "line" | "subreport",
//              "field": "column, or @n for formula n", "text": "label text", "subreport": "name",
//              "left": twips, "top": twips, "width": twips, "height": twips, "canGrow": false,
//              "suppress": false, "font": { "family": "Arial", "size": 10, "bold": false,
//              "italic": false, "underline": false }, "colour": "#rrggbb", "scale": 1.0 }
//
// All measures are twips (1440 to the inch, 56.7 to the millimetre as the program counts);
// omitted members take the defaults of ReportDefinition.h.

QByteArray writeDefinition(const ReportDefinition& definition);
// ReportError FileUnreadable when the text is no definition.
ReportDefinition readDefinition(const QByteArray& json);

// The file forms; ReportError FileUnreadable or FileNotWritable on failure.
ReportDefinition loadDefinitionFile(const QString& path);
void saveDefinitionFile(const ReportDefinition& definition, const QString& path);

} // namespace lexo::report
