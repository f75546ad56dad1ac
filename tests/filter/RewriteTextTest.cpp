#include "filter/FilterError.h"
#include "filter/QueryRewriter.h"

#include <gtest/gtest.h>

using namespace lexo::filter;

namespace {

const QString kAllWords = QStringLiteral(
    "SELECT woerterbuch.*, woerterbuch.ID_Woerterbuch From woerterbuch ORDER BY woerterbuch.SortBegriff;");

const char* const kMembershipQualifiedAnd =
    " and  woerterbuch.id_woerterbuch1 in (Select distinct ID_Woerterbuch from FilterSelektion1 as FS)";
const char* const kMembershipPlainWhere =
    " WHERE  id_woerterbuch1 in (Select distinct ID_Woerterbuch from FilterSelektion1 as FS)";
const char* const kMembershipPlainAnd =
    " and id_woerterbuch1 in (Select distinct ID_Woerterbuch from FilterSelektion1 as FS)";

FilterState activeFilter() {
    FilterState s;
    s.setChecked(FilterCheck::Picture, true);
    return s;
}

FilterContext make(CallerWindow caller, FilterState state = {}) {
    FilterContext c;
    c.caller = caller;
    c.filter = std::move(state);
    return c;
}

struct TextCase {
    const char* name;
    QString input;
    FilterContext context;
    QString expected;
};

std::vector<TextCase> textCases() {
    std::vector<TextCase> cases;

    cases.push_back({"NoFilterKeepsOrderAfterOneBlank", kAllWords, make(CallerWindow::Other),
                     "SELECT WOERTERBUCH.*, WOERTERBUCH.ID_WOERTERBUCH FROM WOERTERBUCH  ORDER BY "
                     "WOERTERBUCH.SORTBEGRIFF;"});

    cases.push_back({"PrintWithoutOrderGetsSortKeyOrder", "select * from woerterbuch;\r\n",
                     make(CallerWindow::Print), "SELECT * FROM WOERTERBUCH order by Sortbegriff;"});

    cases.push_back({"OtherWindowWithoutOrderEndsInOneBlank", "select * from woerterbuch;\r\n",
                     make(CallerWindow::Other), "SELECT * FROM WOERTERBUCH "});

    cases.push_back({"LiteralsKeepTheirCaseAndKeywords",
                     "select * from woerterbuch where begriff = 'Haus order by x' order by sortbegriff",
                     make(CallerWindow::Other),
                     "SELECT * FROM WOERTERBUCH WHERE BEGRIFF = 'Haus order by x'  ORDER BY SORTBEGRIFF"});

    {
        FilterContext c = make(CallerWindow::Woerter, activeFilter());
        cases.push_back(
            {"ParametersGoInFrontAndTheirSemicolonIsNoEnd",
             "PARAMETERS lWortID Long;\r\nSELECT * From Woerterbuch Where id_woerterbuch1 = [lWortID];\r\n",
             c,
             QString(
                 "PARAMETERS LWORTID LONG;\r\nSELECT * FROM WOERTERBUCH WHERE ID_WOERTERBUCH1 = [lWortID]") +
                 kMembershipPlainAnd + " "});
    }

    {
        FilterContext c = make(CallerWindow::Other);
        c.furtherCollections = {"/data/Zweite.lxd", "/data/O'Brien.lxd"};
        cases.push_back({"UnionMemberPerFurtherCollectionWithEscapedPath",
                         "SELECT * FROM Woerterbuch WHERE Ebene = 1 ORDER BY SortBegriff;\r\n", c,
                         "SELECT * FROM WOERTERBUCH WHERE EBENE = 1 "
                         " UNION SELECT * FROM WOERTERBUCH  IN '/data/Zweite.lxd' WHERE EBENE = 1 "
                         " UNION SELECT * FROM WOERTERBUCH  IN '/data/O''Brien.lxd' WHERE EBENE = 1 "
                         " ORDER BY SORTBEGRIFF;\r\n"});
    }

    {
        FilterContext c = make(CallerWindow::Woerter, activeFilter());
        c.skipText = "a*b?#[c'";
        c.letters.allLetters = false;
        c.letters.letter = "A";
        c.letters.equivalents = {QString(QChar(0xC4)), " ", " ", " ", " "};
        cases.push_back({"BrowserSkipTextLetterGroupAndFilter", kAllWords, c,
                         QString("SELECT WOERTERBUCH.*, WOERTERBUCH.ID_WOERTERBUCH FROM WOERTERBUCH "
                                 " WHERE woerterbuch.SortBegriff like 'a[*]b[?][#][[]c''*'"
                                 " and (SortBegriff like 'A*' or SortBegriff like '") +
                             QChar(0xC4) + "*' or ebene = 2)" + kMembershipQualifiedAnd +
                             " ORDER BY WOERTERBUCH.SORTBEGRIFF;"});
    }

    {
        FilterContext c = make(CallerWindow::Statist);
        c.letters.allLetters = false;
        c.letters.letter = "B";
        cases.push_back({"StatisticsLetterWithoutSubEntries", "select * from woerterbuch", c,
                         "SELECT * FROM WOERTERBUCH WHERE (SortBegriff like 'B*') "});
    }

    {
        FilterState s;
        s.includeSubEntries = false;
        cases.push_back({"StandardReportsMainEntriesOnly", "select * from woerterbuch",
                         make(CallerWindow::StandardReports, s),
                         "SELECT * FROM WOERTERBUCH WHERE woerterbuch.ebene = 1 order by Sortbegriff;"});
    }

    {
        FilterContext c = make(CallerWindow::WordTrainer, activeFilter());
        c.trainer = TrainerChoice::NeverRight;
        cases.push_back(
            {"TrainerMembershipThenChoice", "select * from exportview2", c,
             QString("SELECT * FROM EXPORTVIEW2") + kMembershipPlainWhere +
                 " and exists (select * from Vokabeltraining where Woerterbuch.Begriff = "
                 "Vokabeltraining.Begriff"
                 " and Wortbedeutung.Wortbedeutung = Vokabeltraining.Wortbedeutung and Richtig = 0)  "});
    }

    {
        FilterState s;
        s.attributes = {"Nomen", "O'Neil"};
        s.setChecked(FilterCheck::Picture, true);
        s.fromDate = "5.3.2021";
        s.toDate = "07.03.21";
        cases.push_back({"DialogListsChecksAndDates",
                         "SELECT distinct woerterbuch.id_woerterbuch from exportview1",
                         make(CallerWindow::Filter, s),
                         "SELECT DISTINCT WOERTERBUCH.ID_WOERTERBUCH FROM EXPORTVIEW1"
                         " WHERE kategorie in ('Nomen','O''Neil')"
                         " and  ( exists (Select ID_Woerterbuch from Woerterbuch as Q3 WHERE bild is not "
                         "null and bild <> ''"
                         " and Q3.id_woerterbuch = woerterbuch.id_woerterbuch))"
                         " and (DateValue([datetimestamp]) >= DateValue('2021-03-05')"
                         " and DateValue([datetimestamp]) <= DateValue('2021-03-07')) "});
    }

    {
        FilterState s;
        s.level = ListLevel::Meaning;
        s.subjects = {"Recht"};
        s.setChecked(FilterCheck::NoSound, true);
        cases.push_back({"DialogMeaningLevelSingleBlankAndForm",
                         "SELECT distinct woerterbuch.id_woerterbuch from exportview2",
                         make(CallerWindow::Filter, s),
                         "SELECT DISTINCT WOERTERBUCH.ID_WOERTERBUCH FROM EXPORTVIEW2"
                         " WHERE exportview2.wsachgebiet.sachgebiet in ('Recht')"
                         " and ( not exists (Select ID_Woerterbuch from Woerterbuch as Q2 WHERE klang is not "
                         "null and klang <> ''"
                         " and Q2.id_woerterbuch = woerterbuch.id_woerterbuch)) "});
    }

    {
        FilterContext c = make(CallerWindow::Woerter, activeFilter());
        cases.push_back({"OrConditionIsGroupedBeforeTheFilter",
                         "select * from woerterbuch where ebene = 1 or prioritaet = 2", c,
                         QString("SELECT * FROM WOERTERBUCH WHERE (EBENE = 1 OR PRIORITAET = 2)") +
                             kMembershipPlainAnd + " "});
    }

    {
        FilterContext c = make(CallerWindow::Woerter);
        c.letters.allLetters = false;
        c.letters.letter = "C";
        c.furtherCollections = {"/d/b.lxd"};
        cases.push_back(
            {"SubqueryInSelectListDoesNotDecideTheSplit",
             "select (select count(*) from url where url.id_woerterbuch = 1) as n from woerterbuch", c,
             "SELECT (SELECT COUNT(*) FROM URL WHERE URL.ID_WOERTERBUCH = 1) AS N FROM WOERTERBUCH"
             " WHERE (SortBegriff like 'C*' or ebene = 2)"
             " UNION SELECT (SELECT COUNT(*) FROM URL WHERE URL.ID_WOERTERBUCH = 1) AS N FROM WOERTERBUCH"
             " IN '/d/b.lxd' WHERE (SortBegriff like 'C*' or ebene = 2) "});
    }

    {
        FilterContext c = make(CallerWindow::Woerter, activeFilter());
        c.furtherCollections = {"/d/b.lxd"};
        cases.push_back(
            {"EachMemberTestsItsOwnSelection", "select * from woerterbuch", c,
             QString("SELECT * FROM WOERTERBUCH") + kMembershipPlainWhere +
                 " UNION SELECT * FROM WOERTERBUCH IN '/d/b.lxd' WHERE  id_woerterbuch1 in (Select distinct"
                 " ID_Woerterbuch from FilterSelektion1 as FS IN '/d/b.lxd') "});
    }
    return cases;
}

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class RewriteText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RewriteText, GivesTheStatement) {
    const TextCase& c = GetParam();
    EXPECT_EQ(rewriteQuery(c.input, c.context).statement, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewriteText, ::testing::ValuesIn(textCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RewriteTextTest, MainSelectHasNoUnionOrderOrParameters) {
    FilterContext c = make(CallerWindow::Other);
    c.furtherCollections = {"/d/b.lxd"};
    const auto r = rewriteQuery(
        "PARAMETERS x Long; select * from woerterbuch where id_woerterbuch = [x] order by begriff;", c);
    EXPECT_EQ(r.mainSelect, "SELECT * FROM WOERTERBUCH WHERE ID_WOERTERBUCH = [x] ");
}

TEST(RewriteTextTest, CriteriaOfAFurtherCollectionReadThatFile) {
    FilterState s;
    s.setChecked(FilterCheck::Attachment, true);
    EXPECT_EQ(rewriteSelectForFile("SELECT distinct woerterbuch.id_woerterbuch from AllWordsOrderByBegriff",
                                   make(CallerWindow::Filter, s), "/d/b.lxd"),
              "SELECT DISTINCT WOERTERBUCH.ID_WOERTERBUCH FROM ALLWORDSORDERBYBEGRIFF IN '/d/b.lxd'"
              " WHERE ( exists (Select ID_Woerterbuch from Attachment IN '/d/b.lxd' WHERE "
              "woerterbuch.id_woerterbuch"
              " = attachment.id_woerterbuch))");
}

TEST(RewriteTextTest, FailuresGiveTheEmptyTextAndOneLogLine) {
    struct Failing {
        QString sql;
        FilterState state;
    };
    FilterState badDate;
    badDate.fromDate = "31.02.2020";
    badDate.toDate = "01.03.2020";
    const Failing failing[] = {{"delete from woerterbuch", {}}, {"select * from woerterbuch", badDate}};
    for (const Failing& f : failing) {
        QStringList log;
        const QString out = ApplyFilterToSQL(f.sql, make(CallerWindow::Filter, f.state),
                                             [&](const QString& source, const QString&) { log << source; });
        EXPECT_TRUE(out.isEmpty()) << f.sql.toStdString();
        EXPECT_EQ(log, QStringList{"Module1"});
    }
}

TEST(RewriteTextTest, NoFilterClauseWithoutActiveFilterOrLetter) {
    FilterContext c = make(CallerWindow::Eintrag);
    c.letters.allLetters = false; // the editor gets no letter clause
    c.letters.letter = "A";
    EXPECT_EQ(rewriteQuery("select * from woerterbuch", c).statement, "SELECT * FROM WOERTERBUCH ");
}

} // namespace

TEST(RewriteTextTest, AUnionIsTakenApartIntoItsSelectsFilesAndOrder) {
    FilterContext context;
    context.caller = CallerWindow::StandardReports;
    context.furtherCollections = {"/data/Bob's UNION WHERE/a.lxd", "/data/b.lxd"};
    const QString statement =
        rewriteQuery("PARAMETERS pX Long; SELECT Begriff FROM Woerterbuch WHERE Begriff = 'x UNION y'",
                     context)
            .statement;
    const std::optional<UnionMembers> u = splitUnion(statement);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->parameters.trimmed(), "PARAMETERS PX LONG;");
    ASSERT_EQ(u->selects.size(), 3);
    EXPECT_EQ(u->selects[0], "SELECT BEGRIFF FROM WOERTERBUCH WHERE BEGRIFF = 'x UNION y'");
    EXPECT_EQ(u->files, QStringList({"/data/Bob's UNION WHERE/a.lxd", "/data/b.lxd"}));
    EXPECT_EQ(u->orderBy, "order by Sortbegriff");
    EXPECT_FALSE(splitUnion("SELECT Begriff FROM Woerterbuch WHERE Begriff = 'a UNION b'"));
}

TEST(RewriteTextTest, AConditionJoinsTheSelectsOwnWhere) {
    struct Case {
        const char* select;
        const char* expected;
    };
    for (const Case& c : {
             Case{"SELECT A FROM T", "SELECT A FROM T WHERE K > 1"},
             Case{"SELECT A FROM T IN 'c:\\where.lxd' WHERE A = 1 OR B = 'WHERE'",
                  "SELECT A FROM T IN 'c:\\where.lxd' WHERE (K > 1) AND (A = 1 OR B = 'WHERE')"},
             Case{"SELECT A FROM T GROUP BY A", "SELECT A FROM T WHERE K > 1 GROUP BY A"},
             Case{"SELECT A FROM T WHERE A IN (SELECT B FROM U WHERE C) GROUP BY A HAVING Count(*) > 1",
                  "SELECT A FROM T WHERE (K > 1) AND (A IN (SELECT B FROM U WHERE C)) GROUP BY A HAVING "
                  "Count(*) > 1"},
         })
        EXPECT_EQ(withCondition(c.select, "K > 1"), c.expected) << c.select;
}
