#include "ReportsFixture.h"

#include "AppSupport.h"
#include "PrintFontRows.h"

#include "reports/ElementFonts.h"
#include "reports/LetterAssignment.h"
#include "reports/StandardReportRun.h"

#include "filter/QueryRewriter.h"

#include "report/ReportError.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::reports;
using namespace lexo::reports::testing;

namespace {

struct RunFixture : ::testing::Test {
    Collection c;
    StandardReportSession session;
    StandardReportState state;

    void SetUp() override {
        const qint64 b = addEntry(*c.db, "Baum");
        addMeaning(*c.db, b, "tree");
        const qint64 a = addEntry(*c.db, "Apfel");
        addMeaning(*c.db, a, "apple");
        addMeaning(*c.db, a, "apple tree");
        LoadDruckSchriften(*c.db, session.fonts);
        session.geometry = LoadReportAttributes(*c.db);
    }
};

} // namespace

TEST_F(RunFixture, EntriesReportLaysOutEveryEntryInSortOrderWithItsMeanings) {
    StandardReportOptions options;
    const report::ReportDocument doc = session.run(*c.db, options, state, orderedBySortKey());
    EXPECT_EQ(doc.definition.name, "lexomantreport1N.rpt");
    const std::vector<report::LaidOutPage> pages = report::layoutReport(doc);
    EXPECT_EQ(texts(pages, "term"), QStringList({"Apfel", "Baum"}));
    EXPECT_EQ(texts(pages, "meaning"), QStringList({"apple", "apple tree", "tree"}));
    // Element 1 sits 1 mm from the left, element 3 at 3 mm (the fixture's geometry).
    for (const auto& item : pages.front().items)
        if (item.object == "meaning") {
            EXPECT_EQ(item.rect.left(), doc.definition.page.marginLeft + 170);
        }
    testsupport::ensureApplication("reports_tests");
    const QString pdf = c.dir.filePath("report.pdf");
    report::exportPdf(pages, pdf);
    EXPECT_GT(QFile(pdf).size(), 0);
}

TEST_F(RunFixture, SingleEntryReportsOnlyTheShownEntryWhateverTheFilter) {
    state.singleEntry = true;
    state.shownEntryId = 1; // Baum
    StandardReportOptions options;
    options.reportKind = 3; // the kind chooses the file, not the query
    const report::ReportDocument doc =
        session.run(*c.db, options, state, [](const QString&) { return QStringLiteral("SELECT 1"); });
    EXPECT_EQ(doc.definition.name, "lexomantreport5N.rpt");
    EXPECT_EQ(texts(report::layoutReport(doc), "term"), QStringList({"Baum"}));
}

TEST_F(RunFixture, OptionsReachThePictureThePageBreakAndThePageHeader) {
    StandardReportOptions options;
    options.pictureScale = "200";
    options.newPageAfterGroup = true;
    options.pageHeader = false;
    options.layout = ReportLayoutVariant::B;
    report::ReportDocument doc = session.run(*c.db, options, state, orderedBySortKey());
    const report::ReportObject& picture = report::objectAt(doc.definition.section("GH3"), 1);
    EXPECT_EQ(picture.kind, report::ObjectKind::Picture);
    EXPECT_DOUBLE_EQ(picture.scaleX, 2.0);
    EXPECT_EQ(picture.left, 737); // element 13 Left: 13 mm
    EXPECT_EQ(picture.conditionFormula, "Chr(9)");
    EXPECT_TRUE(doc.definition.section("GF6").newPageAfter);
    EXPECT_TRUE(doc.definition.section("PH").suppressed);
    EXPECT_EQ(report::layoutReport(doc).size(), 2u); // a page per entry
}

// The third layout keeps the report and sections of the run before; the first run has layout N's.
TEST_F(RunFixture, TheThirdLayoutHasAReportFromTheFirstRunOn) {
    StandardReportOptions options;
    options.layout = ReportLayoutVariant::Third;
    EXPECT_EQ(session.run(*c.db, options, state, orderedBySortKey()).definition.name, "lexomantreport1N.rpt");
    EXPECT_EQ(session.slotNames[0], "GH5b");
    options.layout = ReportLayoutVariant::B;
    session.run(*c.db, options, state, orderedBySortKey());
    options.layout = ReportLayoutVariant::Third; // no file of its own: the report of the run before stays
    const report::ReportDocument doc = session.run(*c.db, options, state, orderedBySortKey());
    EXPECT_EQ(doc.definition.name, "lexomantreport1B.rpt");
    EXPECT_EQ(session.slotNames[0], "GH3");
    EXPECT_EQ(texts(report::layoutReport(doc), "term"), QStringList({"Apfel", "Baum"}));
}

