#include "PrintRun.h"

#include "CollectionSource.h"
#include "EntryLoop.h"
#include "EntryWriter.h"
#include "PainterSurface.h"
#include "PublishError.h"

#include "report/PdfTextMap.h"

#include "shell/SharedCodes.h"

#include <QPrinter>

namespace lexo::publish {

RunResult runPrint(jet::Database& db, const RunSettings& s, const SelectionRequest& request,
                   CollectionSource& collections, const ElementFonts& fonts, QPagedPaintDevice& device,
                   const RunProgress& progress) {
    PrintSelection sel = selectRunRows(db, request, collections);
    PainterSurface surface(device);
    if (s.printTitle) {
        const QString title = s.frame.programName;
        surface.setPageStart([title](PainterSurface& p) {
            // PrintTitel: the default font, bold and larger, at column 5.
            PrintFontChoice choice = ElementFonts::defaultChoice();
            choice.font.setBold(true);
            choice.font.setPointSize(14);
            p.selectFont(choice);
            p.printLine(5, title);
            p.emptyLine();
            p.selectFont(ElementFonts::defaultChoice());
        });
    }
    surface.begin();
    ElementOutput out;
    out.mode = OutputKind::PrinterOrPreview;
    out.surface = &surface;
    out.fonts = &fonts;
    EntryWriter writer(s.options, s.texts, collections, AttachmentContext{}, CrossLinks{}, out);
    RunResult result;
    // A cancelled run still ends its last page.
    forEachEntry(sel, s.letters, result, progress,
                 [&writer](const EntryRows& rows, const std::vector<EntryRows>& subEntries) {
                     writer.writeMainEntry(rows, subEntries);
                 });
    surface.end();
    result.pages = surface.pageNumber();
    // Printed to a PDF file, the file's text is mended as a report's is.
    if (auto* printer = dynamic_cast<QPrinter*>(&device);
        printer && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty() &&
        !report::mendPdfFile(printer->outputFileName(), surface.drawn()))
        throw PublishError(QStringLiteral("Cannot write %1").arg(printer->outputFileName()));
    return result;
}

} // namespace lexo::publish
