#include "Checked.h"
#include "TextSupport.h"
#include "exchange/collections/CollectionImportWindow.h"
#include "exchange/common/RunGuardedDialog.h"
#include "exchange/export/ExportWindow.h"
#include "exchange/import/AssignmentPage.h"
#include "exchange/import/FullTextImportWindow.h"
#include "exchange/import/ImportWizard.h"
#include "exchange/import/PictureImportWindow.h"
#include "exchange/import/TableChooserDialog.h"
#include "exchange/import/TextImportDialog.h"
#include "shell/AssignmentChooser.h"

#include "ExchangeFixture.h"

#include "AppSupport.h"
#include "TextSupport.h"
#include "WidgetSupport.h"

#include "filter/QueryRewriter.h"
#include "shell/Shared.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

using testsupport::MessageAnswerer;

// The collection as the open one of the shared state.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureApplication("exchange_tests");
        shell::Shared& g = shell::shared();
        attribute_ = c_.addAttribute("noun");
        c_.addAttribute("verb");
        g.gDBPath = c_.path;
        g.gProjektTyp = 1;
        g.gIgnoreAtSort.clear();
        g.gDB = std::move(c_.db);
    }
    void TearDown() override {
        shell::shared().gDB.reset();
        shell::shared().gDBPath.clear();
    }
    jet::Database& db() { return *shell::shared().gDB; }
    qint64 count(const char* sql) { return db().scalar(sql).toLongLong(); }

    Collection c_;
    qint64 attribute_ = 0;
};

std::shared_ptr<const ForeignTable> source() {
    auto t = std::make_shared<ForeignTable>();
    t->columns = {"Wort", "Bedeutung", "Notiz"};
    t->rows = {{"Haus", "house", QVariant()}, {"Baum", QVariant(), QVariant()}, {"Hund", "dog", "pet"}};
    return t;
}

} // namespace

// A window whose run the test begins and ends by hand.
class HandRun : public RunGuardedDialog {
public:
    HandRun() : RunGuardedDialog(nullptr) {}
    using RunGuardedDialog::beginRun;
    using RunGuardedDialog::endRun;
};

TEST_F(WindowTest, ARunningWindowStaysOpenAndHoldsOffTheRestOfTheProgram) {
    QWidget frame; // stands for the main window, whose menu closes the collection
    frame.show();
    HandRun w;
    w.show();
    w.beginRun();
    EXPECT_EQ(QApplication::activeModalWidget(), &w);
    EXPECT_TRUE(QApplication::activeModalWidget() != &frame);
    w.close();
    EXPECT_TRUE(w.isVisible()) << "no close while running";
    w.endRun();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "after the run the program is free again";
    EXPECT_TRUE(w.isVisible());
    w.close();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WindowTest, TextOptionsWriteTheSchemaOnOkAndNothingOnCancel) {
    QTemporaryDir dir;
    {
        TextImportDialog d(shell::shared(), dir.path(), "words.txt");
        lexo::testsupport::checked(d.findChild<QLineEdit*>("Text1"))->setText(" , ");
        lexo::testsupport::checked(d.findChild<QPushButton*>("Command1"))->click();
        EXPECT_FALSE(shell::shared().gCancelled);
        EXPECT_EQ(readFile(QDir(dir.path()).filePath("schema.ini")),
                  "[words.txt]\r\nColNameHeader = True\r\nFormat=CSVDelimited\r\nMaxScanRows = 0\r\n"
                  "CharacterSet = ANSI\r\nDecimalSymbol=.\r\n");
    }
    QTemporaryDir other;
    TextImportDialog d(shell::shared(), other.path(), "words.txt");
    lexo::testsupport::checked(d.findChild<QPushButton*>("Command2"))->click();
    EXPECT_TRUE(shell::shared().gCancelled);
    EXPECT_FALSE(QFile::exists(QDir(other.path()).filePath("schema.ini")));
}