TEST_F(RunFixture, FailuresEndTheRun) {
    StandardReportOptions options;
    options.pictureScale = "";
    EXPECT_THROW(session.run(*c.db, options, state, orderedBySortKey()), report::ReportError);
    options.pictureScale = "30";
    EXPECT_THROW(session.run(*c.db, options, state, [](const QString&) { return QString(); }), SilentRunEnd);
}

TEST(StandardReportRun, AShortGeometryTableIsCompletedFromTheStandardValues) {
    Collection c(20);
    StandardReportSession session;
    LoadDruckSchriften(*c.db, session.fonts);
    session.geometry = LoadReportAttributes(*c.db);
    ASSERT_EQ(session.geometry.size(), 20);
    addEntry(*c.db, "Haus");
    EXPECT_NO_THROW(session.run(*c.db, {}, {}, orderedBySortKey()));
    EXPECT_EQ(completeGeometry(session.geometry).size(), 52);
}

TEST(ElementFonts, LoadsTenFontsAndStopsAtAMissingValue) {
    Collection c;
    ElementFonts fonts;
    LoadDruckSchriften(*c.db, fonts);
    for (int i = 0; i < database::kPrintFontElementCount; ++i)
        EXPECT_TRUE(fonts.fonts[i].has_value()) << i;
    c.db->execute("UPDATE Druckschriften SET SachgebietSchriftart = Null");
    EXPECT_ANY_THROW(LoadDruckSchriften(*c.db, fonts));
    EXPECT_TRUE(fonts.fonts[int(database::PrintFontElement::Eigenschaft)].has_value());
    EXPECT_FALSE(fonts.fonts[int(database::PrintFontElement::Sachgebiet)].has_value());
    EXPECT_FALSE(fonts.fonts[int(database::PrintFontElement::Aussprache)].has_value());
    EXPECT_EQ(fonts.font(database::PrintFontElement::Aussprache).family, report::ReportFont{}.family);

    // The run prints what was loaded, and the standard fonts and colours for the rest.
    const report::ReportFont loaded = fonts.font(database::PrintFontElement::Eigenschaft);
    fonts.colours[int(database::PrintFontElement::Objekt)] = QStringLiteral("rot");
    fillStandardFonts(fonts);
    EXPECT_EQ(fonts.font(database::PrintFontElement::Eigenschaft).family, loaded.family);
    EXPECT_EQ(fonts.font(database::PrintFontElement::Aussprache).family, QStringLiteral("Arial"));
    EXPECT_TRUE(fonts.font(database::PrintFontElement::Aussprache).italic);
    EXPECT_EQ(fonts.colour(database::PrintFontElement::Aussprache), QStringLiteral("16711680"));
    EXPECT_EQ(fonts.font(database::PrintFontElement::Sachgebiet).pointSize, 8.0);
    EXPECT_EQ(fonts.colour(database::PrintFontElement::Objekt), QStringLiteral("0"));
}

// A standard report refuses a Null as a type mismatch naming the field. An element's font is
// kept once its face is read, so only a Null colour leaves it loaded; the colour text stays the
// earlier one, and the elements after it keep no font.
TEST(ElementFonts, ANullIsATypeMismatchAndAFaceReadIsKept) {
    using database::PrintFontElement;
    using database::PrintFontField;
    Collection c;
    for (const PrintFontField field : testsupport::kPrintFontFieldsInReadOrder) {
        const QString name = database::printFontFieldName(PrintFontElement::Beispiel, field);
        testsupport::storeExampleFont(*c.db, field);
        ElementFonts fonts;
        fonts.colours[int(PrintFontElement::Beispiel)] = QStringLiteral("earlier");
        try {
            LoadDruckSchriften(*c.db, fonts);
            ADD_FAILURE() << "a Null passed: " << name.toStdString();
        } catch (const jet::JetError& e) {
            EXPECT_EQ(e.code(), jet::ErrorCode::TypeMismatch) << name.toStdString();
            EXPECT_TRUE(e.message().endsWith(name)) << e.message().toStdString();
        }
        const auto& example = fonts.fonts[int(PrintFontElement::Beispiel)];
        ASSERT_EQ(example.has_value(), field == PrintFontField::SchriftFarbe) << name.toStdString();
        if (example) {
            EXPECT_EQ(example->family, QStringLiteral("Satz"));
            EXPECT_EQ(example->pointSize, 13.0);
            EXPECT_TRUE(example->bold && example->italic && example->underline);
        }
        EXPECT_EQ(fonts.colour(PrintFontElement::Beispiel), QStringLiteral("earlier")) << name.toStdString();
        EXPECT_TRUE(fonts.fonts[int(PrintFontElement::Sachgebiet)].has_value()) << name.toStdString();
        EXPECT_FALSE(fonts.fonts[int(PrintFontElement::Bemerkung)].has_value()) << name.toStdString();
    }
}

