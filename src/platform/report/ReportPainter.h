#pragma once

#include "ReportLayout.h"

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace lexo::report {

// Draws one laid-out page; scale is device units per twip (the painter's origin is the page's
// top left corner).
void paintPage(QPainter& painter, const LaidOutPage& page, double scale);

// Writes the pages to a PDF file, one PDF page per report page; ReportError when the file
// cannot be written.
void exportPdf(const std::vector<LaidOutPage>& pages, const QString& path);

// Draws the pages on a printer or another paged device that is set up already.
void printPages(const std::vector<LaidOutPage>& pages, QPagedPaintDevice& device);

} // namespace lexo::report
