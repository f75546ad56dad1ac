#include "MaintenanceFixture.h"

#include "services/DoubleEntries.h"
#include "services/DoubleEntryMerge.h"

#include "database/rows/EntrySortKey.h"

#include <QFile>

using namespace lexo;
using namespace lexo::services;

namespace {

struct CriterionCase {
    DoubleCompare compare;
    int count;
    LetterCase letterCase;
    const char* later;
    const char* earlier;
    bool holds;
};

class DoubleCriterionTest : public ::testing::TestWithParam<CriterionCase> {};

TEST_P(DoubleCriterionTest, Holds) {
    const CriterionCase& c = GetParam();
    const DoubleCriterion criterion{c.compare, c.count, c.letterCase};
    EXPECT_EQ(criterion.holds(QString::fromUtf8(c.later), QString::fromUtf8(c.earlier)), c.holds)
        << c.later << " / " << c.earlier;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleCriterionTest,
    ::testing::Values(
        CriterionCase{DoubleCompare::WholeTerm, 5, LetterCase::Ignore, "bank", "Bank", true},
        CriterionCase{DoubleCompare::WholeTerm, 5, LetterCase::Match, "bank", "Bank", false},
        CriterionCase{DoubleCompare::WholeTerm, 5, LetterCase::Ignore, "  Haus", "Haus", false},
        CriterionCase{DoubleCompare::FirstCharacters, 3, LetterCase::Ignore, "Hausboot", "Haus", true},
        CriterionCase{DoubleCompare::FirstCharacters, 5, LetterCase::Ignore, "Hausboot", "Haus", false},
        CriterionCase{DoubleCompare::FirstCharacters, 5, LetterCase::Ignore, "Haus", "haus", true},
        CriterionCase{DoubleCompare::FirstCharacters, 2, LetterCase::Match, "Hb", "HB", false}));

class DoubleEntriesTest : public fixture::MaintenanceFixture {};

TEST_F(DoubleEntriesTest, SearchListsEveryLaterRowOfARunAndWritesTheFile) {
    const auto t1 = addEntry(QStringLiteral("Tisch"));
    const auto t2 = addEntry(QStringLiteral("Tisch"));
    const auto t3 = addEntry(QStringLiteral("tisch"), 0, {}, QStringLiteral("tisch"));
    // Two rows without a term follow each other: neither is listed.
    for (const char* key : {"u", "v"})
        db().execute(
            QStringLiteral("UPDATE Woerterbuch SET Begriff = NULL WHERE ID_Woerterbuch = pId"),
            {{QStringLiteral("pId"), addEntry(QStringLiteral("x"), 0, {}, QString::fromLatin1(key))}});
    addEntry(QStringLiteral("Zaun"));
    // A sub-entry "Zaun" sorts under its parent, away from the main entry.
    const auto weg = addEntry(QStringLiteral("Anfang"));
    addEntry(QStringLiteral("Zaun"), weg, {}, QStringLiteral("anfang zaun"));

    int steps = 0;
    const auto found = findDoubleEntries(db(), DoubleCriterion{}, [&steps](qint64, qint64) { ++steps; });
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].term, QStringLiteral("Tisch"));
    EXPECT_TRUE((found[0].id == t2 && found[1].id == t3) || (found[0].id == t3 && found[1].id == t2));
    EXPECT_EQ(steps, 8);
    (void)t1;

    const QString path = doubleEntriesFilePath(g().gDBPath);
    EXPECT_TRUE(path.endsWith(QStringLiteral("/dict/DoubleEntries.txt")));
    writeDoubleEntriesFile(path, found);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("\xEF\xBB\xBF") + found[0].term.toUtf8() + "\r\n" + found[1].term.toUtf8() + "\r\n");
}

