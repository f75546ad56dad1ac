#include "TestApp.h"

#include "CalendarRows.h"
#include "ResourceDbBuilder.h"
#include "TsvFile.h"

#include "shell/Shared.h"
#include "shell/ShellError.h"
#include "shell/UITexts.h"

#include "jet/Database.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexo::shell;
using namespace lexo::shell::tools;
using lexo::shell::test::writeTextFile;

namespace {

// A tiny source tree: MenuTxt out of order with a gap and escapes, labelTxt and DialogTxt of a
// few rows, no PrintTxt, one standard list.
class ResourceDbBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeTextFile(texts() + "/MenuTxt.tsv", "ID\tBeschriftungDtsch\tBeschriftungEngl\tNote\n"
                                                "5\tBeenden\tExit\tFile menu\n"
                                                "0\t&Datei\t&File\tmenu bar\n"
                                                "2\tÖffnen\\tStrg+O\tOpen\\nfile\t\n"
                                                "1\tNeu \\\\ leer\tNew\t\n");
        writeTextFile(texts() + "/labelTxt.tsv", "ID\tBeschriftungDtsch\tBeschriftungEngl\tNote\r\n"
                                                 "0\t\t\tunused\r\n1\tLexomant\tLexomant\ttitle\r\n");
        writeTextFile(texts() + "/DialogTxt.tsv", "ID\tBeschriftungDtsch\tBeschriftungEngl\tNote\n"
                                                  "7\tSieben\tSeven\t\n3\tDrei\tThree\t\n");
        writeTextFile(lists() + "/Lautschriften.tsv",
                      "ID_Lautschrift:LONG\tName:TEXT\tStandard:BIT\tFaktor:DOUBLE\n"
                      "1\tIPA\t1\t1.5\n2\t\t0\t\n");
    }

    QString texts() const { return dir_.filePath(QStringLiteral("texts")); }
    QString lists() const { return dir_.filePath(QStringLiteral("lists")); }
    QString output() const { return dir_.filePath(QStringLiteral("share/revidozo.lxd")); }

    std::vector<TableRowCount> build() {
        QDir().mkpath(QFileInfo(output()).absolutePath());
        return buildResourceDatabase({texts(), lists()}, output());
    }

    QTemporaryDir dir_;
};

int countOf(const std::vector<TableRowCount>& counts, const char* table) {
    for (const TableRowCount& c : counts)
        if (c.table == QLatin1String(table))
            return c.rows;
    return -1;
}

TEST_F(ResourceDbBuilderTest, BuildsEveryTableFromWhatExists) {
    const auto counts = build();
    EXPECT_EQ(countOf(counts, "MenuTxt"), 4);
    EXPECT_EQ(countOf(counts, "labelTxt"), 2);
    EXPECT_EQ(countOf(counts, "DialogTxt"), 2);
    EXPECT_EQ(countOf(counts, "PrintTxt"), 0);
    EXPECT_EQ(countOf(counts, "Lautschriften"), 2);
    EXPECT_EQ(countOf(counts, "WZeit"), calendarFirstDay().daysTo(calendarLastDay()) + 1);
    EXPECT_FALSE(QFileInfo::exists(output() + QStringLiteral(".tmp")));

    auto db = lexo::jet::Database::open(output(), lexo::jet::OpenMode::ReadOnly);
    EXPECT_EQ(db->fieldNames(QStringLiteral("MenuTxt")),
              (QStringList{"ID", "BeschriftungDtsch", "BeschriftungEngl"}));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT BeschriftungEngl FROM MenuTxt WHERE ID = 2")).toString(),
              QStringLiteral("Open\nfile"));
    EXPECT_TRUE(
        db->scalar(QStringLiteral("SELECT Name FROM Lautschriften WHERE ID_Lautschrift = 2")).isNull());
    EXPECT_DOUBLE_EQ(
        db->scalar(QStringLiteral("SELECT Faktor FROM Lautschriften WHERE ID_Lautschrift = 1")).toDouble(),
        1.5);
}

TEST_F(ResourceDbBuilderTest, TextsLoadByPositionInIdOrder) {
    build();
    Shared g;
    loadUITexts(g, output());
    ASSERT_EQ(g.gMenuTxt.size(), 4);
    EXPECT_EQ(g.gMenuTxt[0], QStringLiteral("&Datei"));
    EXPECT_EQ(g.gMenuTxt[1], QStringLiteral("Neu \\ leer"));
    EXPECT_EQ(g.gMenuTxt[2], QStringLiteral("Öffnen\tStrg+O"));
    EXPECT_EQ(g.gMenuTxt[3], QStringLiteral("Beenden")); // position 3 is the row with ID 5
    EXPECT_EQ(g.gLabelTxt[0], QString());
    EXPECT_EQ(g.gDialogTxt.item(0).ID, 3);
    EXPECT_EQ(g.gDialogTxt[1], QStringLiteral("Sieben"));
    EXPECT_TRUE(g.gPrintTxt.isEmpty());
}

