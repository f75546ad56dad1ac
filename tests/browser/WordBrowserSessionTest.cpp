#include "BrowserFixture.h"

#include "browser/BrowserMessages.h"
#include "browser/WordBrowserSession.h"
#include "shell/Shared.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::browser;
using namespace lexo::browser::testing;

namespace {

// The session works on the shared state; each test gives it a collection of its own.
struct SessionFixture : ::testing::Test {
    Collection c;
    shell::Shared& g = shell::shared();
    qint64 haus = 0, dach = 0, baum = 0;

    void SetUp() override {
        jet::Database& db = *c.db;
        haus = addEntry(db, "Haus");
        dach = addEntry(db, "Dach", haus);
        baum = addEntry(db, "Baum");
        for (int i = 0; i < 8; ++i)
            addEntry(db, QStringLiteral("Zaun%1").arg(i));
        g.gDB = std::move(c.db);
        g.gDBPath = c.path;
        g.gOpenDBCount = 0;
        g.gAllLetters = true;
        g.gFilterBuchstabe1.clear();
        g.gSortByDate = false;
    }
    void TearDown() override {
        g.gWordRS = {};
        g.gDB.reset();
    }
    ListRequest request(const QString& pageSize = "50", const QString& skip = {}) {
        ListRequest r;
        r.filter.pageSize = pageSize;
        r.skipText = skip;
        return r;
    }
};

std::vector<std::int32_t> idsOf(jet::Recordset& rs) {
    std::vector<std::int32_t> ids;
    if (rs.bof() && rs.eof())
        return ids;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        ids.push_back(rs.value(QString::fromLatin1(kListIdColumn)).toInt());
    return ids;
}

std::vector<std::int32_t> idsOf(const WordLines& lines) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < lines.size(); ++i)
        ids.push_back(lines.at(i).id);
    return ids;
}

TEST_F(SessionFixture, SelectionShowsTheEntryAndExpandsItsLine) {
    WordBrowserSession s(g);
    s.formInit(request());
    EXPECT_EQ(s.count(), 11);
    ASSERT_EQ(s.lines().at(1).text, "Haus   ->");
    const Selection sel = s.select(1);
    EXPECT_TRUE(sel.shown);
    EXPECT_EQ(sel.expansion, ExpansionResult::Inserted);
    EXPECT_EQ(g.gShownWortID, haus);
    EXPECT_EQ(s.entry().woerterbuch.Begriff, "Haus");
    EXPECT_EQ(s.lines().at(2).text, "--- Dach");
    EXPECT_TRUE(s.select(2).subEntry);
    EXPECT_EQ(g.gShownWortID1, haus);
}

TEST_F(SessionFixture, LookUpAndJumpStartThePageAtTheMainEntry) {
    WordBrowserSession s(g);
    s.formInit(request("3"));
    s.nextPage();
    ASSERT_TRUE(s.lookUpTerm("BAUM"));
    EXPECT_EQ(s.lines().at(0).text, "Baum");
    EXPECT_FALSE(s.lookUpTerm("Nichts"));
    ASSERT_TRUE(s.jumpTo(int(dach), request("3")));
    EXPECT_EQ(g.gWortID, haus);
    ASSERT_FALSE(s.lines().empty());
    EXPECT_EQ(s.lines().at(0).id, haus);
    // The jump's list (the main entry alone) becomes the shared word recordset, and paging
    // on from it stays on it.
    EXPECT_EQ(idsOf(g.gWordRS), std::vector<std::int32_t>{std::int32_t(haus)});
    EXPECT_FALSE(s.nextPage().nextEnabled);
    EXPECT_EQ(s.lines().at(0).id, haus);
}

TEST_F(SessionFixture, FailedReadLeavesNothingOfThePreviousEntry) {
    WordBrowserSession s(g);
    s.formInit(request());
    s.select(0);
    ASSERT_EQ(s.entry().woerterbuch.Begriff, "Baum");
    g.gDB->execute("PARAMETERS p Long; DELETE FROM Woerterbuch WHERE ID_Woerterbuch = p",
                   jet::Params{{"p", haus}});
    EXPECT_THROW(s.select(1), jet::JetError);
    EXPECT_EQ(s.entry().woerterbuch.ID_Woerterbuch, 0);
    EXPECT_TRUE(s.entry().woerterbuch.Begriff.isEmpty());
}

TEST_F(SessionFixture, SavedEntriesGetTheirLines) {
    WordBrowserSession s(g);
    s.formInit(request());
    s.insertSavedMainEntry("O''Neil", 99);
    EXPECT_EQ(s.lines().at(0).text, "O'Neil");
    EXPECT_EQ(s.lines().current(), 0);
    s.lines().setCurrent(2);
    s.rewriteEditedLine("Haus2");
    EXPECT_EQ(s.lines().at(2).text, "Haus2   ->");
}