TEST_F(DoubleEntriesTest, MergeMovesEverythingIntoTheSurvivor) {
    const auto s = addEntry(QStringLiteral("house"), 0, QStringLiteral("R1"));
    const auto d = addEntry(QStringLiteral("House"), 0, QStringLiteral("R2"));
    db().execute(QStringLiteral("UPDATE Woerterbuch SET Bild = 'd.jpg' WHERE ID_Woerterbuch = pD"),
                 {{QStringLiteral("pD"), d}});
    const auto sm = addMeaning(s, QStringLiteral("Haus"));
    const auto dm1 = addMeaning(d, QStringLiteral("haus"));
    const auto dm2 = addMeaning(d, QStringLiteral("Heim"));
    addExample(dm1, QStringLiteral("ein Haus"));
    const auto colour = addAttribute(QStringLiteral("colour"));
    const auto size = addAttribute(QStringLiteral("size"));
    db().execute(
        QStringLiteral("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, KategorieWert) VALUES"
                       " (pS, pC, 'red')"),
        {{QStringLiteral("pS"), s}, {QStringLiteral("pC"), colour}});
    db().execute(
        QStringLiteral("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, KategorieWert) VALUES"
                       " (pD, pC, 'blue')"),
        {{QStringLiteral("pD"), d}, {QStringLiteral("pC"), colour}});
    db().execute(
        QStringLiteral("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, KategorieWert) VALUES"
                       " (pD, pC, 'big')"),
        {{QStringLiteral("pD"), d}, {QStringLiteral("pC"), size}});
    db().execute(
        QStringLiteral("INSERT INTO relWortbedWKat (ID_Wortbedeutung, ID_WKategorie) VALUES (pM, pC)"),
        {{QStringLiteral("pM"), dm1}, {QStringLiteral("pC"), size}});
    db().execute(QStringLiteral("INSERT INTO URL (ID_Woerterbuch, URLName, URL) VALUES (pD, 'n', 'u')"),
                 {{QStringLiteral("pD"), d}});
    const auto sub = addEntry(QStringLiteral("house door"), d);
    const auto other = addEntry(QStringLiteral("other"));
    addReference(other, d, QStringLiteral("House"));
    addReference(d, other, QStringLiteral("other"));
    addReference(d, s, QStringLiteral("house"));

    const int merged = mergeDoubleEntries(db(), DoubleCriterion{}, {1, QStringLiteral("SEP"), QString()});
    EXPECT_EQ(merged, 1);
    const jet::Params ps{{QStringLiteral("pS"), s}};
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Woerterbuch WHERE ID_Woerterbuch = pD"),
                    {{QStringLiteral("pD"), d}}),
              0);
    EXPECT_EQ(value(QStringLiteral("SELECT Bemerkung FROM Woerterbuch WHERE ID_Woerterbuch = pS"), ps),
              QStringLiteral("R1\r\nSEP \r\nR2"));
    EXPECT_EQ(value(QStringLiteral("SELECT Bild FROM Woerterbuch WHERE ID_Woerterbuch = pS"), ps),
              QStringLiteral("d.jpg"));
    // "haus" equals the survivor's "Haus" without regard to case: it stays and goes; what hung
    // under it moves to the survivor's first meaning. "Heim" moves.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Wortbedeutung WHERE ID_Woerterbuch = pS"), ps), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Wortbedeutung WHERE ID_Wortbedeutung = pM"),
                    {{QStringLiteral("pM"), dm2}}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WortBedBsp WHERE ID_Wortbedeutung = pM"),
                    {{QStringLiteral("pM"), sm}}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM relWortbedWKat WHERE ID_Wortbedeutung = pM"),
                    {{QStringLiteral("pM"), sm}}),
              1);
    EXPECT_EQ(value(QStringLiteral("SELECT KategorieWert FROM relWoertWKat WHERE ID_Woerterbuch = pS AND"
                                   " ID_WKategorie = pC"),
                    {{QStringLiteral("pS"), s}, {QStringLiteral("pC"), colour}}),
              QStringLiteral("red"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM relWoertWKat WHERE ID_Woerterbuch = pS"), ps), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM URL WHERE ID_Woerterbuch = pS"), ps), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT ID_Woerterbuch1 FROM Woerterbuch WHERE ID_Woerterbuch = pSub"),
                    {{QStringLiteral("pSub"), sub}}),
              s)
        << "the double's sub-entry moves to the survivor";
    EXPECT_EQ(value(QStringLiteral("SELECT SortBegriff FROM Woerterbuch WHERE ID_Woerterbuch = pSub"),
                    {{QStringLiteral("pSub"), sub}}),
              database::entrySortKey(QStringLiteral("house door"), QString(),
                                     database::SubEntryKey{QStringLiteral("house"), 0})
                  .key);
    EXPECT_EQ(
        count(QStringLiteral(
                  "SELECT COUNT(*) FROM Querverweis WHERE ID_Woerterbuch = pO AND ID_WoerterbuchQV = pS"),
              {{QStringLiteral("pO"), other}, {QStringLiteral("pS"), s}}),
        1)
        << "a reference to the double points to the survivor";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Querverweis WHERE ID_Woerterbuch = pS"), ps), 1)
        << "the double's reference moves; one to the survivor itself goes";
    EXPECT_NE(
        value(QStringLiteral("SELECT DateTimeStampLastChange FROM Woerterbuch WHERE ID_Woerterbuch = pS"),
              ps),
        QStringLiteral("2026-06-01 10:00:00"));

    EXPECT_EQ(mergeDoubleEntries(db(), DoubleCriterion{}, {1, QStringLiteral("SEP"), QString()}), 0);
}

TEST_F(DoubleEntriesTest, MergeOfALinkCollectionLeavesMeaningsAndKeepsAPictureAndNullRemark) {
    const auto s = addEntry(QStringLiteral("Tisch"));
    const auto d1 = addEntry(QStringLiteral("Tisch"));
    const auto d2 = addEntry(QStringLiteral("Tisch"), 0, QStringLiteral("R3"));
    db().execute(QStringLiteral("UPDATE Woerterbuch SET Bild = 'x.jpg' WHERE ID_Woerterbuch IN (pS, pD)"),
                 {{QStringLiteral("pS"), s}, {QStringLiteral("pD"), d1}});
    addMeaning(d1, QStringLiteral("table"));
    EXPECT_EQ(mergeDoubleEntries(db(), DoubleCriterion{}, {2, QStringLiteral("SEP"), QString()}), 2);
    const jet::Params ps{{QStringLiteral("pS"), s}};
    EXPECT_EQ(value(QStringLiteral("SELECT Bemerkung FROM Woerterbuch WHERE ID_Woerterbuch = pS"), ps),
              QStringLiteral("\r\nSEP \r\nR3"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Wortbedeutung")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Woerterbuch")), 1);
    (void)d2;
}

} // namespace
