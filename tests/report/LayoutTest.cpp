#include "report/ReportLayout.h"
#include "report/Twips.h"

#include "AppSupport.h"

#include "report/ReportPainter.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

using namespace lexo::report;

namespace {

ReportObject field(const QString& name, const QString& column, int left = 0, int top = 0) {
    ReportObject o;
    o.name = name;
    o.field = column;
    o.left = left;
    o.top = top;
    return o;
}

ReportSection section(const QString& name, SectionKind kind, int height, const QString& group = {},
                      std::vector<ReportObject> objects = {}) {
    ReportSection s;
    s.name = name;
    s.kind = kind;
    s.height = height;
    s.groupField = group;
    s.objects = std::move(objects);
    return s;
}

// A page with 10000 twips of body: page 12000 high, 1000 margins at the top and bottom.
ReportDocument document(int rows) {
    ReportDocument doc;
    doc.definition.page = {8000, 12000, 500, 1000, 500, 1000};
    doc.definition.sections = {
        section("RH", SectionKind::ReportHeader, 500, {}, {}),
        section("PH", SectionKind::PageHeader, 400, {}, {}),
        section("GH1", SectionKind::GroupHeader, 600, "Letter", {field("letter", "Letter")}),
        section("D", SectionKind::Details, 1000, {}, {field("term", "Begriff", 100, 50)}),
        section("GF1", SectionKind::GroupFooter, 300, "Letter"),
        section("PF", SectionKind::PageFooter, 600, {}, {}),
    };
    doc.data = ReportTable({"Letter", "Begriff"});
    for (int i = 0; i < rows; ++i)
        doc.data.addRow({QString(QChar(u'A' + i / 3)), QStringLiteral("term%1").arg(i)});
    return doc;
}

QStringList sectionNames(const LaidOutPage& page) {
    QStringList names;
    for (const PlacedSection& s : page.sections)
        names << s.name;
    return names;
}

const LaidOutItem* item(const LaidOutPage& page, const QString& object, const QString& text) {
    auto it = std::find_if(page.items.begin(), page.items.end(),
                           [&](const LaidOutItem& i) { return i.object == object && i.text == text; });
    return it == page.items.end() ? nullptr : &*it;
}

// Puts a subreport of one field, in details rows of 400 twips, into the section "D", tied to
// the main rows by their term; returns the subreport's empty table of rows.
ReportTable addSubreport(ReportDocument& doc, const QString& name, const QString& column, int top) {
    ReportObject sub;
    sub.name = name.toLower();
    sub.kind = ObjectKind::Subreport;
    sub.subreport = name;
    sub.top = top;
    doc.definition.section("D").objects.push_back(sub);
    doc.definition.subreports.push_back(
        {name,
         "Begriff",
         "Term",
         {section("D", SectionKind::Details, 400, {}, {field(column.toLower(), column)})}});
    return ReportTable({"Term", column});
}

} // namespace

TEST(ReportLayout, GroupsOpenAndCloseAroundTheirRows) {
    const std::vector<LaidOutPage> pages = layoutReport(document(4));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(sectionNames(pages[0]),
              QStringList({"PH", "RH", "GH1", "D", "D", "D", "GF1", "GH1", "D", "GF1", "PF"}));
    // The page header at the top margin, the report header under it, the first detail after the group header.
    EXPECT_EQ(pages[0].sections[0].top, 1000);
    EXPECT_EQ(pages[0].sections[1].top, 1400);
    const LaidOutItem* term0 = item(pages[0], "term", "term0");
    ASSERT_NE(term0, nullptr);
    EXPECT_EQ(term0->rect.topLeft(), QPoint(500 + 100, 1000 + 400 + 500 + 600 + 50));
    // The page footer sits on the bottom margin.
    EXPECT_EQ(pages[0].sections.back().top, 12000 - 1000 - 600);
}

