// The entry editor window under the offscreen platform: typing an entry with a meaning and an
// example and saving it, the captions, the priority box and cancelling a new entry.
#include "Checked.h"
#include "EditorFixture.h"

#include "AppSupport.h"
#include "TextSupport.h"
#include "WidgetSupport.h"

#include "editor/CaptionTable.h"
#include "editor/EntryDialog.h"
#include "editor/ExampleStore.h"
#include "editor/RemarkFile.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace lexo;
namespace M = shell::EntryEditMode;

namespace {

using testsupport::child;
using testsupport::MessageAnswerer;
using testsupport::typeInto;

} // namespace

class DialogTest : public EditorFixture {
protected:
    void SetUp() override {
        testsupport::ensureApplication("editor_tests");
        EditorFixture::SetUp();
    }
};

TEST_F(DialogTest, NewEntryWithMeaningAndExampleIsSaved) {
    MessageAnswerer ok(QMessageBox::Ok);
    g().gEntryEditMode = M::NewMainEntry;
    editor::EntryDialog dialog(g(), *derived_);
    ASSERT_TRUE(dialog.activateForShowing());
    dialog.show();
    const auto id = g().gWortID;
    EXPECT_EQ(child<QLineEdit>(dialog, "TextBox1")->text(), "L30");
    typeInto(child<QLineEdit>(dialog, "TextBox1"), "Hund");
    typeInto(child<QLineEdit>(dialog, "TextBox2"), "dog");
    QTest::mouseClick(child<QPushButton>(dialog, "SSCommand16"), Qt::LeftButton);

    auto* tabs = child<QTabWidget>(dialog, "SSTab1");
    tabs->setCurrentIndex(1);
    auto* chooser = child<QListWidget>(dialog, "DataGrid3");
    ASSERT_EQ(chooser->count(), 1);
    chooser->setCurrentRow(0);
    emit chooser->itemClicked(chooser->item(0));
    typeInto(child<QLineEdit>(dialog, "Text5"), "a dog barks");
    typeInto(child<QLineEdit>(dialog, "Text6"), "ein Hund bellt");
    QTest::mouseClick(child<QPushButton>(dialog, "Command3"), Qt::LeftButton);
    EXPECT_EQ(ok.count(), 1) << "the example message";

    tabs->setCurrentIndex(0);
    EXPECT_EQ(child<QLineEdit>(dialog, "TextBox1")->text(), "Hund")
        << "the tab switch shows the record again";
    QTest::mouseClick(child<QPushButton>(dialog, "Command1_2"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(field(id, "Begriff").toString(), "Hund");
    EXPECT_EQ(field(id, "SortBegriff").toString(), "Hund");
    EXPECT_EQ(field(id, "MetaSuche").toString(), "//dog//a dog barks//ein Hund bellt////Hund");
    EXPECT_EQ(count("SELECT COUNT(*) FROM WoerterbuchFlat WHERE ID_Woerterbuch = " + QString::number(id)), 1);
    EXPECT_EQ(g().gBegriff, "Hund");
    EXPECT_EQ(g().gSavedWortID, id);
    EXPECT_FALSE(g().gCancelled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Woerterbuch"), 1) << "a closed message box starts no second entry";

    // The file holds it after the connection is gone.
    const QString path = g().gDBPath;
    g().gDB.reset();
    auto reopened = jet::Database::open(path);
    EXPECT_EQ(reopened->scalar("SELECT SortBegriff FROM Woerterbuch WHERE Begriff = 'Hund'").toString(),
              "Hund");
    g().gDB = std::move(reopened);
}

TEST_F(DialogTest, CancelOfANewEntryDeletesItsRowOnNo) {
    addEntry("Haus", 1, 0);
    MessageAnswerer no(QMessageBox::No);
    g().gEntryEditMode = M::NewMainEntry;
    editor::EntryDialog dialog(g(), *derived_);
    ASSERT_TRUE(dialog.activateForShowing());
    dialog.show();
    const auto fresh = g().gWortID;
    QTest::mouseClick(child<QPushButton>(dialog, "Command7"), Qt::LeftButton);
    EXPECT_EQ(no.count(), 1);
    EXPECT_EQ(rows(fresh), 0);
    EXPECT_TRUE(g().gCancelled);
    EXPECT_TRUE(g().gBegriff.isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(DialogTest, ModesShowTheirSaveButtonsAndPriorityBox) {
    const auto hund = addEntry("Hund", 1, 0);
    const auto welpe = addEntry("Welpe", 2, hund, 3);
    g().gEntryEditMode = M::EditSubEntry;
    g().gWortID = welpe;
    editor::EntryDialog dialog(g(), *derived_);
    ASSERT_TRUE(dialog.activateForShowing());
    dialog.show();
    EXPECT_FALSE(child<QPushButton>(dialog, "Command1_0")->isVisible());
    EXPECT_TRUE(child<QPushButton>(dialog, "Command1_1")->isVisible());
    EXPECT_EQ(child<QPushButton>(dialog, "Command1_1")->text(), "L249");
    auto* priority = child<QLineEdit>(dialog, "Text3");
    EXPECT_TRUE(priority->isVisible());
    EXPECT_EQ(priority->text(), "3");
    QTest::keyClicks(priority, "x");
    EXPECT_EQ(priority->text(), "3") << "only digits";
    priority->setText("300");
    QTest::mouseClick(child<QPushButton>(dialog, "Command1_1"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "a priority above 255 is not saved";
    EXPECT_EQ(field(welpe, "Prioritaet").toInt(), 3);
    priority->setText("7");
    QTest::mouseClick(child<QPushButton>(dialog, "Command1_1"), Qt::LeftButton);
    EXPECT_EQ(field(welpe, "SortBegriff").toString(), "Hund 7Welpe");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChangeHistory"), 1);
}

TEST(CaptionTableTest, TabZeroFollowsTheKindAndCopiesShareTheirText) {
    const shell::TextList texts = testsupport::numberedLabels();
    auto find = [](const std::vector<editor::CaptionItem>& items, const QString& control, int tab = -1) {
        for (const auto& c : items)
            if (c.control == control && c.tab == tab)
                return c.text;
        return QString("(none)");
    };
    const auto dict = editor::editorCaptions(texts, texts, editor::RecordKind::Dictionary);
    const auto links = editor::editorCaptions(texts, texts, editor::RecordKind::LinkCollection);
    EXPECT_EQ(find(dict, "SSTab1", 0), "L61");
    EXPECT_EQ(find(links, "SSTab1", 0), "L465");
    EXPECT_EQ(find(dict, "SSTab1", 8), "(none)") << "tab 8 keeps its design caption";
    EXPECT_EQ(find(dict, "Label21_7"), "L55");
    EXPECT_EQ(find(dict, "Label13"), "L55");
    EXPECT_EQ(find(dict, "Command4"), find(dict, "Command6"));
    EXPECT_EQ(find(dict, "Label26"), "L386:");
    EXPECT_EQ(find(dict, "mnuEditURL"), "L109");
}

TEST(RemarkFileTest, ItemsOfTheFreeFormatInput) {
    using editor::remarkFileItems;
    EXPECT_EQ(editor::remarkFromItems(remarkFileItems("Haus, Boot\r\n")), "\r\nHaus\r\nBoot");
    EXPECT_EQ(remarkFileItems("\"a, b\",c\nd"), QStringList({"a, b", "c", "d"}));
    EXPECT_EQ(remarkFileItems("  x\r\n\r\ny"), QStringList({"x", "", "y"}));
    EXPECT_EQ(remarkFileItems("Stra\xdf"
                              "e"),
              QStringList({QString::fromUtf8("Straße")}))
        << "Windows-1252";
    EXPECT_TRUE(remarkFileItems("").isEmpty());
}

TEST_F(DialogTest, EntryTabAssignsAnAttributeChosenInItsList) {
    MessageAnswerer ok(QMessageBox::Ok);
    const auto hund = addEntry("Hund", 1, 0);
    addAttribute("Farbe", false, false);
    g().gEntryEditMode = M::EditMainEntry;
    g().gWortID = hund;
    editor::EntryDialog dialog(g(), *derived_);
    ASSERT_TRUE(dialog.activateForShowing());
    dialog.show();
    child<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(5);
    auto* picks = child<QListWidget>(dialog, "DBList9");
    auto* assign = child<QPushButton>(dialog, "SSCommand1");
    ASSERT_EQ(picks->count(), 1);
    EXPECT_FALSE(assign->isEnabled());
    picks->setCurrentRow(0);
    emit picks->itemClicked(picks->item(0));
    ASSERT_TRUE(assign->isEnabled());
    QTest::mouseClick(assign, Qt::LeftButton);
    EXPECT_EQ(count("SELECT COUNT(*) FROM relWoertWKat"), 1);
    EXPECT_EQ(child<QTableWidget>(dialog, "DBGridEigenschaftWert")->rowCount(), 1);
    emit picks->itemClicked(picks->item(0));
    QTest::mouseClick(assign, Qt::LeftButton);
    EXPECT_EQ(ok.count(), 1) << "the duplicate message";
    EXPECT_FALSE(assign->isEnabled()) << "a refused duplicate leaves the button off";
    EXPECT_EQ(count("SELECT COUNT(*) FROM relWoertWKat"), 1);
}

TEST_F(DialogTest, MeaningGridEditsThroughItsModelAndEnterMovesDown) {
    MessageAnswerer yes(QMessageBox::Yes);
    const auto hund = addEntry("Hund", 1, 0);
    addMeaning(hund, "dog");
    addMeaning(hund, "hound");
    g().gEntryEditMode = M::EditMainEntry;
    g().gWortID = hund;
    editor::EntryDialog dialog(g(), *derived_);
    ASSERT_TRUE(dialog.activateForShowing());
    dialog.show();
    auto* grid = child<QTableView>(dialog, "DataGrid1");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().row(), 1) << "Enter moves to the next row";
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().row(), 1) << "the last row stays current";

    ASSERT_TRUE(grid->model()->setData(grid->model()->index(0, 0), "canine", Qt::EditRole));
    QApplication::processEvents();
    auto* chooser = child<QListWidget>(dialog, "DataGrid3");
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(lexo::testsupport::checked(chooser->item(0))->text(), "canine")
        << "the choosers read the meanings again";

    ASSERT_TRUE(grid->model()->setData(grid->model()->index(0, 0), "", Qt::EditRole));
    QApplication::processEvents();
    EXPECT_EQ(yes.count(), 1) << "the delete question";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wortbedeutung WHERE ID_Woerterbuch = " + QString::number(hund)), 1);
    EXPECT_EQ(grid->model()->rowCount(), 1);
}

TEST_F(DialogTest, DeleteKeyInTheAttributeListAsksBeforeTheRowGoes) {
    const auto hund = addEntry("Hund", 1, 0);
    addAttribute("Farbe", false, false);
    addAttribute("Form", false, false);
    g().gEntryEditMode = M::EditMainEntry;
    g().gWortID = hund;
    editor::EntryDialog dialog(g(), *derived_);
    ASSERT_TRUE(dialog.activateForShowing());
    dialog.show();
    child<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(5);
    QTest::mouseClick(child<QPushButton>(dialog, "SSCommand10_0"), Qt::LeftButton);
    auto* grid = child<QTableWidget>(dialog, "DBGrid3");
    ASSERT_EQ(grid->rowCount(), 2);
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 1) << "Enter moves to the next row";
    {
        MessageAnswerer no(QMessageBox::No);
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_EQ(no.count(), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM WKategorie"), 2) << "No keeps the row";
    }
    MessageAnswerer yes(QMessageBox::Yes);
    grid->setCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(yes.count(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WKategorie"), 1);
    EXPECT_EQ(grid->rowCount(), 1);
}

TEST_F(DialogTest, ExampleGridEditsThroughItsModelWithTheirMessages) {
    MessageAnswerer ok(QMessageBox::Ok);
    const auto hund = addEntry("Hund", 1, 0);
    const auto dog = addMeaning(hund, "dog");
    editor::ExampleStore(db(), *derived_, editor::RecordKind::Dictionary).add(dog, "a dog barks", "");
    g().gEntryEditMode = M::EditMainEntry;
    g().gWortID = hund;
    editor::EntryDialog dialog(g(), *derived_);
    ASSERT_TRUE(dialog.activateForShowing());
    dialog.show();
    child<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(1);
    auto* chooser = child<QListWidget>(dialog, "DataGrid3");
    ASSERT_EQ(chooser->count(), 1);
    chooser->setCurrentRow(0);
    emit chooser->itemClicked(chooser->item(0));
    auto* grid = child<QTableView>(dialog, "DataGrid5");
    ASSERT_EQ(grid->model()->rowCount(), 1);

    EXPECT_FALSE(grid->model()->setData(grid->model()->index(0, 0), "", Qt::EditRole));
    QApplication::processEvents();
    EXPECT_EQ(ok.count(), 1) << "the empty-sentence message";
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "a dog barks");
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(0, 1), "ein Hund bellt", Qt::EditRole));
    QApplication::processEvents();
    EXPECT_EQ(ok.count(), 2) << "the changed message";
    EXPECT_EQ(field(hund, "MetaSuche").toString(), "//dog//a dog barks//ein Hund bellt////Hund");
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "ein Hund bellt") << "read again";

    QString status;
    dialog.setStatusSink([&](const QString& text) { status = text; });
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(grid, &enter);
    EXPECT_EQ(status, "L657") << "the grid hint while the meaning has examples";
}

// Keys as the user gives them: Enter in the meaning box moves on to "+", Enter on "+" adds the
// meaning; the term box takes no more than the field holds; an empty term is refused before
// anything is written.
TEST_F(DialogTest, MeaningByEnterTermLimitAndEmptyTermRefused) {
    MessageAnswerer ok(QMessageBox::Ok);
    g().gEntryEditMode = M::NewMainEntry;
    editor::EntryDialog dialog(g(), *derived_);
    ASSERT_TRUE(dialog.activateForShowing());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    const auto id = g().gWortID;
    auto* meaning = child<QLineEdit>(dialog, "TextBox2");
    auto* plus = child<QPushButton>(dialog, "SSCommand16");
    meaning->setFocus();
    QTest::keyClicks(meaning, "dog");
    QTest::keyClick(meaning, Qt::Key_Return);
    EXPECT_TRUE(plus->hasFocus());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wortbedeutung"), 0) << "Enter in the box only moves on";
    QTest::keyClick(plus, Qt::Key_Return);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wortbedeutung WHERE Wortbedeutung = 'dog'"), 1);

    auto* term = child<QLineEdit>(dialog, "TextBox1");
    term->selectAll();
    QTest::keyClicks(term, QString(260, QLatin1Char('x')));
    EXPECT_EQ(term->text().size(), 250);
    term->clear();
    QTest::keyClicks(term, "   ");
    const auto before = field(id, "Begriff");
    QTest::mouseClick(child<QPushButton>(dialog, "Command1_2"), Qt::LeftButton);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.texts().value(0), g().gDialogTxt[161]);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(field(id, "Begriff"), before) << "nothing written";
}