TEST_F(WindowTest, WizardMapsColumnsChoosesAttributesAndRuns) {
    auto* wizard = new ImportWizard(shell::shared(), source(), {}, nullptr);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<ImportWizard> alive(wizard);
    wizard->show();
    QTabWidget* tabs = wizard->tabs();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(tabs->isTabVisible(0));
    EXPECT_FALSE(tabs->isTabVisible(4));
    EXPECT_FALSE(wizard->startButton()->isEnabled());

    wizard->headClick(0, 0);
    tabs->setCurrentIndex(2);
    wizard->headClick(1, 1);
    EXPECT_TRUE(wizard->startButton()->isEnabled());
    EXPECT_EQ(wizard->mapping().columns().term, 0);
    EXPECT_EQ(wizard->mapping().columns().second, 1);

    shell::AssignmentChooser* chooser = wizard->assignments()->attributes();
    QListWidget* picks = chooser->pickList();
    ASSERT_EQ(picks->count(), 2);
    picks->setCurrentRow(0);
    chooser->addPicked();
    {
        MessageAnswerer ok(QMessageBox::Ok);
        chooser->addPicked(); // the same name again: refused with a message
        EXPECT_EQ(ok.count(), 1);
    }
    EXPECT_EQ(chooser->chosenList()->count(), 1);

    {
        MessageAnswerer yes(QMessageBox::Yes); // start, skip the row without meaning, summary
        wizard->start();
        EXPECT_EQ(yes.count(), 3);
    }
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull()) << "the wizard closes after its run";
    EXPECT_EQ(count("SELECT Count(*) FROM Woerterbuch"), 2);
    EXPECT_EQ(count("SELECT Count(*) FROM relWoertWKat"), 2);
    EXPECT_EQ(db().scalar("SELECT Min(ID_WKategorie) FROM relWoertWKat").toLongLong(), attribute_);
}

TEST_F(WindowTest, StartTabShowsTheRowsAboutToBeImportedNotTheCollection) {
    jet::Transaction entries(db());
    for (int i = 0; i < 450; ++i) {
        db().execute(
            "PARAMETERS pTerm Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, "
            "Unterbegriff, DatabaseName, MetaSuche) VALUES (pTerm, pTerm, 1, 1, 0, 'x', pTerm)",
            {{"pTerm", QString("Wort %1").arg(i)}});
        db().execute("PARAMETERS pId Long; INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) "
                     "VALUES (pId, 'word')",
                     {{"pId", db().lastInsertId()}});
    }
    entries.commit();
    auto* wizard = new ImportWizard(shell::shared(), source(), {}, nullptr);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->show();
    QTableView* grid = wizard->targetGrid();
    QAbstractItemModel* model = grid->model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->rowCount(), 0) << "nothing is imported before a term column is chosen";
    const auto cell = [model](int r, int c) { return model->data(model->index(r, c)).toString(); };
    wizard->headClick(0, 0);
    wizard->tabs()->setCurrentIndex(2);
    wizard->headClick(1, 1);
    // Baum has no meaning and would be asked about: the preview holds the two rows stored.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), "Haus");
    EXPECT_EQ(cell(1, 1), "dog");
    EXPECT_EQ(model->headerData(1, Qt::Vertical).toInt(), 3);
    wizard->headClick(1, 2);
    ASSERT_EQ(model->rowCount(), 1) << "only Hund has a note";
    EXPECT_EQ(cell(0, 1), "pet");
    wizard->headClick(1, 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Woerterbuch"), 450) << "the preview writes nothing";

    // The run writes with the preview open.
    {
        MessageAnswerer yes(QMessageBox::Yes);
        wizard->start();
    }
    QApplication::processEvents();
    EXPECT_EQ(count("SELECT Count(*) FROM Woerterbuch"), 452);
}

TEST_F(WindowTest, LinkWizardShowsTabsByOption) {
    shell::shared().gProjektTyp = 2;
    ImportWizard wizard(shell::shared(), source(), {}, nullptr);
    QTabWidget* tabs = wizard.tabs();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(tabs->isTabVisible(3));
    lexo::testsupport::checked(wizard.findChild<QRadioButton*>("Option1"))->click();
    EXPECT_TRUE(tabs->isTabVisible(3));
    EXPECT_TRUE(tabs->isTabVisible(4));
    tabs->setCurrentIndex(3);
    wizard.headClick(2, 2);
    EXPECT_EQ(wizard.mapping().columns().urlName, 2);
    lexo::testsupport::checked(wizard.findChild<QRadioButton*>("Option2"))->click();
    EXPECT_FALSE(tabs->isTabVisible(4));
    EXPECT_EQ(wizard.mapping().columns().urlName, 2) << "a switch keeps the earlier choice";
}