TEST(ReportLayout, ASectionThatDoesNotFitStartsANewPageWithItsHeader) {
    // Body room: 12000 - 1000 - 1000 - 600 (footer) = 9400 from 1000; header 400, report header 500.
    const std::vector<LaidOutPage> pages = layoutReport(document(9));
    ASSERT_EQ(pages.size(), 2u);
    for (const LaidOutPage& page : pages) {
        EXPECT_EQ(page.sections.front().name, "PH");
        EXPECT_EQ(page.sections.back().name, "PF");
        for (const PlacedSection& s : page.sections)
            if (s.name != "PF") {
                EXPECT_LE(s.top + s.height, 12000 - 1000 - 600) << s.name.toStdString();
            }
    }
    EXPECT_EQ(pages[1].number, 2);
    int details = 0;
    for (const LaidOutPage& page : pages)
        details += int(std::count_if(page.sections.begin(), page.sections.end(),
                                     [](const PlacedSection& s) { return s.name == "D"; }));
    EXPECT_EQ(details, 9);
}

TEST(ReportLayout, NewPageAfterASectionOnlyWhenMoreFollows) {
    ReportDocument doc = document(6);
    doc.definition.section("GF1").newPageAfter = true;
    const std::vector<LaidOutPage> pages = layoutReport(doc);
    ASSERT_EQ(pages.size(), 2u); // two groups: a break between them, none after the last
    EXPECT_NE(item(pages[1], "letter", "B"), nullptr);
    EXPECT_EQ(item(pages[0], "letter", "B"), nullptr);
}

TEST(ReportLayout, SuppressedSectionsAndObjectsTakeNoRoom) {
    ReportDocument doc = document(3);
    doc.definition.section("GH1").suppressed = true;
    doc.definition.section("PH").suppressed = true;
    doc.definition.section("D").objects.push_back(field("hidden", "Letter"));
    doc.definition.section("D").objects.back().suppressed = true;
    const LaidOutPage page = layoutReport(doc).front();
    EXPECT_EQ(sectionNames(page), QStringList({"RH", "D", "D", "D", "GF1", "PF"}));
    EXPECT_EQ(page.sections[1].top, 1000 + 500);
    EXPECT_TRUE(std::none_of(page.items.begin(), page.items.end(), [](const LaidOutItem& i) {
        return i.object == "hidden" || i.object == "letter";
    }));
}

TEST(ReportLayout, NoRowsGivesOnePageWithoutGroupsOrDetails) {
    const std::vector<LaidOutPage> pages = layoutReport(document(0));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(sectionNames(pages[0]), QStringList({"PH", "RH", "PF"}));
}

TEST(ReportLayout, SubreportRowsOfTheCurrentRowGrowTheirSection) {
    ReportDocument doc = document(2);
    ReportTable rows = addSubreport(doc, "Attr", "Name", 100);
    rows.addRow({"term0", "noun"});
    rows.addRow({"term0", "rare"});
    rows.addRow({"term0", "old"});
    rows.addRow({"term1", "verb"});
    doc.subreportData["Attr"] = rows;
    const LaidOutPage page = layoutReport(doc).front();
    std::vector<PlacedSection> details;
    std::copy_if(page.sections.begin(), page.sections.end(), std::back_inserter(details),
                 [](const PlacedSection& s) { return s.name == "D"; });
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0].height, 100 + 3 * 400);
    EXPECT_EQ(details[1].height, 1000);
    const LaidOutItem* rare = item(page, "name", "rare");
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->rect.top(), details[0].top + 100 + 400);
    EXPECT_EQ(item(page, "name", "verb")->rect.top(), details[1].top + 100);
}

TEST(ReportLayout, FormulaFieldsShowTheColumnTheyName) {
    ReportDocument doc = document(1);
    doc.definition.formulaFields = {"{Bound_Control.Begriff}"};
    doc.definition.section("GH1").objects.push_back(field("formula", "@1"));
    EXPECT_NE(item(layoutReport(doc).front(), "formula", "term0"), nullptr);
}

