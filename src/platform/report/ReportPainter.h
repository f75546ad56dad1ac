#pragma once

#include "ReportDefinition.h"
#include "ReportLayout.h"

#include <QPageSize>
#include <QString>

#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace lexo::report {

// Draws one laid-out page; scale is device units per twip (the painter's origin is the page's
// top left corner).
void paintPage(QPainter& painter, const LaidOutPage& page, double scale);

// Writes the pages to a PDF file, one PDF page per report page of its size; ReportError when
// the file cannot be written.
void exportPdf(const std::vector<LaidOutPage>& pages, const QString& path);
// The same, laying the pages out one at a time.
void exportPdf(const PagedLayout& layout, const QString& path);

// Draws the pages on a printer or another paged device as it is set up: its paper is not
// changed, so the pages are laid out for that paper first (pageSetupFor).
void printPages(const std::vector<LaidOutPage>& pages, QPagedPaintDevice& device);
void printPages(const PagedLayout& layout, QPagedPaintDevice& device);

// The setup with the paper size of the device (its margins stay those of the setup).
PageSetup pageSetupFor(const QPagedPaintDevice& device, PageSetup setup = {});

// A PDF or a printer takes glyphs as outlines only, and a colour font's (emoji, flags) come
// out blank: over text drawn there in the painter's font, its colour glyphs are drawn as a
// picture laid out as the text is (the rest of the text drawn with no ink). Nothing for text
// without them.
void drawColourGlyphs(QPainter& painter, const QRectF& box, const QString& text, int flags);

// The page setup a report is laid out with before it is printed: the default printer's
// paper, or the paper of the user's locale when no printer names one.
PageSetup defaultPrinterPageSetup(PageSetup setup = {});

// A printer set up where no printer is installed (the one behind a preview) gets the paper of
// the user's locale; Qt gives it A4 whatever the locale.
void takeLocalePaperWithoutPrinter(QPrinter& printer);

// The paper of a POSIX locale name ("en_US.UTF-8"): Letter where it is the custom, else A4.
QPageSize::PageSizeId paperOfLocale(const QString& localeName);
// The locale that chooses the paper, as the C library takes it: LC_ALL, LC_PAPER, LANG.
QString paperLocaleName();

// The path with ".pdf" added when its file name has no ending.
QString withPdfEnding(const QString& path);

} // namespace lexo::report
