#include "BrowserFixture.h"

#include "browser/LetterEquivalents.h"
#include "browser/SubEntryExpansion.h"
#include "browser/WordLine.h"
#include "browser/WordListPaging.h"
#include "browser/WordListSource.h"
#include "database/schema/StandardRows.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::browser;
using namespace lexo::browser::testing;

namespace {

struct LineCase {
    SubEntries sub;
    InWork work;
    const char* text;
};

class LineForms : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineForms, BuildsTheFourFormsAndReadsTheirMarkers) {
    const LineCase& c = GetParam();
    const QString text = mainEntryLineText("Haus", c.sub, c.work);
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    EXPECT_EQ(isExpandableLine(text), c.sub == SubEntries::Some);
    EXPECT_FALSE(isSubEntryLine(text));
    if (c.sub == SubEntries::Some) {
        const QString expanded = expandedLineText(text);
        EXPECT_TRUE(isExpandedLine(expanded));
        EXPECT_FALSE(isExpandableLine(expanded));
        EXPECT_EQ(editedLineText(expanded, "Hau''s"),
                  c.work == InWork::Yes ? "_IN PROCESS_ Hau's   ++" : "Hau's   ++");
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, LineForms,
                         ::testing::Values(LineCase{SubEntries::None, InWork::No, "Haus"},
                                           LineCase{SubEntries::None, InWork::Yes, "_IN PROCESS_ Haus"},
                                           LineCase{SubEntries::Some, InWork::No, "Haus   ->"},
                                           LineCase{SubEntries::Some, InWork::Yes,
                                                    "_IN PROCESS_ Haus   ->"}));

TEST(WordLineMarkers, SubEntryLinesAndEditedSubEntryKeepTheirPrefix) {
    EXPECT_EQ(subEntryLineText("Dach", SubEntries::None), "--- Dach");
    EXPECT_EQ(subEntryLineText("Dach", SubEntries::Some), "Dach   ->");
    EXPECT_TRUE(isSubEntryLine("--- Dach"));
    EXPECT_EQ(editedLineText("--- Dach", "Dächer"), "--- Dächer");
    EXPECT_TRUE(isExpandedLine("HAUS   ++"));
    EXPECT_EQ(idText(42), " 42");
    EXPECT_EQ(leadingNumber(" 50 rows"), 50);
    EXPECT_EQ(leadingNumber("---"), 0);
}

// A collection of n main entries t000..; every tenth has one sub-entry.
void fillNumbered(jet::Database& db, int n) {
    jet::Transaction t(db);
    for (int i = 0; i < n; ++i) {
        const qint64 id = addEntry(db, QStringLiteral("t%1").arg(i, 3, 10, QLatin1Char('0')));
        if (i % 10 == 0)
            addEntry(db, QStringLiteral("t%1 sub").arg(i, 3, 10, QLatin1Char('0')), id);
    }
    t.commit();
}

struct Pages {
    WordLines lines;
    WordListPaging paging;
    jet::Recordset rs;
    PageButtons buttons;
};

TEST(WordListPagingTest, PagesOfFiftyForwardAndBack) {
    Collection c;
    fillNumbered(*c.db, 120);
    Pages p;
    p.rs = openWordList(*c.db, WordListOrder::ByTerm, {}).rows;
    p.paging.reset("50");
    EXPECT_EQ(p.paging.pageRows(), 51);
    p.buttons = p.paging.buildPage(p.rs, {}, "---", p.lines);
    ASSERT_EQ(p.lines.size(), 50);
    EXPECT_EQ(p.lines.at(0).text, "t000   ->");
    EXPECT_EQ(p.lines.at(49).text, "t049");
    EXPECT_FALSE(p.buttons.previousEnabled);
    EXPECT_TRUE(p.buttons.nextEnabled);
    EXPECT_EQ(p.paging.rangeText("Range"), "Range\r\n 1 - 50");

    ASSERT_TRUE(p.paging.prepareNextPage(p.rs, p.lines));
    p.buttons = p.paging.buildPage(p.rs, {}, "---", p.lines);
    EXPECT_EQ(p.lines.at(0).text, "t050   ->");
    EXPECT_EQ(p.paging.rangeText("Range"), "Range\r\n 51 - 100");
    EXPECT_TRUE(p.buttons.previousEnabled);

    ASSERT_TRUE(p.paging.prepareNextPage(p.rs, p.lines));
    p.buttons = p.paging.buildPage(p.rs, {}, "---", p.lines);
    EXPECT_EQ(p.lines.size(), 20);
    EXPECT_FALSE(p.buttons.nextEnabled);

    ASSERT_TRUE(p.paging.preparePreviousPage());
    p.buttons = p.paging.buildPage(p.rs, {}, "---", p.lines);
    EXPECT_EQ(p.lines.at(0).text, "t050   ->");
    ASSERT_TRUE(p.paging.preparePreviousPage());
    p.buttons = p.paging.buildPage(p.rs, {}, "---", p.lines);
    EXPECT_EQ(p.lines.at(0).text, "t000   ->");
    EXPECT_FALSE(p.buttons.previousEnabled);
    EXPECT_FALSE(p.paging.preparePreviousPage());
}

struct StartCase {
    const char* setting;
    int firstListed; // index of the first term, -1 for an empty page
    bool next;
};

class StartSetting : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartSetting, CountsFromTheEnd) {
    static Collection c;
    static bool filled = false;
    if (!filled) {
        jet::Transaction t(*c.db);
        for (int i = 0; i < 500; ++i)
            addEntry(*c.db, QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0')));
        t.commit();
        filled = true;
    }
    Pages p;
    p.rs = openWordList(*c.db, WordListOrder::ByTerm, {}).rows;
    p.paging.reset("50");
    p.buttons = p.paging.buildPage(p.rs, {}, GetParam().setting, p.lines);
    if (GetParam().firstListed < 0)
        EXPECT_TRUE(p.lines.empty());
    else
        EXPECT_EQ(p.lines.at(0).text,
                  QStringLiteral("w%1").arg(GetParam().firstListed, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(p.buttons.nextEnabled, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Settings, StartSetting,
                         ::testing::Values(StartCase{"20", 480, false}, StartCase{"1000", 0, true},
                                           StartCase{"---", 0, true}, StartCase{"0", -1, false}));

TEST(WordListLetters, EquivalentsFromTheTableAdmitAccentedInitials) {
    Collection c;
    {
        jet::Transaction t(*c.db);
        for (const char* term : {"Esel", "Éclair", "ëx", "Affe", "Zebra"})
            addEntry(*c.db, QString::fromUtf8(term));
        database::GenerateBuchstabenFilter(*c.db);
        t.commit();
    }
    const std::array<QString, 5> none{"x", "x", "x", "x", "x"};
    const std::array<QString, 5> e = letterEquivalents(*c.db, "e", none);
    EXPECT_EQ(QStringList(e.begin(), e.end()), QStringList({"È", "É", "Ê", "Ë", " "}));
    EXPECT_EQ(letterEquivalents(*c.db, "?", none), none);

    filter::FilterContext context;
    context.letters.allLetters = false;
    context.letters.letter = "E";
    context.letters.equivalents = e;
    LetterSet letters{"E", e};
    Pages p;
    p.rs = openWordList(*c.db, WordListOrder::ByTerm, context).rows;
    p.paging.reset("50");
    p.paging.buildPage(p.rs, letters, "---", p.lines);
    QStringList shown;
    for (int i = 0; i < p.lines.size(); ++i)
        shown << p.lines.at(i).text;
    EXPECT_EQ(shown, QStringList({"Éclair", "Esel", "ëx"}));
}

TEST(WordListSkip, SkipTextRestrictsToPrefixWithWildcardsTakenLiterally) {
    Collection c;
    {
        jet::Transaction t(*c.db);
        for (const char* term : {"Haus", "Hausboot", "Hase", "h*x", "haut"})
            addEntry(*c.db, term);
        t.commit();
    }
    const std::vector<std::pair<QString, QStringList>> cases{{"Haus", {"Haus", "Hausboot"}},
                                                             {"HA", {"Hase", "Haus", "Hausboot", "haut"}},
                                                             {"h*", {"h*x"}},
                                                             {"q", {}}};
    for (const auto& [skip, expected] : cases) {
        filter::FilterContext context;
        context.skipText = skip;
        Pages p;
        p.rs = openWordList(*c.db, WordListOrder::ByTerm, context).rows;
        p.paging.reset("50");
        QStringList shown;
        if (!p.rs.eof())
            p.paging.buildPage(p.rs, {}, "---", p.lines);
        for (int i = 0; i < p.lines.size(); ++i)
            shown << p.lines.at(i).text;
        EXPECT_EQ(shown, expected) << skip.toStdString();
    }
}

TEST(SubEntryExpansionTest, InsertsByPriorityAndRepairsAStaleFlag) {
    Collection c;
    jet::Database& db = *c.db;
    const qint64 haus = addEntry(db, "Haus");
    const qint64 a = addEntry(db, "A", haus, {{"Prioritaet", 2}});
    const qint64 b = addEntry(db, "B", haus, {{"Prioritaet", 1}});
    const qint64 leer = addEntry(db, "Leer", 0, {{"Unterbegriff", -1}});

    WordLines lines;
    lines.append({"Haus   ->", int(haus), int(haus), "DICT.LXD"});
    lines.append({"Leer   ->", int(leer), int(leer), "DICT.LXD"});
    lines.setCurrent(0);
    EXPECT_EQ(expandSubEntries(db, lines, 0), ExpansionResult::Inserted);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0).text, "Haus   ++");
    EXPECT_EQ(lines.at(1).text, "--- B");
    EXPECT_EQ(lines.at(1).id, b);
    EXPECT_EQ(lines.at(1).mainId, haus);
    EXPECT_EQ(lines.at(2).text, "--- A");
    EXPECT_EQ(lines.at(2).id, a);
    EXPECT_EQ(lines.current(), 0);
    EXPECT_EQ(expandSubEntries(db, lines, 0), ExpansionResult::NotExpandable);

    EXPECT_EQ(expandSubEntries(db, lines, 3), ExpansionResult::FlagRepaired);
    EXPECT_EQ(lines.at(3).text, "Leer   ++");
    EXPECT_EQ(db.scalar("PARAMETERS p Long; SELECT Unterbegriff FROM Woerterbuch WHERE ID_Woerterbuch = p",
                        jet::Params{{"p", leer}})
                  .toInt(),
              0);
}

} // namespace

namespace {

TEST(SubEntryExpansionTest, LeavesAStaleFlagAloneInAReadOnlyFile) {
    Collection c;
    const qint64 leer = addEntry(*c.db, "Leer", 0, {{"Unterbegriff", -1}});
    c.db.reset();
    c.db = jet::Database::open(c.path, jet::OpenMode::ReadOnly);
    WordLines lines;
    lines.append({"Leer   ->", int(leer), int(leer), "DICT.LXD"});
    EXPECT_EQ(expandSubEntries(*c.db, lines, 0), ExpansionResult::FlagStale);
    EXPECT_EQ(lines.at(0).text, "Leer   ++");
}

TEST(WordListPagingTest, PagesBeyondFiveHundredComeBackOneByOne) {
    Collection c;
    {
        jet::Transaction t(*c.db);
        for (int i = 0; i < 520; ++i)
            addEntry(*c.db, QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0')));
        t.commit();
    }
    Pages p;
    p.rs = openWordList(*c.db, WordListOrder::ByTerm, {}).rows;
    p.paging.reset("1");
    p.paging.buildPage(p.rs, {}, "---", p.lines);
    for (int page = 2; page <= 510; ++page) {
        ASSERT_TRUE(p.paging.prepareNextPage(p.rs, p.lines));
        p.paging.buildPage(p.rs, {}, "---", p.lines);
    }
    EXPECT_EQ(p.lines.at(0).text, "p509");
    ASSERT_TRUE(p.paging.preparePreviousPage());
    p.paging.buildPage(p.rs, {}, "---", p.lines);
    EXPECT_EQ(p.lines.at(0).text, "p508");
    EXPECT_EQ(p.paging.rangeText("R"), "R\r\n 509 - 509");
}

} // namespace