TEST_F(WindowTest, ExportWritesTheChosenFileAndCancelWritesNothing) {
    db().execute("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, Unterbegriff, MetaSuche) "
                 "VALUES ('Baum', 'Baum', 1, 1, 0, 'x')");
    QTemporaryDir dir;
    QString answer = QDir(dir.path()).filePath("out.txt");
    const auto rewrite = [](const QString& sql) {
        return filter::ApplyFilterToSQL(sql, filter::FilterContext{}, [](const QString&, const QString&) {});
    };
    ExportWindow w(
        shell::shared(), rewrite, [&](const QString&, const QString&, const QString&) { return answer; },
        [] { return QString(); }, nullptr);
    EXPECT_EQ(w.format(), ExportFormat::Text);
    EXPECT_FALSE(lexo::testsupport::checked(w.findChild<QRadioButton*>("Option1_0"))->isEnabled());
    for (const char* written : {"Option1_1", "Option1_2", "Option1_3", "Option1_4", "Option1_5"})
        EXPECT_TRUE(lexo::testsupport::checked(w.findChild<QRadioButton*>(written))->isEnabled()) << written;
    {
        MessageAnswerer ok(QMessageBox::Ok);
        w.exportNow();
        EXPECT_EQ(ok.count(), 1);
    }
    EXPECT_TRUE(readFile(answer).startsWith("\xFF\xFE")) << "Unicode is the window's character set";
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("schema.ini")));

    answer.clear();
    w.exportNow();
    EXPECT_TRUE(w.exportFileName().isEmpty());
}

TEST_F(WindowTest, ExportToAnAnsiPageAsksBeforeWritingWhatItCannotHold) {
    db().execute("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, Unterbegriff, MetaSuche) "
                 "VALUES ('дом', 'дом', 1, 1, 0, 'x')");
    QTemporaryDir dir;
    const QString answer = QDir(dir.path()).filePath("out.txt");
    const auto rewrite = [](const QString& sql) {
        return filter::ApplyFilterToSQL(sql, filter::FilterContext{}, [](const QString&, const QString&) {});
    };
    ExportWindow w(
        shell::shared(), rewrite, [&](const QString&, const QString&, const QString&) { return answer; },
        [] { return QString(); }, nullptr);
    lexo::testsupport::checked(w.findChild<QComboBox*>("Combo1"))->setCurrentIndex(0); // ANSI
    {
        MessageAnswerer no(QMessageBox::No);
        w.exportNow();
        ASSERT_EQ(no.count(), 1);
        EXPECT_TRUE(no.texts().front().contains(" 3")) << no.texts().front().toStdString();
    }
    EXPECT_FALSE(QFile::exists(answer));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("schema.ini")));
    {
        MessageAnswerer yes(QMessageBox::Yes); // the warning, then the closing message
        w.exportNow();
        EXPECT_EQ(yes.count(), 2);
    }
    EXPECT_TRUE(QFile::exists(answer));
}

TEST_F(WindowTest, AWorkbookWithALongNoteIsWrittenAndTheClosingMessageCountsTheCutCells) {
    db().execute("PARAMETERS pNote Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, "
                 "Unterbegriff, MetaSuche, Bemerkung) VALUES ('Baum', 'Baum', 1, 1, 0, 'x', pNote)",
                 {{"pNote", QString(44800, u'n')}});
    const shell::DialogTextList texts = shell::shared().gDialogTxt;
    shell::shared().gDialogTxt = testsupport::numberedDialogTexts();
    QTemporaryDir dir;
    const QString answer = QDir(dir.path()).filePath("out.xlsx");
    const auto rewrite = [](const QString& sql) {
        return filter::ApplyFilterToSQL(sql, filter::FilterContext{}, [](const QString&, const QString&) {});
    };
    ExportWindow w(
        shell::shared(), rewrite, [&](const QString&, const QString&, const QString&) { return answer; },
        [] { return QString(); }, nullptr);
    lexo::testsupport::checked(w.findChild<QRadioButton*>("Option1_3"))->click();
    ASSERT_EQ(w.format(), ExportFormat::Excel);
    MessageAnswerer ok(QMessageBox::Ok);
    w.exportNow();
    ASSERT_EQ(ok.count(), 1);
    EXPECT_TRUE(QFile::exists(answer));
    EXPECT_TRUE(ok.texts().front().endsWith(QStringLiteral("\rD385 1"))) << ok.texts().front().toStdString();
    shell::shared().gDialogTxt = texts;
}

