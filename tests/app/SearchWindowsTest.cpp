#include "Checked.h"
#include "StartupFixture.h"

#include "RowSupport.h"
#include "WidgetSupport.h"

#include "app/AppBrowserHost.h"
#include "app/AppController.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/SearchIndexes.h"
#include "database/schema/StandardRows.h"
#include "filter/FilterDialog.h"
#include "filter/FilterState.h"
#include "search/SearchWindow.h"
#include "search/TreeViewWindow.h"
#include "shell/Shared.h"
#include "shell/SplashWindow.h"
#include "shell/StartupSequence.h"
#include "shell/window/MainWindow.h"

#include "jet/Database.h"
#include "jet/TextIndex.h"

#include "OlderCollection.h"
#include "RawSqlite.h"
#include "Wait.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace lexo;
using lexo::shell::test::StartupTest;

namespace {

QWidget* visibleTopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// The program as a new user starts it, with a small collection opened from the recent files.
class SearchCommands : public StartupTest {
protected:
    void TearDown() override {
        if (controller)
            controller->mainWindow().closer().closeDB();
        answers.reset();
        controller.reset();
        startup.reset();
        StartupTest::TearDown();
    }

    void startAndOpen() {
        const QString path = home_.filePath("dict.lxd");
        {
            auto db = database::NewLocalDB(path);
            testsupport::addRow(*db, "Sprache", {{"ProjektTyp", 1}, {"SchriftVon", "Arial"}});
            database::GenerateBuchstabenFilter(*db);
            for (const char* term : {"Apfel", "Baum", "Zaun"}) {
                const qint64 id = testsupport::addRow(*db, "Woerterbuch",
                                                      {{"Begriff", term},
                                                       {"SortBegriff", term},
                                                       {"MetaSuche", term},
                                                       {"Bemerkung", QString("Bemerkung zu ") + term},
                                                       {"Ebene", 1},
                                                       {"Prioritaet", 0},
                                                       {"DatabaseName", "DICT.LXD"}});
                testsupport::linkToMainEntry(*db, id, id);
                if (QString(term) == "Baum")
                    baum = id;
            }
        }
        startup = std::make_unique<shell::StartupSequence>(g(), folders(), sound_);
        controller = std::make_unique<app::AppController>(*startup);
        answers.emplace(QMessageBox::No);
        shell::SplashWindow splash(*startup);
        QObject::connect(&splash, &shell::SplashWindow::timerElapsed, controller.get(), [&] {
            controller->showMainWindow();
            splash.close();
        });
        splash.start();
        shell::window::MainWindow& frame = controller->mainWindow();
        ASSERT_TRUE(testsupport::waitFor([&] { return frame.isVisible(); }));
        frame.addRecentFile(path);
        QAction* recent = frame.findChild<QAction*>("mnuFilearray(1)");
        ASSERT_NE(recent, nullptr);
        recent->trigger();
        ASSERT_TRUE(testsupport::waitFor([&] {
            return g().gDBOpen && !frame.mdiArea()->subWindowList().isEmpty();
        })) << answers->texts().join("|").toStdString();
        activateFrame();
    }

    void activateFrame() {
        controller->mainWindow().activateWindow();
        ASSERT_TRUE(testsupport::waitForActive(&controller->mainWindow()));
    }

    shell::Shared& g() { return shell::shared(); }

