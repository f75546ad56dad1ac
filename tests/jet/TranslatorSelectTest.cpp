#include "TranslatorFixtureTest.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>

using namespace lexo::jet;
using lexo::jet::testing::TranslatorFixture;

namespace {

// Saved queries as the collection's catalogue stores them.
void addCatalogue(TranslatorFixture& f) {
    f.queries["allwordsorderbybegriff"] =
        "SELECT woerterbuch.*, woerterbuch.ID_Woerterbuch From woerterbuch ORDER BY woerterbuch.SortBegriff;";
    f.queries["exportview1"] =
        "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff, "
        "Woerterbuch.SortBegriff, Woerterbuch.Ebene, Woerterbuch.Prioritaet, Woerterbuch.Aussprache, "
        "Woerterbuch.Bemerkung, "
        "Woerterbuch.Bild, Woerterbuch.Klang, Woerterbuch.Unterbegriff, Woerterbuch.DatabaseName, "
        "Woerterbuch.DateTimeStamp, "
        "Woerterbuch.DateTimeStampLastChange, Wortbedeutung.Wortbedeutung, Wortbedeutung.ID_Wortbedeutung, "
        "WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung, WKategorie.Kategorie, "
        "relWoertWKat.KategorieWert, "
        "WKategorie.Abkuerzung AS AbkObjKat, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung AS AbkObjSach"
        " FROM WSachgebiet RIGHT JOIN ((((Woerterbuch LEFT JOIN relWoertSachgebiet ON "
        "Woerterbuch.ID_Woerterbuch = "
        "relWoertSachgebiet.ID_Woerterbuch) LEFT JOIN (WKategorie RIGHT JOIN relWoertWKat ON "
        "WKategorie.ID_WKategorie = "
        "relWoertWKat.ID_WKategorie) ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch) LEFT JOIN "
        "Wortbedeutung "
        "ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch) LEFT JOIN WortBedBsp ON "
        "Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet = "
        "relWoertSachgebiet.ID_WSachgebiet;";
    f.queries["exportview2"] =
        "SELECT DISTINCTROW ExportView1.ID_Woerterbuch, ExportView1.ID_Woerterbuch1, ExportView1.Begriff, "
        "ExportView1.SortBegriff, ExportView1.Ebene, ExportView1.Aussprache, ExportView1.Bemerkung, "
        "ExportView1.DatabaseName, ExportView1.Wortbedeutung, ExportView1.Beispiel, "
        "ExportView1.Beispieluebersetzung, "
        "ExportView1.Kategorie, ExportView1.AbkObjKat, ExportView1.Sachgebiet, ExportView1.AbkObjSach, "
        "WKategorie.Kategorie, WKategorie.Abkuerzung, WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"
        " FROM WKategorie RIGHT JOIN (WSachgebiet RIGHT JOIN ((ExportView1 LEFT JOIN relWortbedWKat ON "
        "ExportView1.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) LEFT JOIN relWortbedSachgebiet ON "
        "ExportView1.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet "
        "= "
        "relWortbedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
        " ORDER BY ExportView1.SortBegriff;";
    f.queries["exportindbviewalleinformationen"] =
        "SELECT DISTINCTROW ExportView1.ID_Woerterbuch, ExportView1.ID_Woerterbuch1, ExportView1.Prioritaet, "
        "ExportView1.Ebene, ExportView1.Begriff, ExportView1.SortBegriff, ExportView1.Aussprache, "
        "ExportView1.Bild, "
        "ExportView1.Klang, ExportView1.Bemerkung, ExportView1.Unterbegriff, "
        "ExportView1.DateTimeStampLastChange, "
        "ExportView1.DateTimeStamp, ExportView1.DatabaseName, ExportView1.ID_Wortbedeutung, "
        "ExportView1.Wortbedeutung, "
        "ExportView1.Beispiel, ExportView1.Beispieluebersetzung, ExportView1.Kategorie, "
        "ExportView1.KategorieWert, "
        "ExportView1.AbkObjKat, ExportView1.Sachgebiet, ExportView1.AbkObjSach, WKategorie.Kategorie, "
        "relWortbedWKat.KategorieWert, WKategorie.Abkuerzung, WSachgebiet.Sachgebiet, "
        "WSachgebiet.Abkuerzung, "
        "WKategorie.ID_WKategorie"
        " FROM WKategorie RIGHT JOIN (WSachgebiet RIGHT JOIN ((ExportView1 LEFT JOIN relWortbedWKat ON "
        "ExportView1.ID_Wortbedeutung = relWortbedWKat.ID_Wortbedeutung) LEFT JOIN relWortbedSachgebiet ON "
        "ExportView1.ID_Wortbedeutung = relWortbedSachgebiet.ID_Wortbedeutung) ON WSachgebiet.ID_Sachgebiet "
        "= "
        "relWortbedSachgebiet.ID_Sachgebiet) ON WKategorie.ID_WKategorie = relWortbedWKat.ID_WKategorie"
        " ORDER BY ExportView1.SortBegriff;";
    f.queries["queryquerverweise"] =
        "SELECT * FROM Woerterbuch, Querverweis where Woerterbuch.ID_Woerterbuch=Querverweis.ID_Woerterbuch;";
    f.queries["cyclea"] = "SELECT * FROM CycleB;";
    f.queries["cycleb"] = "SELECT * FROM cyclea;";
}

struct QueryCase {
    const char* name;
    const char* jet;
    QVariantMap params;
    std::vector<QString> rows;
    QStringList columns; // checked when not empty
    int rowCount = -1;   // checked when the rows are not given
};

class TranslatorQueryTest : public ::testing::TestWithParam<QueryCase> {};

#define LETTERS                                                                                              \
    "PARAMETERS sBuchstabe Text, sBuchstabe1 Text;"                                                          \
    " SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.Begriff FROM Woerterbuch"                   \
    " WHERE ((Woerterbuch.SortBegriff Like [sBuchstabe] & '*' Or Woerterbuch.SortBegriff Like "              \
    "[sBuchstabe1] & '*'))"                                                                                  \
    " ORDER BY Woerterbuch.SortBegriff;"

const QueryCase kQueryCases[] = {
    {"StarInTableOrder",
     "SELECT * From WKategorie ORDER BY Kategorie;",
     {},
     {"1|Nomen|N", "2|Obst|O"},
     {"ID_WKategorie", "Kategorie", "Abkuerzung"}},
    {"RepeatedFieldIsQualifiedTwice",
     "SELECT woerterbuch.ID_Woerterbuch1, woerterbuch.ID_Woerterbuch, woerterbuch.ID_Woerterbuch From "
     "woerterbuch"
     " WHERE Ebene = 2",
     {},
     {"1|2|2"},
     {"ID_Woerterbuch1", "woerterbuch.ID_Woerterbuch", "woerterbuch.ID_Woerterbuch"}},
    {"DeclaredParameterCaseInsensitive",
     "PARAMETERS lWortID Long; SELECT Begriff From woerterbuch WHERE ID_Woerterbuch = LWortID;",
     {{"lwortid", 3}},
     {"Birne"},
     {"Begriff"}},
    {"BracketedOwnColumnIsNoParameter",
     "PARAMETERS lWordID Long; SELECT Woerterbuch.Begriff From Woerterbuch"
     " Where ((Woerterbuch.ID_Woerterbuch <> [ID_Woerterbuch1]) And (Woerterbuch.ID_Woerterbuch1 = "
     "[lwordid]))"
     " ORDER BY Woerterbuch.Prioritaet, Woerterbuch.SortBegriff;",
     {{"lWordID", 1}},
     {"Apfelbaum"},
     {}},
    {"UndeclaredBracketedParameter",
     "SELECT Wortbedeutung.Wortbedeutung FROM Wortbedeutung WHERE "
     "(((Wortbedeutung.ID_Woerterbuch)=[lWortID]))"
     " ORDER BY Wortbedeutung",
     {{"LWORTID", 1}},
     {"apple", "pome"},
     {}},
    {"LetterFamilyLike",
     LETTERS,
     {{"sBuchstabe", "A"}, {"sBuchstabe1", "b"}},
     {"1|Apfel", "2|Apfelbaum", "3|Birne"},
     {}},
    {"LikeWithNullParameterReadsStar",
     LETTERS,
     {{"sBuchstabe", "Z"}},
     {"1|Apfel", "2|Apfelbaum", "3|Birne", "4|Zwetschge"},
     {}},
    {"NotLike",
     "SELECT Begriff FROM Woerterbuch WHERE Begriff Not Like 'A*' ORDER BY 1 + ID_Woerterbuch",
     {},
     {"Birne", "Zwetschge"},
     {}},
    {"ConcatenationReadsNullAsEmpty",
     "SELECT 'a' & Null & \"b\" AS x, Begriff & '!' FROM WKategorie, Woerterbuch"
     " WHERE ID_WKategorie = 1 AND ID_Woerterbuch = 3",
     {},
     {"ab|Birne!"},
     {"x", "Expr1000"}},
    {"ConcatenationOfNullsIsNull",
     "SELECT Bemerkung & Aussprache & Bemerkung, Bemerkung & Begriff, Begriff & Null FROM Woerterbuch"
     " WHERE ID_Woerterbuch = 1",
     {},
     {"~|Apfel|Apfel"},
     {}},
    {"DateLiteralsAndDoubleQuotes",
     "SELECT Begriff FROM Woerterbuch WHERE DateTimeStamp >= #1/31/2023# AND DateTimeStamp < #03/01/2023 "
     "00:00:00#"
     " AND Begriff <> \"x\"",
     {},
     {"Birne"},
     {}},
    {"TextDateComparedAsDate",
     "SELECT Begriff FROM Woerterbuch WHERE DateTimeStampLastChange > #01-15-23 00:00:00# OR"
     " DateTimeStamp Between #1/6/2023# And #01/06/2023 23:59:59#",
     {},
     {"Apfelbaum", "Birne"},
     {}},
    {"FunctionsNamedLikeKeywords",
     "SELECT Left(Begriff, 3), Right(Begriff, 2), IsNull(Null), Mid(Begriff, 2, 2) FROM Woerterbuch"
     " WHERE ID_Woerterbuch = 3",
     {},
     {"Bir|ne|-1|ir"},
     {}},
    {"TrueFalse",
     "SELECT Begriff FROM Woerterbuch WHERE Unterbegriff = TRUE OR (Ebene = 2 AND Unterbegriff = False)",
     {},
     {"Apfel", "Apfelbaum"},
     {}},
    {"BetweenInIsNullNot",
     "SELECT Begriff FROM Woerterbuch WHERE ID_Woerterbuch Between 1 And 3 AND Ebene In (1, 2) AND Bemerkung "
     "Is Null"
     " AND Not Begriff = 'Apfel'",
     {},
     {"Apfelbaum"},
     {}},
    {"NotInSubquery",
     "SELECT Begriff FROM Woerterbuch WHERE ID_Woerterbuch Not In (SELECT ID_Woerterbuch FROM Wortbedeutung)"
     " AND Bemerkung Is Not Null OR ID_Woerterbuch = 4",
     {},
     {"Zwetschge"},
     {}},
    {"TopBecomesLimit",
     "SELECT TOP 2 Begriff FROM Woerterbuch ORDER BY SortBegriff DESC",
     {},
     {"Zwetschge", "Birne"},
     {}},
    {"Distinct", "SELECT DISTINCT Ebene FROM Woerterbuch ORDER BY Ebene", {}, {"1", "2"}, {}},
    {"JoinRepeatsRowsWithoutDistinctRow",
     "SELECT Woerterbuch.Begriff FROM Woerterbuch INNER JOIN relWoertSachgebiet ON"
     " Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch ORDER BY Begriff",
     {},
     {"Apfel", "Apfel", "Birne"},
     {}},
    {"DistinctRowTakesEachUnderlyingRowOnce",
     "SELECT DISTINCTROW Woerterbuch.Begriff FROM WSachgebiet INNER JOIN (Woerterbuch INNER JOIN "
     "relWoertSachgebiet ON"
     " Woerterbuch.ID_Woerterbuch = relWoertSachgebiet.ID_Woerterbuch) ON WSachgebiet.ID_Sachgebiet ="
     " relWoertSachgebiet.ID_WSachgebiet ORDER BY Begriff",
     {},
     {"Apfel", "Birne"},
     {}},
    {"CommaJoinWithStar",
     "SELECT * FROM Woerterbuch, Querverweis WHERE Woerterbuch.ID_Woerterbuch=Querverweis.ID_Woerterbuch",
     {},
     {},
     {"Woerterbuch.ID_Woerterbuch", "ID_Woerterbuch1", "Begriff", "SortBegriff", "Ebene", "Prioritaet",
      "Aussprache", "Bemerkung", "Bild", "Klang", "Unterbegriff", "DatabaseName", "DateTimeStamp",
      "DateTimeStampLastChange", "ID_Querverweis", "Querverweis.ID_Woerterbuch", "ID_WoerterbuchQV",
      "Querverweis"},
     1},
    {"GroupByHavingAggregates",
     "SELECT ID_Woerterbuch, Count(*) AS n FROM Wortbedeutung GROUP BY ID_Woerterbuch HAVING Count(*) > 1",
     {},
     {"1|2"},
     {"ID_Woerterbuch", "n"}},
    {"FunctionsStayCalls",
     "SELECT datevalue(DateTimeStamp) FROM Woerterbuch WHERE ID_Woerterbuch = 1",
     {},
     {"2023-01-05"},
     {"Expr1000"}},
    {"ExportView1RightJoinsAndDistinctRow", "SELECT Count(*) AS n FROM ExportView1", {}, {"9"}, {}},
    // A parenthesised outer join written flat where that keeps the rows, kept nested where it would
    // not: an inner condition that does not name the inner join's first table.
    {"NestedOuterJoinOnAnEquality",
     "SELECT Woerterbuch.Begriff, WKategorie.Kategorie, relWoertWKat.KategorieWert FROM Woerterbuch LEFT JOIN"
     " (WKategorie RIGHT JOIN relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie)"
     " ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch"
     " ORDER BY Woerterbuch.ID_Woerterbuch, relWoertWKat.KategorieWert",
     {},
     {"Apfel|Nomen|f", "Apfel|Obst|x", "Apfelbaum|~|~", "Birne|Nomen|f", "Zwetschge|~|~"},
     {}},
    {"NestedOuterJoinOnAConstant",
     "SELECT Woerterbuch.Begriff, WKategorie.Kategorie FROM Woerterbuch LEFT JOIN"
     " (relWoertWKat LEFT JOIN WKategorie ON WKategorie.ID_WKategorie = 2)"
     " ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch ORDER BY Woerterbuch.ID_Woerterbuch",
     {},
     {"Apfel|Obst", "Apfel|Obst", "Apfelbaum|~", "Birne|Obst", "Zwetschge|~"},
     {}},
    {"NestedOuterJoinOuterConditionNamesTheOptionalTable",
     "SELECT Woerterbuch.Begriff, relWoertWKat.KategorieWert FROM Woerterbuch LEFT JOIN"
     " (relWoertWKat LEFT JOIN WKategorie ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie)"
     " ON Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch AND WKategorie.Kategorie = 'Obst'"
     " ORDER BY Woerterbuch.ID_Woerterbuch",
     {},
     {"Apfel|x", "Apfelbaum|~", "Birne|~", "Zwetschge|~"},
     {}},
    {"SavedQueryInlinedWithItsParameters",
     "SELECT ExportView2.Begriff, ExportView2.ExportView1.Kategorie FROM ExportView2"
     " WHERE exportview2.wkategorie.kategorie = 'Obst' AND ExportView2.Beispiel = [sBsp]",
     {{"sBsp", "zwei"}},
     {"Apfel|Nomen", "Apfel|Obst"},
     {"Begriff", "Kategorie"}},
    {"TableFieldThroughLayeredQuery",
     "SELECT distinct woerterbuch.id_woerterbuch from exportview1 WHERE kategorie in ('Obst')",
     {},
     {"1"},
     {"ID_Woerterbuch"}},
    {"ThreePartNamesOfPrintLayer",
     "PARAMETERS sKategorie Text; SELECT DISTINCTROW * From exportindbviewalleinformationen"
     " Where ((exportindbviewalleinformationen.ID_Woerterbuch = [ID_Woerterbuch1]))"
     " and exportindbviewalleinformationen.Wkategorie.Kategorie = [sKategorie] and exportview1.Kategorie = "
     "'Nomen'"
     " and exportindbviewalleinformationen.wkategorie.abkuerzung = 'O'",
     {{"skategorie", "Obst"}},
     {},
     {},
     2},
    {"QualifiedNamesOfAQueryOverAJoin",
     "SELECT DISTINCT QueryQuerverweise.Woerterbuch.ID_Woerterbuch, QueryQuerverweise.Begriff,"
     " QueryQuerverweise.Querverweis From QueryQuerverweise ORDER BY QueryQuerverweise.Begriff;",
     {},
     {"1|Apfel|Birne"},
     {"ID_Woerterbuch", "Begriff", "Querverweis"}},
    {"CorrelatedFilterSubquery",
     "SELECT Begriff FROM Woerterbuch WHERE ( exists (Select ID_Woerterbuch from Woerterbuch as Q4 WHERE "
     "bemerkung is"
     " not null and bemerkung <> '' and Q4.id_woerterbuch = woerterbuch.id_woerterbuch))",
     {},
     {"Birne"},
     {}},
    {"UnionOverAnotherFileOrderedAtTheEnd",
     "SELECT WOERTERBUCH.*, WOERTERBUCH.ID_WOERTERBUCH FROM WOERTERBUCH  WHERE EBENE = 1"
     " UNION SELECT WOERTERBUCH.*, WOERTERBUCH.ID_WOERTERBUCH FROM WOERTERBUCH IN \"c:\\other.lxd\" WHERE "
     "EBENE = 1"
     " ORDER BY WOERTERBUCH.SORTBEGRIFF;",
     {},
     {},
     {},
     4},
    {"UnionAllKeepsDuplicates",
     "SELECT Kategorie FROM WKategorie UNION ALL SELECT Kategorie FROM WKategorie IN ''"
     " ORDER BY Kategorie DESC",
     {},
     {"Obst", "Obst", "Nomen", "Nomen"},
     {"Kategorie"}},
    {"SavedQueryOfAnotherFile",
     "SELECT Begriff FROM AllWordsOrderByBegriff IN 'C:\\other.lxd'",
     {},
     {"Aprikose"},
     {"Begriff"}},
    {"LeftJoinKeepsRowsWithoutPartner",
     "SELECT Woerterbuch.Begriff, Wortbedeutung.Wortbedeutung FROM Woerterbuch LEFT JOIN Wortbedeutung ON"
     " Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch WHERE Woerterbuch.Ebene = 1 AND"
     " Wortbedeutung.Wortbedeutung Is Null",
     {},
     {"Zwetschge|~"},
     {}},
};

TEST_P(TranslatorQueryTest, RunsWithJetMeaning) {
    TranslatorFixture f;
    addCatalogue(f);
    const QueryCase& c = GetParam();
    const TranslatorFixture::Result r = f.run(QString::fromUtf8(c.jet), c.params);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    if (!c.columns.isEmpty()) {
        EXPECT_EQ(r.columns, c.columns) << r.columns.join(", ").toStdString();
    }
    if (!c.rows.empty()) {
        EXPECT_EQ(r.rows, c.rows) << r.translation.sql.toStdString();
    } else if (c.rowCount >= 0) {
        EXPECT_EQ(static_cast<int>(r.rows.size()), c.rowCount) << r.translation.sql.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Constructs, TranslatorQueryTest, ::testing::ValuesIn(kQueryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TranslatorNamesTest, DuplicateFieldsOfLayersAreNamedBySource) {
    TranslatorFixture f;
    addCatalogue(f);
    const auto ev2 = f.run(f.queries["exportview2"]);
    ASSERT_TRUE(ev2.error.isEmpty()) << ev2.error.toStdString();
    for (const char* name :
         {"ExportView1.Kategorie", "WKategorie.Kategorie", "ExportView1.Sachgebiet", "WSachgebiet.Sachgebiet",
          "WKategorie.Abkuerzung", "WSachgebiet.Abkuerzung", "AbkObjKat"})
        EXPECT_TRUE(ev2.columns.contains(QString::fromUtf8(name))) << name;

    const auto print =
        f.run("PARAMETERS sKategorie Text; SELECT DISTINCTROW * From exportindbviewalleinformationen"
              " Where exportindbviewalleinformationen.Wkategorie.Kategorie = [sKategorie]",
              {{"sKategorie", "Obst"}});
    ASSERT_TRUE(print.error.isEmpty()) << print.error.toStdString();
    EXPECT_TRUE(print.columns.contains("exportindbviewalleinformationen.WKategorie.Kategorie"));
    EXPECT_TRUE(print.columns.contains("exportindbviewalleinformationen.ExportView1.Kategorie"));
    EXPECT_TRUE(print.columns.contains("Begriff"));
    EXPECT_EQ(print.rows.size(),
              4u); // entry 1, meaning "apple": one subject area, two attributes, two examples
}

TEST(TranslatorNamesTest, UnionRowsAndOrder) {
    TranslatorFixture f;
    const auto r =
        f.run("SELECT WOERTERBUCH.BEGRIFF FROM WOERTERBUCH WHERE EBENE = 1 UNION SELECT WOERTERBUCH.BEGRIFF"
              " FROM WOERTERBUCH IN \"c:\\other.lxd\" WHERE EBENE = 1 ORDER BY WOERTERBUCH.BEGRIFF DESC;");
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.rows, (std::vector<QString>{"Zwetschge", "Birne", "Aprikose", "Apfel"}));
    EXPECT_TRUE(r.translation.updatableTable.isEmpty());
}

TEST(TranslatorParametersTest, OneNumberPerNameInDeclarationThenFirstUse) {
    TranslatorFixture f;
    const Translation t = translateJetSql("PARAMETERS sKategorie Text, lWortID Long; SELECT * FROM "
                                          "Woerterbuch WHERE Begriff = [x] AND ID_Woerterbuch ="
                                          " lwortid AND [X] <> sKATEGORIE AND Begriff = y",
                                          f);
    ASSERT_EQ(t.parameters.size(), 4u);
    EXPECT_EQ(t.parameters[0].name, "sKategorie");
    EXPECT_EQ(t.parameters[0].type, ParameterType::Text);
    EXPECT_EQ(t.parameters[1].type, ParameterType::Long);
    EXPECT_EQ(t.parameters[2].name, "x");
    EXPECT_EQ(t.parameters[2].type, ParameterType::Undeclared);
    EXPECT_EQ(t.parameters[3].name, "y");
    EXPECT_TRUE(t.sql.contains("?3")) << t.sql.toStdString();
    EXPECT_EQ(t.sql.count("?3"), 2);
}

TEST(TranslatorUpdatableTest, RowIdOfTheOneSourceTable) {
    TranslatorFixture f;
    addCatalogue(f);
    struct Case {
        const char* jet;
        bool updatable;
    };
    const Case cases[] = {
        {"SELECT * FROM Woerterbuch WHERE ID_Woerterbuch = 3", true},
        {"SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.* From Woerterbuch Where "
         "Woerterbuch.Ebene = 1",
         true},
        {"SELECT * FROM AllWordsOrderByBegriff WHERE ID_Woerterbuch1 = 3", true},
        {"SELECT Woerterbuch.* FROM Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch ="
         " Wortbedeutung.ID_Woerterbuch WHERE Wortbedeutung.ID_Wortbedeutung = 2",
         true},
        {"SELECT DISTINCT Begriff FROM Woerterbuch", false},
        {"SELECT Count(*) FROM Woerterbuch", false},
        {"SELECT * FROM QueryQuerverweise", false},
    };
    for (const Case& c : cases) {
        const auto r = f.run(c.jet);
        ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        if (!c.updatable) {
            EXPECT_EQ(r.translation.rowidColumn, -1) << c.jet;
            continue;
        }
        EXPECT_EQ(r.translation.updatableTable.toLower(), "\"main\".\"woerterbuch\"") << c.jet;
        EXPECT_EQ(r.translation.updatableTableName.toLower(), "woerterbuch");
        EXPECT_EQ(r.translation.rowidColumn, r.columns.size()) << c.jet;
        EXPECT_EQ(f.scalar("SELECT \"" + r.columns.join("\", \"") + "\" FROM (" + r.translation.sql + ")")
                      .isEmpty(),
                  false);
    }
    // A join whose tables all have row ids can be written back table by table.
    const auto view = f.run(
        "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, WKategorie.Kategorie, WKategorie.Abkuerzung"
        " AS Abk, relWoertWKat.KategorieWert FROM Woerterbuch INNER JOIN (WKategorie INNER JOIN"
        " relWoertWKat ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie) ON"
        " Woerterbuch.ID_Woerterbuch = relWoertWKat.ID_Woerterbuch WHERE relWoertWKat.KategorieWert = 'x'");
    ASSERT_TRUE(view.error.isEmpty()) << view.error.toStdString();
    EXPECT_EQ(view.rows, std::vector<QString>{"1|Obst|O|x"});
    EXPECT_EQ(view.translation.rowidColumn, -1);
    ASSERT_EQ(view.translation.updatableSources.size(), 3u);
    const UpdatableSource& kat = view.translation.updatableSources[1];
    EXPECT_EQ(kat.name, "WKategorie");
    EXPECT_EQ(kat.rowidColumn, 5);
    EXPECT_EQ(kat.columns, (std::vector<int>{1, 2}));
    EXPECT_EQ(kat.fields, (QStringList{"Kategorie", "Abkuerzung"}));
    EXPECT_EQ(f.scalar("SELECT \"__lexo_rowid:1\" FROM (" + view.translation.sql + ")"), "2");

    // The row id is the counter.
    const Translation t = translateJetSql("SELECT Begriff FROM Woerterbuch WHERE ID_Woerterbuch = 3", f);
    EXPECT_EQ(f.scalar("SELECT __lexo_rowid FROM (" + t.sql + ")"), "3");
}

} // namespace