TEST(LetterAssignment, TheLettersRowGivesItsInitialsAndBlanks) {
    Collection c;
    shell::Shared g;
    g.gFilterBuchstabe1 = "X";
    for (QString* v : {&g.gFilterBuchstabe2, &g.gFilterBuchstabe3, &g.gFilterBuchstabe4, &g.gFilterBuchstabe5,
                       &g.gFilterBuchstabe6})
        *v = "q";
    BuchstabenZuweisung(*c.db, "Z", g, SetLetter::Yes); // no equivalents: all blanks
    EXPECT_EQ(g.gFilterBuchstabe1, "Z");
    EXPECT_EQ(g.gFilterBuchstabe2, " ");
    EXPECT_EQ(g.gFilterBuchstabe6, " ");
    BuchstabenZuweisung(*c.db, "A", g, SetLetter::Yes);
    EXPECT_EQ(g.gFilterBuchstabe1, "A");
    EXPECT_NE(g.gFilterBuchstabe2, " ");
    const QString before = g.gFilterBuchstabe2;
    for (const char* none : {"a", "", "25"}) // lower case, all letters, no row: nothing changes
        BuchstabenZuweisung(*c.db, QString::fromLatin1(none), g, SetLetter::Yes);
    EXPECT_EQ(g.gFilterBuchstabe1, "A");
    EXPECT_EQ(g.gFilterBuchstabe2, before);
    // A later row for the same letter wins, its empty slotNames become blanks.
    addRow(*c.db, "Buchstaben", {{"Filterbuchstabe1", "A"}, {"Filterbuchstabe2", "@"}});
    BuchstabenZuweisung(*c.db, "A", g, SetLetter::No);
    EXPECT_EQ(g.gFilterBuchstabe2, "@");
    EXPECT_EQ(g.gFilterBuchstabe3, " ");
}

TEST_F(RunFixture, SubreportsListTheRowsOfTheirOwnEntry) {
    const qint64 noun = addRow(*c.db, "WKategorie", {{"Kategorie", "Substantiv"}, {"Abkuerzung", "subst."}});
    const qint64 rare = addRow(*c.db, "WKategorie", {{"Kategorie", "selten"}, {"Abkuerzung", "selt."}});
    addRow(*c.db, "relWoertWKat", {{"ID_Woerterbuch", 1}, {"ID_WKategorie", noun}}); // Baum
    addRow(*c.db, "relWoertWKat", {{"ID_Woerterbuch", 2}, {"ID_WKategorie", noun}}); // Apfel
    addRow(*c.db, "relWoertWKat", {{"ID_Woerterbuch", 2}, {"ID_WKategorie", rare}});
    StandardReportOptions options;
    options.subreports = true;
    for (bool abbreviations : {false, true}) {
        state.abbreviations = abbreviations;
        const report::ReportDocument doc = session.run(*c.db, options, state, orderedBySortKey());
        const std::vector<report::LaidOutPage> pages = report::layoutReport(doc);
        QStringList shown;
        for (const auto& item : pages.front().items)
            if (item.object == "term" || item.object == "value")
                shown << item.text;
        if (abbreviations)
            EXPECT_EQ(shown, QStringList({"Apfel", "selt.", "subst.", "Baum", "subst."}));
        else
            EXPECT_EQ(shown, QStringList({"Apfel", "selten", "Substantiv", "Baum", "Substantiv"}));
    }
}