TEST(ReportLayout, TheColumnsLaidOutAreThoseTheDefinitionNames) {
    ReportDefinition d;
    d.formulaFields = {"{Bound_Control.Jahr}"};
    d.sortFields = {"Woerterbuch.SortBegriff"};
    d.sections.push_back(section("GH1", SectionKind::GroupHeader, 200, "Gruppe, Teil"));
    d.sections.back().objects = {field("term", "begriff"), field("formula", "@1"), field("picture", "Bild")};
    d.sections.push_back(section("D", SectionKind::Details, 200));
    SubreportDefinition sub;
    sub.name = "sub";
    sub.linkField = "Wortbedeutung.ID_Wortbedeutung";
    sub.childField = "Kind";
    d.subreports.push_back(sub);
    const QStringList columns{"Woerterbuch.Begriff",
                              "Woerterbuch.SortBegriff",
                              "Gruppe",
                              "Teil",
                              "Jahr",
                              "Bild",
                              "WORTBEDEUTUNG.ID_Wortbedeutung",
                              "WortbedeutungFlat.ID_Wortbedeutung",
                              "Kind",
                              "Bemerkung"};
    const std::vector<bool> read = columnsLaidOut(d, columns);
    ASSERT_EQ(read.size(), size_t(columns.size()));
    QStringList shown;
    for (int i = 0; i < columns.size(); ++i)
        if (read[size_t(i)])
            shown << columns[i];
    // The child side of a link is the subreport's own; a column named nowhere is left out.
    EXPECT_EQ(shown, QStringList({"Woerterbuch.Begriff", "Woerterbuch.SortBegriff", "Gruppe", "Teil", "Jahr",
                                  "Bild", "WORTBEDEUTUNG.ID_Wortbedeutung"}));
}

TEST(ReportLayout, RowsAreOrderedByTheSortColumnsKeepingTiesInDataOrder) {
    ReportDocument doc = document(0);
    doc.definition.sortFields = {"Letter"};
    for (const char* letter : {"B", "A", "B", "A"})
        doc.data.addRow({QString::fromLatin1(letter), QStringLiteral("t%1").arg(doc.data.rowCount())});
    const LaidOutPage page = layoutReport(doc).front();
    QStringList terms;
    for (const LaidOutItem& i : page.items)
        if (i.object == "term")
            terms << i.text;
    EXPECT_EQ(terms, QStringList({"t1", "t3", "t0", "t2"}));
    EXPECT_EQ(std::count_if(page.sections.begin(), page.sections.end(),
                            [](const PlacedSection& s) { return s.name == "GH1"; }),
              2);
}

TEST(ReportLayout, ABlankSectionTakesNoRoomWhenItSaysSo) {
    ReportDocument doc = document(0);
    doc.definition.section("GH1").suppressBlank = true;
    doc.data.addRow({QString(), QStringLiteral("no letter")});
    doc.data.addRow({QStringLiteral("B"), QStringLiteral("lettered")});
    const LaidOutPage page = layoutReport(doc).front();
    EXPECT_EQ(sectionNames(page), QStringList({"PH", "RH", "D", "GF1", "GH1", "D", "GF1", "PF"}));
}