// The shared word recordset is the list just built; moving it does not move the window's pages.
TEST_F(SessionFixture, ALetterClickMakesTheSharedWordRecordsetTheListedRows) {
    g.gAllLetters = false;
    g.gFilterBuchstabe1 = "Z";
    g.gFilterBuchstabe2 = g.gFilterBuchstabe3 = g.gFilterBuchstabe4 = g.gFilterBuchstabe5 =
        g.gFilterBuchstabe6 = " ";
    WordBrowserSession s(g);
    s.formInit(request());
    ASSERT_EQ(s.lines().size(), 8);
    // The list's rows carry the sub-entries too; the page shows only the main entries.
    std::vector<std::int32_t> listed{std::int32_t(dach)};
    for (std::int32_t id : idsOf(s.lines()))
        listed.push_back(id);
    EXPECT_EQ(idsOf(g.gWordRS), listed);

    s.formInit(request("3"));
    ASSERT_EQ(s.lines().at(0).text, "Zaun0");
    EXPECT_EQ(idsOf(g.gWordRS), listed);
    s.nextPage();
    ASSERT_EQ(s.lines().size(), 3);
    EXPECT_EQ(s.lines().at(0).text, "Zaun3");
    s.nextPage();
    s.nextPage();
    EXPECT_EQ(s.lines().at(0).text, "Zaun6");

    g.gAllLetters = true;
    s.reloadList();
    EXPECT_EQ(idsOf(g.gWordRS).size(), 11u);
}

TEST_F(SessionFixture, ReloadAfterADeleteCountsAgainAndPagesOnAfterTheShownLines) {
    WordBrowserSession s(g);
    s.formInit(request("3"));
    ASSERT_EQ(s.lines().size(), 3);
    ASSERT_EQ(s.lines().at(2).text, "Zaun0");
    s.lines().setCurrent(0);
    ASSERT_EQ(s.deleteCurrent(), shell::DeleteRefusal::None);
    s.removeCurrentLine();
    s.reloadList();
    EXPECT_EQ(s.count(), 10);
    EXPECT_EQ(s.lines().size(), 2);
    s.nextPage();
    ASSERT_FALSE(s.lines().empty());
    EXPECT_EQ(s.lines().at(0).text, "Zaun1");
}

TEST_F(SessionFixture, ReloadKeepsAnExpandedPageAndItsEditedLine) {
    WordBrowserSession s(g);
    s.formInit(request("2"));
    s.select(1); // Haus expanded: Baum, Haus ++, --- Dach
    ASSERT_EQ(s.lines().size(), 3);
    s.reloadList();
    s.rewriteEditedLine("Haus");
    EXPECT_EQ(s.lines().at(1).text, "Haus   ++");
    EXPECT_EQ(s.count(), 11);
    s.nextPage();
    ASSERT_FALSE(s.lines().empty());
    EXPECT_EQ(s.lines().at(0).text, "Zaun0");
}

TEST_F(SessionFixture, TheCurrentLineReadsItsOwnCollection) {
    Collection further;
    const qint64 weg = addEntry(*further.db, "Weg");
    jet::Database* second = further.db.get();
    g.gDBs[0] = std::move(further.db);
    WordBrowserSession s(g);
    s.formInit(request());
    EXPECT_EQ(&s.currentDatabase(), g.gDB.get());
    s.lines().insert(0, WordLine{"Weg", std::int32_t(weg), std::int32_t(weg), further.path.toUpper()});
    s.lines().setCurrent(0);
    EXPECT_EQ(&s.currentDatabase(), second);
    ASSERT_TRUE(s.select(0).shown);
    EXPECT_EQ(s.entry().woerterbuch.Begriff, "Weg");
    g.gDBs[0].reset();
}

// The skip box finds a term that only a further collection of the list holds, and answers for a
// term no collection holds without reading the list.
TEST_F(SessionFixture, LookUpReadsTheFurtherCollectionsOfTheList) {
    Collection further;
    addEntry(*further.db, "Weg");
    g.gDBs[0] = std::move(further.db);
    g.gOpenDBCount = 2;
    WordBrowserSession s(g);
    s.formInit(request("3"));
    EXPECT_EQ(s.count(), 12);
    EXPECT_TRUE(s.lookUpTerm("WEG"));
    EXPECT_FALSE(s.lookUpTerm("Pfad"));
    EXPECT_TRUE(s.lookUpTerm("zaun3"));
    ASSERT_FALSE(s.lines().empty());
    EXPECT_EQ(s.lines().at(0).text, "Zaun3");
    g.gOpenDBCount = 0;
    g.gWordRS = {};
    g.gDBs[0].reset();
}

TEST(BrowserMessagesTest, QuestionsFrameTheirTexts) {
    std::vector<shell::DialogTxtItem> items(100);
    items[79].Text = "Create";
    items[80].Text = "?";
    items[27].Text = "Delete ";
    items[28].Text = " ?";
    items[47].Text = "Last in";
    items[86].Text = ".";
    const shell::DialogTextList texts(items);
    EXPECT_EQ(creationQuestionText(texts, "Haus "), "Create 'Haus ' ?");
    EXPECT_EQ(deleteQuestionText(texts, "--- Dach"), "Delete --- Dach ?");
    EXPECT_EQ(lastEntryText(texts, "/d.lxd"), "Last in /d.lxd.");
}

} // namespace