    std::unique_ptr<shell::StartupSequence> startup;
    std::unique_ptr<app::AppController> controller;
    std::optional<testsupport::MessageAnswerer> answers;
    qint64 baum = 0;
};

// F3, F5, the overview items and the word browser's look-up each reach their window, and a
// search result reaches the word browser.
TEST_F(SearchCommands, EachWindowFromItsCommand) {
    ASSERT_NO_FATAL_FAILURE(startAndOpen());
    shell::Shared& g = shell::shared();
    shell::window::MainWindow& frame = controller->mainWindow();
    app::AppController& controller = *this->controller;

    for (const char* item : {"mnuSearchEntry", "mnuGoto", "mnuViewAttributeEntry", "mnuViewFieldEntry",
                             "mnuViewEntryCrosslinks"})
        EXPECT_TRUE(frame.action(QString::fromLatin1(item))->isEnabled()) << item;

    QTest::keyClick(&frame, Qt::Key_F3);
    auto* search = qobject_cast<search::SearchWindow*>(visibleTopLevel("frmSearch"));
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(lexo::testsupport::checked(search->findChild<QTableWidget*>("DataGrid1"))->isVisible());
    testsupport::typeInto(search->findChild<QLineEdit*>("TextBox1"), "bau");
    search->searchNow();
    ASSERT_EQ(lexo::testsupport::checked(search->findChild<QTableWidget*>("DataGrid1"))->rowCount(), 1);
    EXPECT_TRUE(search->jumpToChosen());
    EXPECT_EQ(g.gShownWortID, baum);
    search->close();

    activateFrame();
    QTest::keyClick(&frame, Qt::Key_F5);
    ASSERT_EQ(visibleTopLevel("frmSearch"), search); // one window for the run
    EXPECT_TRUE(lexo::testsupport::checked(search->findChild<QTableWidget*>("DataGrid2"))->isVisible());
    // The typed text stays for the go-to list.
    QTableWidget* goTo = search->findChild<QTableWidget*>("DataGrid2");
    ASSERT_EQ(goTo->rowCount(), 1);
    EXPECT_EQ(lexo::testsupport::checked(goTo->item(0, 0))->text(), "Baum");

    for (const char* item : {"mnuViewAttributeEntry", "mnuViewFieldEntry", "mnuViewEntryCrosslinks"}) {
        frame.action(QString::fromLatin1(item))->trigger();
        EXPECT_NE(visibleTopLevel("frmTreeView"), nullptr) << item;
    }
    EXPECT_EQ(g.gViewNo, 2);

    g.gBegriff = "bemerkung";
    g.gMarkText = "Bemerkung";
    app::AppBrowserHost(controller).showSelectedWordLookup();
    QWidget* lookUp = visibleTopLevel("frmSearchSelectedWord");
    ASSERT_NE(lookUp, nullptr);
    EXPECT_EQ(lexo::testsupport::checked(lookUp->findChild<QTableWidget*>("List2"))->rowCount(), 3);
    lookUp->close();
    // Closing the collection takes the lists of its rows with it.
    frame.closer().closeDB();
    EXPECT_EQ(visibleTopLevel("frmTreeView"), nullptr);
    EXPECT_EQ(visibleTopLevel("frmSearch"), nullptr);
}

// A collection made before the search index gets it when it is opened, and the search
// dialog's remark option finds through it what reading every row finds.
TEST_F(SearchCommands, AnOlderCollectionIsSearchedThroughItsNewIndex) {
    const QString path = home_.filePath("dict.lxd");
    ASSERT_NO_FATAL_FAILURE(startAndOpen());
    controller->mainWindow().closer().closeDB();
    testsupport::dropSearchIndexes(path);
    testsupport::rawExec(
        path, "UPDATE Woerterbuch SET Bemerkung = 'Ein Baum im \"Wald\" [sic]' WHERE Begriff = 'Baum'");

    shell::window::MainWindow& frame = controller->mainWindow();
    QAction* recent = frame.findChild<QAction*>("mnuFilearray(1)");
    ASSERT_NE(recent, nullptr);
    recent->trigger();
    ASSERT_TRUE(
        testsupport::waitFor([&] { return g().gDBOpen && !frame.mdiArea()->subWindowList().isEmpty(); }));
    for (const jet::TextIndexLayout& indexed : database::searchIndexedTables())
        EXPECT_TRUE(g().gDB->hasTextIndex(indexed)) << indexed.table.toStdString();
    activateFrame();

    ASSERT_TRUE(frame.action(QStringLiteral("mnuSearchEntry"))->isEnabled());
    frame.action(QStringLiteral("mnuSearchEntry"))->trigger();
    auto* search = qobject_cast<search::SearchWindow*>(visibleTopLevel("frmSearch"));
    ASSERT_NE(search, nullptr) << answers->texts().join("|").toStdString();
    lexo::testsupport::checked(search->findChild<QRadioButton*>("Option5"))->setChecked(true);
    QTableWidget* hits = search->findChild<QTableWidget*>("DataGrid1");
    for (const auto& [text, rows] : std::vector<std::pair<QString, int>>{
             {"\"wald\" [SIC", 1}, {"BEMERKUNG ZU", 2}, {"ald\" OR zu", 0}, {"[sic]*", 0}}) {
        SCOPED_TRACE(text.toStdString());
        QLineEdit* box = search->findChild<QLineEdit*>("TextBox1");
        box->clear();
        testsupport::typeInto(box, text);
        search->searchNow();
        EXPECT_EQ(lexo::testsupport::checked(hits)->rowCount(), rows);
    }
    QLineEdit* box = search->findChild<QLineEdit*>("TextBox1");
    box->clear();
    testsupport::typeInto(box, "im \"WALD");
    search->searchNow();
    ASSERT_EQ(hits->rowCount(), 1);
    EXPECT_TRUE(search->jumpToChosen());
    EXPECT_EQ(g().gShownWortID, baum);
    search->close();
}

// Texts of two characters go through the index's runs that begin with them, one character reads
// every row: the search window finds them in every case form, at a value's end too, with the
// wildcards as characters, in any script.
TEST_F(SearchCommands, ShortTextsFindTheirRows) {
    ASSERT_NO_FATAL_FAILURE(startAndOpen());
    for (const char* term : {"Straße", "ÄRGER", "שלום", "🐶 Hund", "a*b", "Nr #1", "Frage?"}) {
        const qint64 id = testsupport::addRow(*g().gDB, "Woerterbuch",
                                              {{"Begriff", term},
                                               {"SortBegriff", term},
                                               {"Ebene", 1},
                                               {"Prioritaet", 0},
                                               {"DatabaseName", "DICT.LXD"}});
        testsupport::linkToMainEntry(*g().gDB, id, id);
    }
    shell::window::MainWindow& frame = controller->mainWindow();
    QTest::keyClick(&frame, Qt::Key_F3);
    auto* search = qobject_cast<search::SearchWindow*>(visibleTopLevel("frmSearch"));
    ASSERT_NE(search, nullptr);
    QTableWidget* hits = search->findChild<QTableWidget*>("DataGrid1");
    QLineEdit* box = search->findChild<QLineEdit*>("TextBox1");
    struct Case {
        const char* option;
        const char* text;
        QStringList found; // the first column: the value that holds the text
    };
    const std::vector<Case> cases = {
        {"Option1", "AU", {"Baum", "Zaun"}},
        {"Option1", "u", {"Baum", "🐶 Hund", "Zaun"}},
        {"Option1", "ẞE", {"Straße"}},
        {"Option1", "ss", {}},
        {"Option1", "är", {"ÄRGER"}},
        {"Option1", "ar", {}},
        {"Option1", "לו", {"שלום"}},
        {"Option1", "🐶", {"🐶 Hund"}},
        {"Option1", "*", {"a*b"}},
        {"Option1", "#", {"Nr #1"}},
        {"Option1", "e?", {"Frage?"}},
        {"Option1", "qj", {}},
        {"Option1", "nR", {"Nr #1"}},
        {"Option5", "ZU", {"Bemerkung zu Apfel", "Bemerkung zu Baum", "Bemerkung zu Zaun"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.text);
        lexo::testsupport::checked(search->findChild<QRadioButton*>(c.option))->setChecked(true);
        box->clear();
        // As an input method hands over what the keyboard has no key for.
        box->setFocus();
        QInputMethodEvent typed;
        typed.setCommitString(QString::fromUtf8(c.text));
        QApplication::sendEvent(box, &typed);
        ASSERT_EQ(box->text(), QString::fromUtf8(c.text));
        search->searchNow();
        QStringList found;
        for (int row = 0; row < lexo::testsupport::checked(hits)->rowCount(); ++row)
            found << lexo::testsupport::checked(hits->item(row, 0))->text();
        found.sort();
        QStringList expected = c.found;
        expected.sort();
        EXPECT_EQ(found, expected);
    }
    search->close();
}

// Under an active filter the search asks first: No opens nothing, Yes resets the filter and
// opens the window.
TEST_F(SearchCommands, ActiveFilterIsAskedAboutFirst) {
    ASSERT_NO_FATAL_FAILURE(startAndOpen());
    shell::window::MainWindow& frame = controller->mainWindow();
    filter::FilterDialog& dialog = controller->filterDialog();
    auto* fromDate = dialog.findChild<QLineEdit*>("Text1");
    ASSERT_NE(fromDate, nullptr);
    fromDate->setText("01.01.2026");
    ASSERT_TRUE(filter::IsFilterActive(dialog.state()));

    answers.emplace(QMessageBox::No);
    QTest::keyClick(&frame, Qt::Key_F3);
    EXPECT_EQ(answers->count(), 1);
    EXPECT_EQ(visibleTopLevel("frmSearch"), nullptr);

    answers.emplace(QMessageBox::Yes);
    activateFrame();
    QTest::keyClick(&frame, Qt::Key_F5);
    EXPECT_EQ(answers->count(), 1);
    EXPECT_FALSE(filter::IsFilterActive(dialog.state()));
    EXPECT_NE(visibleTopLevel("frmSearch"), nullptr);
}

} // namespace