TEST(ReportLayout, ASectionTallerThanAPageGoesOnOverTheNextPagesBetweenItsRows) {
    ReportDocument doc = document(2);
    ReportTable rows = addSubreport(doc, "Urls", "Url", 300);
    for (int i = 0; i < 60; ++i)
        rows.addRow({"term0", QStringLiteral("u%1").arg(i, 2, 10, QLatin1Char('0'))});
    rows.addRow({"term1", "last"});
    doc.subreportData["Urls"] = rows;
    const std::vector<LaidOutPage> pages = layoutReport(doc);
    ASSERT_GE(pages.size(), 3u);
    const int bottom = 12000 - 1000 - 600;
    QStringList urls;
    for (const LaidOutPage& page : pages)
        for (const LaidOutItem& i : page.items) {
            if (i.section == "PF")
                continue;
            EXPECT_GE(i.rect.top(), 1000) << i.text.toStdString();
            EXPECT_LE(i.rect.top() + i.rect.height(), bottom) << i.text.toStdString();
            if (i.object == "url")
                urls << i.text;
        }
    QStringList expected;
    for (int i = 0; i < 60; ++i)
        expected << QStringLiteral("u%1").arg(i, 2, 10, QLatin1Char('0'));
    expected << "last";
    EXPECT_EQ(urls, expected); // in reading order, page by page
    EXPECT_NE(item(pages[0], "term", "term0"), nullptr);
    EXPECT_NE(item(pages[0], "url", "u00"), nullptr);

    // Starting low on a page whose room holds none of its rows, it starts on the next page.
    doc.definition.section("GH1").height = 8400;
    const std::vector<LaidOutPage> low = layoutReport(doc);
    for (const LaidOutPage& page : low)
        for (const LaidOutItem& i : page.items)
            if (i.section != "PF") {
                EXPECT_LE(i.rect.top() + i.rect.height(), bottom) << i.text.toStdString();
            }
    EXPECT_NE(item(low[0], "letter", "A"), nullptr);
    EXPECT_NE(item(low[1], "term", "term0"), nullptr);
    EXPECT_NE(item(low[1], "url", "u00"), nullptr);
}

namespace {

// Each row's text in reading order, page by page.
QString textOf(const std::vector<LaidOutPage>& pages, const QString& object) {
    QString text;
    for (const LaidOutPage& page : pages)
        for (const LaidOutItem& i : page.items)
            if (i.object == object)
                text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + i.text;
    return text;
}

} // namespace

TEST(ReportLayout, ATextTallerThanTheRoomLeftGoesOnOverTheNextPagesLineByLine) {
    ReportDocument doc = document(0);
    ReportObject note = field("note", "Begriff", 100, 300);
    note.canGrow = true;
    note.width = 6000;
    doc.definition.section("D").objects = {note};
    doc.definition.section("GH1").height = 5000; // the note starts low on the first page
    QString words;
    for (int i = 0; i < 4000; ++i)
        words += QStringLiteral("w%1 ").arg(i);
    words = words.trimmed();
    doc.data.addRow({QStringLiteral("A"), words});
    doc.data.addRow({QStringLiteral("A"), QStringLiteral("next")});
    const std::vector<LaidOutPage> pages = layoutReport(doc);
    ASSERT_GE(pages.size(), 3u);
    // Not a word lost or doubled.
    EXPECT_EQ(textOf(pages, "note").split(u' '), (words + QStringLiteral(" next")).split(u' '));
    EXPECT_FALSE(textOf({pages.front()}, "note").isEmpty()); // the room on the first page is used
    const int bottom = 12000 - 1000 - 600;
    for (const LaidOutPage& page : pages)
        for (const LaidOutItem& i : page.items) {
            if (i.section != "PF") {
                EXPECT_LE(i.rect.top() + i.rect.height(), bottom) << page.number;
            }
        }
    // The next row follows the note's last line.
    const LaidOutItem* next = item(pages.back(), "note", "next");
    ASSERT_NE(next, nullptr);
    for (const LaidOutItem& i : pages.back().items) {
        if (i.object == "note" && i.text != "next") {
            EXPECT_GE(next->rect.top(), i.rect.top() + i.rect.height());
        }
    }
}

TEST(ReportLayout, AKeptGroupStartsANewPageOnlyWhenItFitsOnOne) {
    // Groups of three details of 1000: with the group header 3600 each; the body holds 9400.
    ReportDocument doc = document(9);
    doc.definition.section("GH1").keepGroupTogether = true;
    const std::vector<LaidOutPage> pages = layoutReport(doc);
    for (const LaidOutPage& page : pages)
        for (const char* letter : {"A", "B", "C"}) {
            const bool header = item(page, "letter", QString::fromLatin1(letter)) != nullptr;
            const int first = (letter[0] - 'A') * 3;
            for (int t = first; t < first + 3; ++t)
                EXPECT_EQ(item(page, "term", QStringLiteral("term%1").arg(t)) != nullptr, header)
                    << letter << " page " << page.number;
        }
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(item(pages[1], "letter", "C"), nullptr);

    // A group taller than a page starts where it is.
    doc = document(0);
    for (int r = 0; r < 12; ++r)
        doc.data.addRow({QStringLiteral("A"), QStringLiteral("term%1").arg(r)});
    doc.definition.section("GH1").keepGroupTogether = true;
    const std::vector<LaidOutPage> tall = layoutReport(doc);
    EXPECT_NE(item(tall[0], "letter", "A"), nullptr);
    EXPECT_NE(item(tall[0], "term", "term0"), nullptr);
}

