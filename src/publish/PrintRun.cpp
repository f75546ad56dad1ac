#include "PrintRun.h"

#include "CollectionSource.h"
#include "EntryWriter.h"
#include "PainterSurface.h"

#include "shell/SharedCodes.h"

namespace lexo::publish {

RunResult runPrint(jet::Database& db, const RunSettings& s, const SelectionRequest& request,
                   CollectionSource& collections, const ElementFonts& fonts, QPagedPaintDevice& device,
                   const RunProgress& progress) {
    PrintSelection sel = PrintSelectbyLetter(db, request);
    PainterSurface surface(device);
    if (s.printTitle) {
        const QString title = s.frame.programName;
        surface.setPageStart([title, &fonts](PainterSurface& p) {
            // PrintTitel: the default font, bold and larger, at column 5.
            PrintFontChoice choice = *fonts.forKind(PrintFontKind::Default);
            choice.font.setBold(true);
            choice.font.setPointSize(14);
            p.selectFont(choice);
            p.printLine(5, title);
            p.emptyLine();
            p.selectFont(*fonts.forKind(PrintFontKind::Default));
        });
    }
    surface.begin();
    ElementOutput out;
    out.mode = shell::OutputMode::PrinterOrPreview;
    out.surface = &surface;
    out.fonts = &fonts;
    EntryWriter writer(s.options, s.texts, collections, AttachmentContext{}, CrossLinks{}, out);
    EntryWalker walker(sel.mainRows, s.letters);
    RunResult result;
    static const std::vector<EntryRows> none;
    for (EntryRows rows = walker.next(); !rows.empty(); rows = walker.next()) {
        const auto it = sel.subEntries.find({rows.front().dbName, rows.front().id});
        writer.writeMainEntry(rows, it == sel.subEntries.end() ? none : it->second);
        ++result.entries;
        if (progress && !progress(result.entries))
            break;
    }
    surface.end();
    result.pages = surface.pageNumber();
    return result;
}

} // namespace lexo::publish