TEST_F(WindowTest, CollectionImportCouplesItsBoxesAndCopiesTheEntries) {
    Collection source;
    source.db->execute(
        "INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, Unterbegriff, MetaSuche) "
        "VALUES ('Baum', 'Baum', 1, 1, 0, 'x')");
    auto* w = new CollectionImportWindow(shell::shared(), *source.db, source.path, {}, nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<CollectionImportWindow> alive(w);
    EXPECT_EQ(w->entries()->count(), 1);
    EXPECT_FALSE(w->check(1)->isEnabled());
    EXPECT_FALSE(w->check(9)->isChecked()) << "appending is the default";
    w->check(2)->setChecked(false);
    EXPECT_FALSE(w->check(3)->isChecked());
    EXPECT_FALSE(w->check(3)->isEnabled());
    w->check(2)->setChecked(true);
    EXPECT_TRUE(w->check(3)->isChecked());
    {
        MessageAnswerer yes(QMessageBox::Yes); // the question, the media question, the closing message
        w->runImport();
        EXPECT_EQ(yes.count(), 3);
    }
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(count("SELECT Count(*) FROM Woerterbuch WHERE Begriff = 'Baum'"), 1);
}

TEST_F(WindowTest, PictureImportListsTheChosenFilesAndImportsThem) {
    QTemporaryDir pictures;
    writeFile(QDir(pictures.path()).filePath("cat.jpg"), "cat");
    QDir().mkpath(shell::shared().gDBPath.left(shell::shared().gDBPath.size() - 4));
    QStringList answer;
    PictureImportWindow w(
        shell::shared(), [&](const QString&) { return answer; }, {}, nullptr);
    w.chooseFiles(); // cancelled
    EXPECT_FALSE(w.importButton()->isEnabled());
    answer = {QDir(pictures.path()).filePath("cat.jpg")};
    w.chooseFiles();
    ASSERT_EQ(w.files()->count(), 1);
    EXPECT_EQ(lexo::testsupport::checked(w.files()->item(0))->text(), "cat.jpg");
    EXPECT_TRUE(w.importButton()->isEnabled());
    w.prefix()->setText("  Foto ");
    {
        MessageAnswerer ok(QMessageBox::Ok);
        w.importNow();
        w.importNow(); // again: further entries
        EXPECT_EQ(ok.count(), 2);
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Woerterbuch WHERE Begriff LIKE 'Foto *'"), 2);
    EXPECT_EQ(w.files()->count(), 1) << "the window keeps its files";
}

TEST_F(WindowTest, FullTextImportReadsTheChosenAnsiFile) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("text.txt");
    writeFile(file, "Der B\xE4r brummt.\r\nDer B\xE4r schl\xE4"
                    "ft.\r\n");
    FullTextImportWindow w(shell::shared(), [&] { return file; }, {});
    EXPECT_FALSE(w.startButton()->isEnabled());
    w.chooseFile();
    EXPECT_TRUE(w.startButton()->isEnabled());
    w.check("Check1_0")->setChecked(false); // the counting attribute's name is an interface text
    {
        MessageAnswerer ok(QMessageBox::Ok);
        w.importNow();
        EXPECT_EQ(ok.count(), 1);
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Woerterbuch"), 4);
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Woerterbuch WHERE Begriff = 'B\u00E4r'").toInt(), 1);
    EXPECT_TRUE(db().scalar("SELECT Bemerkung FROM Woerterbuch WHERE Begriff = 'Der'")
                    .toString()
                    .startsWith("... Der"));
    EXPECT_EQ(count("SELECT Count(*) FROM WoerterbuchFlat"), 4);
}

namespace {
class TwoTables : public ForeignSource {
public:
    QStringList tableNames(TableKind kind) const override {
        return kind == TableKind::Tables ? QStringList{"Wörter", "my table"} : QStringList{};
    }
    ForeignTable readTable(const QString&) const override { return {}; }
};
} // namespace

TEST_F(WindowTest, TableChooserHandsBackOnlyAChoiceMadeWithOk) {
    TwoTables source;
    TableChooserDialog d(shell::shared(), source);
    auto* list = d.findChild<QListWidget*>("List1");
    auto* ok = d.findChild<QPushButton*>("Command1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_FALSE(ok->isEnabled());
    list->setCurrentRow(1);
    emit list->itemClicked(list->item(1));
    EXPECT_TRUE(ok->isEnabled());
    lexo::testsupport::checked(d.findChild<QRadioButton*>("Option2"))->click();
    EXPECT_EQ(list->count(), 0) << "the views list is empty";
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    EXPECT_TRUE(d.chosenTable().isEmpty()) << "OK without a selected item gives the empty name";

    TableChooserDialog again(shell::shared(), source);
    auto* list2 = again.findChild<QListWidget*>("List1");
    list2->setCurrentRow(1);
    emit list2->itemClicked(list2->item(1));
    lexo::testsupport::checked(again.findChild<QPushButton*>("Command1"))->click();
    EXPECT_EQ(again.chosenTable(), "my table");
}
