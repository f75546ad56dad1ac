// The quick-entry, history and cross-reference windows driven as a user would.
#include "Checked.h"
#include "EditorFixture.h"

#include "editor/CrossReferenceTab.h"
#include "editor/EntryDialog.h"
#include "editor/HistoryWindow.h"
#include "editor/QuickEntryDialog.h"

#include "AppSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace lexo;
using namespace lexo::editor;

namespace {

// One application for the process, whichever test file makes it first.
void ensureApp() {
    lexo::testsupport::ensureApplication("editor_tests");
}

} // namespace

TEST_F(EditorFixture, QuickEntryWindowStoresTypedRowsAndClearsThem) {
    ensureApp();
    QuickEntryDialog dialog(g(), *derived_);
    QTest::keyClicks(dialog.findChild<QLineEdit*>("TextBox1_0"), "Haus");
    QTest::keyClicks(dialog.findChild<QLineEdit*>("TextBox2_0"), "house");
    QTest::keyClicks(dialog.findChild<QLineEdit*>("TextBox3_1"), "only a meaning");
    QTest::mouseClick(dialog.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Woerterbuch WHERE MetaSuche = '//house////Haus'"), 1);
    EXPECT_TRUE(lexo::testsupport::checked(dialog.findChild<QLineEdit*>("TextBox1_0"))->text().isEmpty());
    EXPECT_EQ(lexo::testsupport::checked(dialog.findChild<QLineEdit*>("TextBox3_1"))->text(),
              "only a meaning")
        << "an empty row keeps its texts";
    EXPECT_EQ(lexo::testsupport::checked(dialog.findChild<QLabel*>("Label4"))->text(), " 1 L774");
}

TEST_F(EditorFixture, HistoryWindowJumpsToTheClickedRow) {
    ensureApp();
    const auto id = addEntry("Neu", 1, 0);
    db().execute("INSERT INTO NewHistory (ID_Woerterbuch) VALUES (pId)", {{"pId", id}});
    g().gHistoryMode = 1.0f;
    int jumps = 0;
    HistoryWindow window(g(), {[] { return QStringLiteral("combo"); }, [&] { ++jumps; }});
    EXPECT_EQ(window.windowTitle(), "L598");
    auto* list = window.findChild<QTableWidget*>("DataGrid1");
    ASSERT_EQ(list->rowCount(), 1);
    auto* jump = window.findChild<QPushButton*>("Command1");
    EXPECT_FALSE(jump->isEnabled());
    emit list->cellClicked(0, 0);
    EXPECT_EQ(g().gWortID, id);
    ASSERT_TRUE(jump->isEnabled());
    jump->click();
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(g().gJumpDBName, "combo");
}

TEST_F(EditorFixture, CrossReferenceTabAddsWithTheReverseRowAndRemoves) {
    ensureApp();
    const auto haus = addEntry("Haus", 1, 0);
    addEntry("Dach", 1, 0);
    CrossReferenceTab tab(g(), *derived_);
    tab.reload(haus, "Haus");
    auto* grid = tab.findChild<QTableWidget*>("DataGrid6");
    ASSERT_EQ(grid->rowCount(), 2);
    lexo::testsupport::checked(tab.findChild<QCheckBox*>("Check2"))->setChecked(true);
    grid->setCurrentCell(0, 0); // "Dach" sorts first
    lexo::testsupport::checked(tab.findChild<QPushButton*>("SSCommand12"))->setEnabled(true);
    lexo::testsupport::checked(tab.findChild<QPushButton*>("SSCommand12"))->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Querverweis"), 2);
    auto* list = tab.findChild<QListWidget*>("List2");
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    lexo::testsupport::checked(tab.findChild<QPushButton*>("SSCommand13"))->setEnabled(true);
    lexo::testsupport::checked(tab.findChild<QPushButton*>("SSCommand13"))->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Querverweis"), 0);
    EXPECT_EQ(list->count(), 0);
}

TEST_F(EditorFixture, EditorTabsLoadTheEntrysLinksAndReferences) {
    ensureApp();
    const auto hund = addEntry("Hund", 1, 0);
    addEntry("Katze", 1, 0);
    db().execute("INSERT INTO URL (ID_Woerterbuch, URLName, URL, Rating) VALUES (pE, 'x', 'http://x', 2)",
                 {{"pE", hund}});
    g().gEntryEditMode = shell::EntryEditMode::EditMainEntry;
    g().gWortID = hund;
    g().gShownWortID = hund;
    g().gShownWortID1 = hund;
    EntryDialog dialog(g(), *derived_);
    ASSERT_TRUE(dialog.activateForShowing());
    auto* tabs = dialog.findChild<QTabWidget*>("SSTab1");
    tabs->setCurrentIndex(7);
    auto* urls = dialog.findChild<QTableWidget*>("DBGridURL");
    ASSERT_EQ(urls->rowCount(), 1);
    EXPECT_EQ(lexo::testsupport::checked(urls->item(0, 1))->text(), "http://x");
    EXPECT_EQ(lexo::testsupport::checked(dialog.findChild<QLineEdit*>("Text8"))->text(), "HTTP://");
    tabs->setCurrentIndex(8);
    EXPECT_EQ(lexo::testsupport::checked(dialog.findChild<QTableWidget*>("DataGrid6"))->rowCount(), 2);
    tabs->setCurrentIndex(9);
    EXPECT_EQ(lexo::testsupport::checked(dialog.findChild<QTableWidget*>("dbGridAttachment"))->rowCount(), 0);
}
