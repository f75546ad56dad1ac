#pragma once

#include "ReportDefinition.h"
#include "ReportDocument.h"

#include <QFont>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

namespace lexo::report {

enum class ItemKind { Text, Picture, Line };

// One thing drawn on a page; its rectangle in twips from the page's top left corner.
struct LaidOutItem {
    ItemKind kind = ItemKind::Text;
    QRect rect;
    QString text;
    ReportFont font;
    QColor colour;
    QString picturePath;
    QString pictureFolder; // the folder the picture is read inside, with no link followed
    QString section;       // the section (or "subreport/section") it came from
    QString object;
    QRect sectionBox; // the printed box of that section (of its subreport row), in page twips
};

struct PlacedSection {
    QString name;
    std::int32_t top = 0;
    std::int32_t height = 0;
};

struct LaidOutPage {
    int number = 1;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<PlacedSection> sections; // in print order
    std::vector<LaidOutItem> items;
};

// Texts are measured and drawn at one resolution, a pixel for two twips, so that a text
// breaks into the same lines on the page as when it was measured, whatever the device.
inline constexpr double kTextTwipsPerPixel = 2.0;
// The font of a report font at that resolution.
QFont textFont(const ReportFont& font);

// The height in twips that a text needs in a font when wrapped to a width in twips.
using TextMeasure =
    std::function<std::int32_t(const QString& text, const ReportFont& font, std::int32_t width)>;

// Measures with the font's metrics when the program has a GUI, else by a fixed estimate
// (half the point size per character, 1.2 lines), which keeps layouts without a GUI stable.
TextMeasure defaultTextMeasure();

// How much of a text, wrapped to a width in twips, fits into a height in twips: the number of
// its characters on the lines that fit (0 when not even the first line does).
using TextSplit = std::function<qsizetype(const QString& text, const ReportFont& font, std::int32_t width,
                                          std::int32_t height)>;

// Breaks lines as defaultTextMeasure() measures them.
TextSplit defaultTextSplit();

// Lays the report out on pages: report header, then for each row the group footers of the
// groups that end and the headers of those that begin, the details; group footers and the
// report footer at the end. A section that does not fit above the page footer starts a new
// page; a section set to start a new page after it does so when more follows. Suppressed
// sections and objects take no room. A section grows to hold every object placed in it (its
// subreport rows included), unless it keeps its height, when the objects are fitted inside;
// objects never reach past the page's margins. A section taller than the room left goes on
// over the next pages between its items, and a text taller than that room between its lines,
// so nothing is cut. A group kept together starts a new page when it fits on one but not in the
// room left.
std::vector<LaidOutPage> layoutReport(const ReportDocument& document,
                                      const TextMeasure& measure = defaultTextMeasure(),
                                      const TextSplit& split = defaultTextSplit());

// Of a report's rows with these columns, those that laying the definition out reads: the
// columns its objects show (formula fields included), its groups and sort go by and its
// subreports link by. The rest need not be read at all.
std::vector<bool> columnsLaidOut(const ReportDefinition& definition, const QStringList& columns);

struct LayoutStep;

// A report laid out as layoutReport lays it out, a page at a time: a report of a large
// collection holds far more items than its rows, so only the pages shown or being printed
// hold theirs. The first question for the count or a page measures the whole report once and
// keeps where each page begins; a page is then laid out again from there. Copies share the
// document.
class PagedLayout {
public:
    explicit PagedLayout(ReportDocument document, TextMeasure measure = defaultTextMeasure(),
                         TextSplit split = defaultTextSplit());

    // The same report on other paper.
    PagedLayout withPage(const PageSetup& page) const;
    const ReportDocument& document() const;
    const PageSetup& pageSetup() const;

    // The count of pages, the whole report measured for it.
    int pageCount() const;
    // The page index made a part at a time, the report measured up to steps rows further;
    // false once every page is known. As many pages as pagesKnown() can be laid out before.
    bool indexMore(int steps) const;
    int pagesKnown() const;
    // The page at the index (from 0); an empty page outside the report.
    LaidOutPage page(int index) const;
    // Every page in order, each let go once visit returns: one pass, no page index.
    void forEachPage(const std::function<void(const LaidOutPage&)>& visit) const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace lexo::report
