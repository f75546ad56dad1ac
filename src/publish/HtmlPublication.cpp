#include "HtmlPublication.h"

#include "CollectionSource.h"
#include "EncodedFileSink.h"
#include "EntryLoop.h"
#include "OutputCharsets.h"
#include "PublishRun.h"

#include "browser/XmlText.h"

#include <memory>
#include <optional>

namespace lexo::publish {

namespace {

struct PageSpan {
    QString first;
    QString last;
};

class PageFile {
public:
    PageFile(const QString& path, const QString& charset)
        : sink(path, charset, Unmappable::NumericReference) {}
    EncodedFileSink sink;
};

void writeDocumentStart(const RunSettings& s, const HtmlFrameData& frame, OutputSink& o) {
    o.line(QStringLiteral("<!doctype html>"));
    o.line(QStringLiteral("<HTML lang=\"de\">"));
    o.line(QStringLiteral("<HEAD>"));
    PrintHTMLMetaTagsAndTitle(frame, o);
    if (!s.styleSheetPath.isEmpty()) {
        const QString link = GetWebPath(frame.outputFolder + QStringLiteral("/Stylesheets/") +
                                            splitPath(s.styleSheetPath).second,
                                        WebPathKind::StyleSheet, s.web);
        if (!link.isEmpty())
            o.line(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"") +
                   browser::xmlEscaped(asciiAddress(link)) + QStringLiteral("\">"));
    }
    o.line(QStringLiteral("</HEAD>"));
    o.line(QStringLiteral("<BODY>"));
}

void writeDocumentEnd(OutputSink& o) {
    o.line(QStringLiteral("</BODY>"));
    o.line(QStringLiteral("</HTML>"));
}

void writeIndex(const RunSettings& s, const HtmlFrameData& frame, const OutputNames& names,
                const std::vector<PageSpan>& spans, const QString& charset) {
    EncodedFileSink index(names.folder + QLatin1Char('/') + indexFileNameFor(names.base), charset,
                          Unmappable::NumericReference);
    writeDocumentStart(s, frame, index);
    QString base = names.base;
    QString indexName;
    PrintHTMLHeader(frame, FramePage::Index, base, indexName, index);
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const QString file = pageFileName(names.baseName, int(k + 1));
        const QString link = GetWebPath(names.folder + QLatin1Char('/') + file, WebPathKind::Page, s.web);
        QString caption = spans[k].first;
        if (spans[k].last != spans[k].first)
            caption += QStringLiteral(" - ") + spans[k].last;
        index.line(QStringLiteral("<a HREF=\"") + browser::xmlEscaped(asciiAddress(link)) +
                   QStringLiteral("\">") + browser::xmlEscaped(caption) + QStringLiteral("</a><BR>"));
    }
    writeDocumentEnd(index);
    index.commit();
}

} // namespace

namespace {

// The page of each entry the run writes, in order; progress is asked as the entries are
// counted, with none written yet.
std::optional<PageNumbers> numberPages(PrintSelection selection, const LetterSkip& letters,
                                       int entriesPerPage, const RunProgress& progress) {
    PageNumbers pages(entriesPerPage);
    EntryWalker walker(selection.mainRows, letters);
    for (EntryRows rows = walker.next(); !rows.empty(); rows = walker.next()) {
        pages.add(rows.front().dbName, rows.front().id);
        if (progress && pages.count() % 256 == 0 && !progress(0))
            return std::nullopt;
    }
    return pages;
}

} // namespace

RunResult runHtmlPages(const RunSettings& s, const RunSelection& select, CollectionSource& collections,
                       const RunProgress& progress) {
    const QString charset = usableCharset(s.charset);
    const OutputNames names = outputNamesFor(s.outputPath);
    HtmlFrameData frame = s.frame;
    frame.charset = htmlCharsetLabel(charset);
    frame.outputFolder = names.folder;
    frame.web = s.web;
    const std::optional<PageNumbers> numbered =
        numberPages(select(false), s.letters, s.entriesPerPage, progress);
    if (!numbered)
        return {};
    const PageNumbers& pages = *numbered;
    PrintSelection sel = select(true);
    EntryOptions options = s.options;
    options.today = frame.today.isValid() ? frame.today : QDate::currentDate();
    options.newNumberOfDays = s.newNumberOfDays;
    if (!s.newIconPath.isEmpty())
        options.newIconLink =
            GetWebPath(names.folder + QStringLiteral("/Images/") + splitPath(s.newIconPath).second,
                       WebPathKind::ProgramImage, s.web);
    if (s.showRating)
        options.ratingLink =
            GetWebPath(names.folder + QStringLiteral("/Images/Rating.gif"), WebPathKind::ProgramImage, s.web);

    AttachmentContext att{s.web, s.mediaFolderPath, s.authorUrl, s.showUrlSeparate, {}, 0, s.labelText};
    const CrossLinks links{&pages, names.baseName, names.folder, s.web};
    RunResult result;
    std::vector<PageSpan> spans;
    std::unique_ptr<PageFile> page;
    std::unique_ptr<EntryWriter> writer;
    int onPage = 0;
    auto closePage = [&] {
        if (!page)
            return;
        PrintHTMLFooter(page->sink);
        writeDocumentEnd(page->sink);
        page->sink.commit();
        result.files << page->sink.path();
        page.reset();
    };
    const auto writeEntry = [&](const EntryRows& rows, const std::vector<EntryRows>& subEntries) {
        if (!page || onPage == pages.entriesPerPage()) {
            closePage();
            ++result.pages;
            page = std::make_unique<PageFile>(
                names.folder + QLatin1Char('/') + pageFileName(names.baseName, result.pages), charset);
            writeDocumentStart(s, frame, page->sink);
            QString base = names.base;
            QString indexName;
            PrintHTMLHeader(frame, FramePage::Page, base, indexName, page->sink);
            ElementOutput out;
            out.mode = s.mode;
            out.sink = &page->sink;
            out.fontVon = s.fontVon;
            out.fontNach = s.fontNach;
            writer = std::make_unique<EntryWriter>(options, s.texts, collections, att, links, out);
            spans.push_back({});
            onPage = 0;
        }
        const QString term = rows.front().begriff.value_or(QString());
        if (spans.back().first.isEmpty())
            spans.back().first = term;
        spans.back().last = term;
        writer->writeMainEntry(rows, subEntries);
        ++onPage;
    };
    if (forEachEntry(sel, s.letters, result, progress, writeEntry) == LoopEnd::Cancelled)
        return result;
    closePage();
    writeIndex(s, frame, names, spans, charset);
    result.files << names.folder + QLatin1Char('/') + indexFileNameFor(names.base);
    return result;
}

} // namespace lexo::publish
