#include "ReportsFixture.h"

#include "reports/LetterStatistics.h"

#include "filter/QueryRewriter.h"

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::reports;
using namespace lexo::reports::testing;

namespace {

QString text(int i) {
    return QStringLiteral("<%1>").arg(i);
}

const QString kIndent(10, u' ');

} // namespace

TEST(LetterStatistics, TheTextListsCountsCriteriaLetterAndDates) {
    StatisticFilter f;
    f.attributes = "'noun'";
    f.subjects = "<35>";
    f.allLetters = false;
    f.letter = "B";
    f.state.setChecked(filter::FilterCheck::Sound, true);
    f.state.setChecked(filter::FilterCheck::NoCrossReference, true);
    f.state.fromDate = "01.01.2026";
    const QStringList lines = statisticLines(text, {7, 3, 5}, f);
    EXPECT_EQ(lines[1], QString(50, u' ') + "<1> - <211>");
    EXPECT_EQ(lines[4], kIndent + "<212> 7");
    const int criteria = int(lines.indexOf(kIndent + "<215>"));
    ASSERT_GT(criteria, 0);
    EXPECT_EQ(lines.mid(criteria + 1, 5),
              QStringList({kIndent + "<253>", kIndent + "<634>", kIndent + "<216>'noun'' ",
                           kIndent + "<217><35>' ", kIndent + "<220>B' "}));
    EXPECT_TRUE(lines.contains(kIndent + "<218>  3"));
    EXPECT_TRUE(lines.contains(kIndent + "<218>  5"));
    EXPECT_EQ(lines.count(kIndent + "<220>B' "), 2);
    // Only both dates make the date line.
    EXPECT_FALSE(lines.last().contains("<712>"));
    f.state.toDate = "31.12.2026";
    f.allLetters = true;
    const QStringList all = statisticLines(text, {}, f);
    EXPECT_EQ(all.last(), kIndent + "<712> 01.01.2026 - 31.12.2026");
    EXPECT_EQ(all.filter("<220>").size(), 0);
    EXPECT_TRUE(all.contains(kIndent + "<218>  0"));
}

TEST(LetterStatistics, CountsFollowTheLetterAndTheLevel) {
    Collection c;
    const qint64 a = addEntry(*c.db, "Apfel");
    addEntry(*c.db, "Baum");
    addEntry(*c.db, "Birne");
    addRow(*c.db, "Woerterbuch",
           {{"Begriff", "Apfelbaum"},
            {"SortBegriff", "apfelbaum"},
            {"Ebene", 2},
            {"ID_Woerterbuch1", a},
            {"DatabaseName", "DICT.LXD"}});
    auto count = [&](const QString& query, const QString& letter) {
        filter::FilterContext context;
        context.caller = filter::CallerWindow::Statist;
        context.letters.letter = letter;
        for (QString& e : context.letters.equivalents)
            e = " ";
        context.letters.allLetters = letter.isEmpty();
        return countRows(*c.db, filter::rewriteQuery(c.db->queryDefText(query), context).statement);
    };
    EXPECT_EQ(count("AllWordsErsteEbene", ""), 3);
    EXPECT_EQ(count("AllWordsOrderByBegriff", ""), 4);
    EXPECT_EQ(count("AllWordsErsteEbene", "b"), 2);
    EXPECT_EQ(count("AllWordsOrderByBegriff", "a"), 2);
    EXPECT_EQ(count("AllWordsErsteEbene", "z"), 0);
}

TEST(LetterStatistics, ThePrintedPageHasTitleLinesAndFooter) {
    const report::LaidOutPage page = statisticPage("Lexomant - Statistik", {"one", "two"}, "27.12.2026");
    ASSERT_GE(page.items.size(), 6u);
    EXPECT_EQ(page.items[0].text, "Lexomant - Statistik");
    EXPECT_TRUE(page.items[0].font.bold);
    EXPECT_EQ(page.items[1].text, QString(95, u'_'));
    EXPECT_EQ(page.items.back().text, "27.12.2026");
    EXPECT_EQ(page.items[page.items.size() - 2].rect.top(), page.height - 1500);
    EXPECT_GT(page.items.back().rect.left(),
              page.items[page.items.size() - 2].rect.left()); // column 10 after 5
}