// A kept group is measured before it is laid out: growing texts, a label below its section's
// edge, subreport rows and a footer that keeps its height measure as they are laid out, so a
// group goes to the next page exactly when the room left is too small for it.
TEST(ReportLayout, AKeptGroupIsMeasuredAsItIsLaidOut) {
    ReportDocument doc = document(0);
    ReportObject note = field("note", "Begriff", 100, 50);
    note.canGrow = true;
    note.width = 3000;
    ReportObject below;
    below.name = "below";
    below.kind = ObjectKind::Label;
    below.text = "unter";
    below.top = 900;
    below.height = 350;
    doc.definition.section("D").objects = {note, below};
    doc.definition.section("GH1").keepGroupTogether = true;
    ReportSection& footer = doc.definition.section("GF1");
    footer.keepHeight = true;
    footer.objects = {below};
    ReportTable sub = addSubreport(doc, "Attr", "Value", 1300);
    doc.data = ReportTable({"Letter", "Begriff"});
    // Groups of two rows; a row's height comes from its label, its long text or its
    // subreport rows in turn.
    for (int r = 0; r < 150; ++r) {
        const QString term = QStringLiteral("t%1 ").arg(r).repeated(r % 3 == 1 ? 6 + r % 5 * 3 : 1);
        doc.data.addRow({QStringLiteral("G%1").arg(r / 2, 3, 10, QChar(u'0')), term});
        for (int a = 0; a < (r % 3 == 2 ? 1 + r % 4 : 0); ++a)
            sub.addRow({term, QStringLiteral("a%1").arg(a)});
    }
    doc.subreportData["Attr"] = sub;
    const TextMeasure measure = [](const QString& text, const ReportFont&, std::int32_t) {
        return std::int32_t(300 * (1 + text.size() / 12));
    };
    const std::vector<LaidOutPage> pages = layoutReport(doc, measure);
    const std::int32_t bottom = 12000 - 1000 - 600;
    ASSERT_GE(pages.size(), 3u);
    // Each group's sections in print order, with the page each is on.
    struct Group {
        size_t firstPage = 0;
        size_t lastPage = 0;
        bool opensPage = false;
        std::int32_t height = 0;
    };
    std::vector<Group> groups;
    for (size_t p = 0; p < pages.size(); ++p)
        for (size_t k = 0; k < pages[p].sections.size(); ++k) {
            const PlacedSection& placed = pages[p].sections[k];
            if (placed.name == "GH1")
                groups.push_back({p, p, k > 0 && pages[p].sections[k - 1].name == "PH", 0});
            if (!groups.empty() && (placed.name == "GH1" || placed.name == "D" || placed.name == "GF1")) {
                groups.back().lastPage = p;
                groups.back().height += placed.height;
            }
        }
    const auto usedOf = [](const LaidOutPage& page) {
        const PlacedSection& last = page.sections[page.sections.size() - 2]; // before the page footer
        return last.top + last.height;
    };
    int moved = 0;
    for (const Group& g : groups) {
        if (g.height > bottom - 1400)
            continue; // taller than a page: it goes on over pages
        EXPECT_EQ(g.firstPage, g.lastPage) << "a group that fits a page is split, page " << g.firstPage + 1;
        if (g.opensPage && g.firstPage > 0) {
            ++moved;
            EXPECT_GT(usedOf(pages[g.firstPage - 1]) + g.height, bottom)
                << "a group went on although it had room, page " << g.firstPage + 1;
        }
    }
    EXPECT_GT(moved, 0);
}