TEST_F(RunFixture, ALinkCollectionShowsItsUrlsUnderEachEntry) {
    addRow(*c.db, "URL", {{"ID_Woerterbuch", 2}, {"URLName", "Obst"}, {"URL", "https://example.org/apfel"}});
    state.dictionaryKind = 2;
    for (int kind : {0, 1, 2, 3}) {
        StandardReportOptions options;
        options.reportKind = kind;
        options.parts[1] = options.parts[6] = options.parts[7] = options.parts[8] = options.parts[9] = false;
        const report::ReportDocument doc = session.run(*c.db, options, state, orderedBySortKey());
        EXPECT_EQ(doc.definition.section("D").objects.front().conditionFormula, "Chr(9)");
        if (kind != 0)
            continue; // the grouped reports list only entries that have their group's rows
        const std::vector<report::LaidOutPage> pages = report::layoutReport(doc);
        EXPECT_EQ(texts(pages, "term"), QStringList({"Apfel", "Baum"}));
        EXPECT_EQ(texts(pages, "url"), QStringList({"https://example.org/apfel"}));
        EXPECT_EQ(texts(pages, "pronunciation"), QStringList()); // "GH2" is hidden with the pronunciation
    }
}

// A further collection holding the same entries under the same ids, each with a meaning of its
// own: every report lays out each entry of each file once, with its own meanings, whatever
// the order of the rows of equal keys.
TEST_F(RunFixture, OverAFurtherCollectionOfTheSameIdsEachEntryComesOnceWithItsOwnMeanings) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("further.lxd"));
    {
        auto further = testsupport::newCollection(path);
        const qint64 b = addEntry(*further, "Baum");
        addMeaning(*further, b, "wood");
        const qint64 a = addEntry(*further, "Apfel");
        addMeaning(*further, a, "apple");
        addMeaning(*further, a, "pomme");
        further->execute("UPDATE Woerterbuch SET DatabaseName = 'FURTHER.LXD'");
    }
    filter::FilterContext context;
    context.caller = filter::CallerWindow::StandardReports;
    context.furtherCollections = {path};
    const auto rewrite = [context](const QString& sql) {
        return filter::rewriteQuery(sql, context).statement;
    };
    {
        StandardReportOptions options;
        const report::ReportDocument doc = session.run(*c.db, options, state, rewrite);
        const std::vector<report::LaidOutPage> pages = report::layoutReport(doc);
        EXPECT_EQ(texts(pages, "term"), QStringList({"Apfel", "Apfel", "Baum", "Baum"}));
        QStringList meanings = texts(pages, "meaning");
        meanings.sort();
        EXPECT_EQ(meanings, QStringList({"apple", "apple", "apple tree", "pomme", "tree", "wood"}));
    }

    // The subreports of each entry list its own file's rows: its attributes, and in a link
    // collection its addresses.
    for (jet::Database* db : {c.db.get(), jet::Database::open(path).release()}) {
        std::unique_ptr<jet::Database> owned(db == c.db.get() ? nullptr : db);
        const bool open = db == c.db.get();
        const qint64 k =
            addRow(*db, "WKategorie", {{"Kategorie", open ? "hier" : "dort"}, {"Abkuerzung", "x"}});
        addRow(*db, "relWoertWKat", {{"ID_Woerterbuch", 2}, {"ID_WKategorie", k}}); // Apfel
        addRow(*db, "URL",
               {{"ID_Woerterbuch", 2},
                {"URLName", "Obst"},
                {"URL", open ? "https://hier.org" : "https://dort.org"}});
    }
    state.furtherCollections = {path};
    StandardReportOptions options;
    options.subreports = true;
    QStringList shown;
    for (const auto& page : report::layoutReport(session.run(*c.db, options, state, rewrite)))
        for (const auto& item : page.items)
            if (item.object == "term" || item.object == "value")
                shown << item.text;
    EXPECT_EQ(shown.count("hier"), 1);
    EXPECT_EQ(shown.count("dort"), 1);
    EXPECT_EQ(shown.indexOf("hier") - shown.indexOf("dort"),
              shown.indexOf("hier") > shown.indexOf("dort") ? 2 : -2)
        << shown.join(", ").toStdString(); // each under its own Apfel
    state.dictionaryKind = 2;
    StandardReportOptions links;
    links.parts[1] = links.parts[6] = links.parts[7] = links.parts[8] = links.parts[9] = false;
    QStringList urls = texts(report::layoutReport(session.run(*c.db, links, state, rewrite)), "url");
    urls.sort();
    EXPECT_EQ(urls, QStringList({"https://dort.org", "https://hier.org"}));
}