TEST_F(ResourceDbBuilderTest, FailedLoadKeepsThePreviousLists) {
    build();
    Shared g;
    loadUITexts(g, output());
    EXPECT_THROW(loadUITexts(g, dir_.filePath(QStringLiteral("missing.lxd"))), ShellError);
    writeTextFile(dir_.filePath(QStringLiteral("damaged.lxd")), QStringLiteral("not a database"));
    EXPECT_ANY_THROW(loadUITexts(g, dir_.filePath(QStringLiteral("damaged.lxd"))));
    EXPECT_EQ(g.gMenuTxt.size(), 4);
    EXPECT_EQ(g.gDialogTxt.size(), 2);
}

TEST_F(ResourceDbBuilderTest, FaultySourceFailsWithoutLeavingAFile) {
    writeTextFile(texts() + "/PrintTxt.tsv", "ID\tDrucktextDtsch\tNote\n1\tEins\t\n1\tNochmals\t\n");
    EXPECT_THROW(build(), ResourceSourceError);
    EXPECT_FALSE(QFileInfo::exists(output()));
    writeTextFile(texts() + "/PrintTxt.tsv", "ID\tDrucktextDtsch\tNote\n1\tEins\n");
    EXPECT_THROW(build(), ResourceSourceError);
}

TEST(ResourceDbBuilderEmptyTest, NoSourcesGiveEmptyTextTables) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("revidozo.lxd"));
    const auto counts = buildResourceDatabase({dir.filePath(QStringLiteral("none")), QString()}, out);
    EXPECT_EQ(countOf(counts, "MenuTxt"), 0);
    EXPECT_EQ(countOf(counts, "PrintTxt"), 0);
    Shared g;
    loadUITexts(g, out);
    EXPECT_TRUE(g.gMenuTxt.isEmpty());
    EXPECT_TRUE(g.gDialogTxt.isEmpty());
}

TEST(CalendarRowsTest, DayRowsCountWeeksFromMondayWithinTheYear) {
    const QVariantList row = calendarRow(QDate(2024, 2, 29)); // a Thursday; 1 January 2024 was a Monday
    ASSERT_EQ(row.size(), static_cast<int>(calendarColumns().size()));
    EXPECT_EQ(row[0].toInt(), 20240229);
    EXPECT_EQ(row[2].toInt(), 4);
    EXPECT_EQ(row[4].toInt(), 60);
    EXPECT_EQ(row[7].toString(), QStringLiteral("Do"));
    EXPECT_EQ(row[8].toInt(), 5); // 1 February was a Thursday: week 5 of the month
    EXPECT_EQ(row[10].toInt(), 9);
    EXPECT_EQ(row[13].toString(), QStringLiteral("Feb"));
    EXPECT_EQ(row[15].toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(row[18].toDate(), QDate(2024, 3, 31));
    // 1 January 2023 was a Sunday: it is week 1, and the Monday after begins week 2.
    EXPECT_EQ(calendarRow(QDate(2023, 1, 1))[10].toInt(), 1);
    EXPECT_EQ(calendarRow(QDate(2023, 1, 2))[10].toInt(), 2);
}

TEST(TsvFileTest, UnescapesAndChecksTheCellCount) {
    EXPECT_EQ(unescapeTsvCell(QStringLiteral("a\\tb\\nc\\\\d\\x")), QStringLiteral("a\tb\nc\\d\\x"));
    const TsvFile tsv = TsvFile::parse(QStringLiteral("\xFEFF"
                                                      "ID\tText\r\n\r\n1\tx\r\n"),
                                       QStringLiteral("t.tsv"));
    EXPECT_EQ(tsv.header, (QStringList{"ID", "Text"}));
    ASSERT_EQ(tsv.rows.size(), 1u);
    EXPECT_EQ(tsv.lineNumbers[0], 3);
    EXPECT_THROW(TsvFile::parse(QStringLiteral("ID\tText\n1\n"), QStringLiteral("t.tsv")),
                 ResourceSourceError);
}

} // namespace