TEST(ReportLayout, APageNumberShowsThePageItIsOn) {
    ReportDocument doc = document(9);
    ReportObject number;
    number.name = "number";
    number.kind = ObjectKind::PageNumber;
    doc.definition.section("PF").objects = {number};
    const std::vector<LaidOutPage> pages = layoutReport(doc);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(item(pages[0], "number", "1"), nullptr);
    EXPECT_NE(item(pages[1], "number", "2"), nullptr);
}

namespace {

// A page as text: every section and item, with its place, so that two layouts compare whole.
std::string described(const LaidOutPage& page) {
    QStringList lines{QStringLiteral("page %1 %2x%3").arg(page.number).arg(page.width).arg(page.height)};
    for (const PlacedSection& s : page.sections)
        lines << QStringLiteral("%1 %2 %3").arg(s.name).arg(s.top).arg(s.height);
    for (const LaidOutItem& i : page.items)
        lines << QStringLiteral("%1 %2/%3 %4,%5 %6x%7 [%8,%9 %10x%11] %12")
                     .arg(int(i.kind))
                     .arg(i.section, i.object)
                     .arg(i.rect.left())
                     .arg(i.rect.top())
                     .arg(i.rect.width())
                     .arg(i.rect.height())
                     .arg(i.sectionBox.left())
                     .arg(i.sectionBox.top())
                     .arg(i.sectionBox.width())
                     .arg(i.sectionBox.height())
                     .arg(i.text);
    return lines.join(u'\n').toStdString();
}

} // namespace

// Laid out a page at a time, from where each page begins, a report gives the pages of its
// whole layout: kept groups, sections and texts going on over pages, a new page after a
// footer or a row, sections printed beside the one before, sorted rows, page numbers, other
// paper, an index made a part at a time.
TEST(ReportLayout, EachPageLaidOutAloneIsThePageOfTheWholeLayout) {
    std::vector<std::pair<const char*, ReportDocument>> cases;
    cases.emplace_back("groups", document(40));
    ReportDocument kept = document(40);
    kept.definition.section("GH1").keepGroupTogether = true;
    kept.definition.section("GF1").newPageAfter = true;
    kept.definition.sortFields = {"Begriff"};
    cases.emplace_back("kept, new page, sorted", kept);
    ReportDocument eachRow = document(7);
    eachRow.definition.section("D").newPageAfter = true;
    cases.emplace_back("a new page after each row", eachRow);
    ReportDocument tall = document(0);
    ReportObject note = field("note", "Begriff", 100, 300);
    note.canGrow = true;
    note.width = 6000;
    tall.definition.section("D").objects = {note, field("term", "Begriff", 100, 50)};
    tall.definition.section("GH1").underlayFollowing = true;
    tall.definition.section("GH1").keepGroupTogether = true;
    tall.definition.section("D").underlayFollowing = true; // into the next row's step
    for (int r = 0; r < 30; ++r) {
        QString words;
        for (int i = 0; i < (r % 7) * 300 + 1; ++i)
            words += QStringLiteral("w%1 ").arg(i);
        tall.data.addRow({QString(QChar(u'A' + r / 4)), words.trimmed()});
    }
    cases.emplace_back("tall texts beside their header", tall);
    ReportObject number;
    number.name = "number";
    number.kind = ObjectKind::PageNumber;
    for (auto& [name, doc] : cases)
        doc.definition.section("PF").objects = {number};

    for (const auto& [name, doc] : cases) {
        SCOPED_TRACE(name);
        for (const PageSetup& paper : {doc.definition.page, PageSetup{8000, 7000, 400, 800, 400, 800}}) {
            ReportDocument onPaper = doc;
            onPaper.definition.page = paper;
            const std::vector<LaidOutPage> whole = layoutReport(onPaper);
            ASSERT_GE(whole.size(), 3u);
            const PagedLayout paged = PagedLayout(doc).withPage(paper);
            ASSERT_EQ(paged.pageCount(), int(whole.size()));
            // Asked out of order, each page is the same.
            for (int k = int(whole.size()) - 1; k >= 0; k -= 2)
                EXPECT_EQ(described(paged.page(k)), described(whole[k])) << "page " << k + 1;
            for (int k = 0; k < int(whole.size()); k += 2)
                EXPECT_EQ(described(paged.page(k)), described(whole[k])) << "page " << k + 1;
            EXPECT_TRUE(paged.page(int(whole.size())).items.empty());
            int visited = 0;
            paged.forEachPage([&](const LaidOutPage& page) {
                ASSERT_LT(visited, int(whole.size()));
                EXPECT_EQ(described(page), described(whole[visited])) << "page " << visited + 1;
                ++visited;
            });
            EXPECT_EQ(visited, int(whole.size()));
            // The index made a row at a time, a page asked for before it is whole.
            const PagedLayout stepwise = PagedLayout(doc).withPage(paper);
            EXPECT_TRUE(stepwise.indexMore(1)); // the report header's step begins page 1
            EXPECT_EQ(stepwise.pagesKnown(), 1);
            EXPECT_EQ(described(stepwise.page(0)), described(whole[0]));
            EXPECT_EQ(stepwise.pagesKnown(), 1); // the first page needed no more of the index
            int parts = 0;
            while (stepwise.indexMore(1))
                ++parts;
            EXPECT_GT(parts, 1);
            EXPECT_EQ(stepwise.pagesKnown(), int(whole.size()));
            EXPECT_EQ(stepwise.pageCount(), int(whole.size()));
            EXPECT_EQ(described(stepwise.page(int(whole.size()) - 1)), described(whole.back()));
        }
    }
}

// Measured with the font's metrics, the quick measure of texts that fit on one line gives every
// text the height of its word-wrapped bounding rectangle, so a report's pages are the same as
// when every text is wrapped: short, long, boundary, empty, right-to-left, emoji, marks, breaks.
TEST(ReportLayout, TheQuickMeasureOfOneLineGivesThePagesOfWrappingEveryText) {
    lexo::testsupport::ensureApplication("report_tests");
    const TextMeasure wrapped = [](const QString& text, const ReportFont& font, std::int32_t width) {
        if (text.isEmpty() || width <= 0)
            return roundHalfEven(font.pointSize * kTwipsPerPoint * 1.2);
        const QRectF r =
            QFontMetricsF(textFont(font))
                .boundingRect(QRectF(0, 0, width / kTextTwipsPerPixel * 0.96, 1e7), Qt::TextWordWrap, text);
        return roundHalfEven(std::ceil(r.height() * kTextTwipsPerPixel));
    };
    QStringList texts{
        "",
        "Haus",
        "AVAVAVAV WAWAWA fi fl ffi",
        QString::fromUtf8("Größe, Übermaß, Çà ça, ŒŸ ǅ"),
        QString::fromUtf8("مرحبا بالعالم"),
        QString::fromUtf8("שלום עולם"),
        QString::fromUtf8("Haus 🏠 Dach 👍🏽"),
        QString::fromUtf8("e\u0301 a\u0308 combining"),
        "tab\there",
        "two\nlines",
        QString::fromUtf8("soft\u00adhyphen and\u00a0no-break"),
        QString::fromUtf8("中文字符"),
    };
    // Every length of a sentence: some fit on one line, some only just, some wrap.
    const QString sentence =
        QStringLiteral("Ein Gebäude mit Dach, Wänden und Fenstern, das Menschen bewohnen");
    for (int n = 1; n <= sentence.size(); ++n)
        texts << sentence.left(n);
    texts << QString(sentence + u' ').repeated(12);

    ReportFont bold;
    bold.bold = true;
    bold.pointSize = 10;
    ReportFont small;
    small.family = QStringLiteral("DejaVu Serif");
    small.pointSize = 8;
    small.italic = true;
    const TextMeasure quick = defaultTextMeasure();
    for (const ReportFont& font : {bold, small})
        for (std::int32_t width : {900, 2400, 3402, 9000})
            for (const QString& text : texts)
                EXPECT_EQ(quick(text, font, width), wrapped(text, font, width))
                    << text.toStdString() << " at " << width;

    ReportDocument doc = document(0);
    ReportObject term = field("term", "Begriff", 100, 50);
    term.canGrow = true;
    term.width = 3402;
    term.font = bold;
    ReportObject note = field("note", "Note", 100, 400);
    note.canGrow = true;
    note.width = 6000;
    note.font = small;
    doc.definition.section("D").objects = {term, note};
    doc.definition.section("D").height = 300;
    doc.definition.section("GH1").keepGroupTogether = true;
    doc.data = ReportTable({"Letter", "Begriff", "Note"});
    for (int r = 0; r < texts.size(); ++r)
        doc.data.addRow({QString(QChar(u'A' + r / 8)), texts[r], texts[texts.size() - 1 - r]});
    const std::vector<LaidOutPage> expected = layoutReport(doc, wrapped);
    const std::vector<LaidOutPage> pages = layoutReport(doc);
    ASSERT_GE(expected.size(), 3u);
    ASSERT_EQ(pages.size(), expected.size());
    for (size_t k = 0; k < pages.size(); ++k)
        EXPECT_EQ(described(pages[k]), described(expected[k])) << "page " << k + 1;
}

namespace {

// Pictures named by the rows are read only as regular files of the picture folder: a pipe, a
// link out and a path elsewhere get the object's own size and paint nothing, without a wait.
TEST(ReportPictures, AreReadOnlyAsRegularFilesOfThePictureFolder) {
    QTemporaryDir root;
    const QString media = root.filePath("Dict");
    ASSERT_TRUE(QDir().mkpath(media));
    QImage own(20, 10, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(media + "/eigen.png"));
    QImage other(40, 30, QImage::Format_RGB32);
    other.fill(Qt::blue);
    ASSERT_TRUE(other.save(root.filePath("geheim.png")));
    ASSERT_TRUE(QFile::link(root.filePath("geheim.png"), media + "/leak.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(media + "/pipe.png").constData(), 0600), 0);

    ReportDocument doc;
    doc.pictureFolder = media;
    doc.definition.page = {8000, 12000, 500, 1000, 500, 1000};
    ReportObject picture = field("bild", "Bild");
    picture.kind = ObjectKind::Picture;
    picture.width = 500;
    picture.height = 400;
    doc.definition.sections = {section("D", SectionKind::Details, 1000, {}, {picture})};
    doc.data = ReportTable({"Bild"});
    const QStringList names{"eigen.png", "pipe.png", "leak.png", root.filePath("geheim.png")};
    for (const QString& name : names)
        doc.data.addRow({name});
    const std::vector<LaidOutPage> pages = layoutReport(doc);
    ASSERT_FALSE(pages.empty());
    std::vector<QSize> sizes;
    for (const LaidOutItem& i : pages.front().items)
        if (i.kind == ItemKind::Picture)
            sizes.push_back(i.rect.size());
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_EQ(sizes[0], QSize(20 * 15, 10 * 15));
    for (size_t i = 1; i < sizes.size(); ++i)
        EXPECT_EQ(sizes[i], QSize(500, 400)) << names[static_cast<qsizetype>(i)].toStdString();

    // Painted, only the folder's own picture shows: nothing blue from the file outside.
    QImage page(800, 1200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    paintPage(painter, pages.front(), 0.1);
    painter.end();
    bool red = false;
    bool blue = false;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            red = red || page.pixel(x, y) == QColor(Qt::red).rgb();
            blue = blue || page.pixel(x, y) == QColor(Qt::blue).rgb();
        }
    EXPECT_TRUE(red);
    EXPECT_FALSE(blue);
}

} // namespace
