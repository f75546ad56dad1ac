// What a user meets when reopening, cascading and working in the editor, the configuration and the
// data views: windows inside their frames, tabs in sight, keys that do what the status line says.
#include "Checked.h"
#include "DesktopGuard.h"
#include "MainRoadFixture.h"

#include "browser/WordBrowserWindow.h"
#include "database/open/CollectionKindDialog.h"
#include "shell/window/CommandTable.h"
#include "shell/window/Launcher.h"
#include "views/DataViewWindow.h"

#include "jet/Database.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace lexo;
using namespace lexo::app::test;

namespace {

std::vector<QMdiSubWindow*> browserFrames(shell::window::MainWindow& main) {
    std::vector<QMdiSubWindow*> frames;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (dynamic_cast<browser::WordBrowserWindow*>(sub->widget()))
            frames.push_back(sub);
    return frames;
}

browser::WordBrowserWindow& browserIn(QMdiSubWindow* frame) {
    return *static_cast<browser::WordBrowserWindow*>(frame->widget());
}

QStringList terms(browser::WordBrowserWindow& w) {
    QStringList list;
    for (int i = 0; i < w.session().lines().size(); ++i)
        list << w.session().lines().at(i).text;
    return list;
}

// Every tab wholly inside its bar, the bar inside its window and needing no more than the screen.
void expectEveryTabInSight(const QTabWidget& tabs, const char* what) {
    const QRect bar = tabs.tabBar()->rect();
    for (int i = 0; i < tabs.count(); ++i) {
        if (!tabs.isTabVisible(i))
            continue;
        const QRect tab = tabs.tabBar()->tabRect(i);
        EXPECT_TRUE(bar.contains(tab)) << what << " tab " << i << " " << tabs.tabText(i).toStdString();
        EXPECT_GT(tab.width(), 20) << what << " tab " << i;
    }
    const QWidget* window = tabs.window();
    const QRect inWindow(tabs.tabBar()->mapTo(window, QPoint(0, 0)), tabs.tabBar()->size());
    EXPECT_TRUE(window->rect().contains(inWindow)) << what;
    EXPECT_LE(tabs.tabBar()->minimumSizeHint().width(), window->screen()->availableGeometry().width())
        << what;
}

// What the grids of a window show, cell by cell.
QString gridTexts(const QWidget& window) {
    QString shown;
    for (const QTableView* grid : window.findChildren<QTableView*>())
        for (int r = 0; grid->model() && r < grid->model()->rowCount(); ++r)
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                shown += grid->model()->index(r, c).data().toString() + QLatin1Char(' ');
    return shown;
}

} // namespace

class WindowsInFrame : public MainRoad {
protected:
    // Datei › 1 ‹the file›, answering the question to close the open one with Yes.
    void reopenFromRecentList() {
        ModalScript script;
        lexo::testsupport::found<QAction>(main(), QStringLiteral("mnuFilearray(1)"))->trigger();
        EXPECT_TRUE(testsupport::waitFor([&] { return shell::shared().gDB && script.finished(); }));
    }
    void expectInsideFrame(const QMdiSubWindow* frame, int index) {
        const QRect area = main().mdiArea()->viewport()->rect();
        EXPECT_TRUE(area.contains(frame->geometry()))
            << "window " << index << " at " << frame->geometry().x() << "," << frame->geometry().y() << " "
            << frame->geometry().width() << "x" << frame->geometry().height() << " in " << area.width() << "x"
            << area.height();
    }
};

TEST_F(WindowsInFrame, AReopenedCollectionHasItsToolbarAndAWordListInsideTheFrame) {
    createDictionary();
    reopenFromRecentList();
    ASSERT_TRUE(shell::shared().gDB);
    const std::vector<QMdiSubWindow*> frames = browserFrames(main());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(shell::shared().gChildWindows, 1);
    EXPECT_TRUE(lexo::testsupport::found<QFrame>(main(), QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(lexo::testsupport::found<QToolButton>(main(), QStringLiteral("SSCommand1"))->isVisible());
    EXPECT_TRUE(main().toolbarButton(2)->isVisible());
    expectInsideFrame(frames.front(), 0);
    EXPECT_EQ(terms(browserIn(frames.front())), QStringList{QStringLiteral("Haus")});
}

TEST_F(WindowsInFrame, ClosingACollectionEndsItsFilter) {
    createDictionary();
    {
        ModalScript script;
        script.expect(QStringLiteral("frmFilter"), [](QWidget& w) {
            auto* list = w.findChild<QListWidget*>(QStringLiteral("Combo2"));
            ASSERT_GT(list->count(), 0);
            list->item(0)->setSelected(true);
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        browserIn(browserFrames(main()).front())
            .findChild<QPushButton*>(QStringLiteral("SSCommand2"))
            ->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    }
    // Haus has no attribute: the filter leaves nothing.
    ASSERT_TRUE(terms(browserIn(browserFrames(main()).front())).isEmpty());
    reopenFromRecentList();
    const std::vector<QMdiSubWindow*> frames = browserFrames(main());
    ASSERT_EQ(frames.size(), 1u);
    browser::WordBrowserWindow& reopened = browserIn(frames.front());
    EXPECT_EQ(lexo::testsupport::found<QLabel>(reopened, QStringLiteral("Label1"))->text(),
              shell::shared().gLabelTxt[28]);
    EXPECT_EQ(terms(reopened), QStringList{QStringLiteral("Haus")});
    EXPECT_FALSE(main().mdiArea()->subWindowList().isEmpty());
}

// Datei › Neu with a collection open closes its windows, then asks for the new file: the
// closed word list is closed once, not again and again while the file dialog waits.
TEST_F(WindowsInFrame, ClosedWindowsStayClosedWhileTheNewFileIsChosen) {
    createDictionary();
    QPointer<QWidget> browser = browserFrames(main()).front()->widget();
    struct CloseCount : QObject {
        int closes = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            closes += e->type() == QEvent::Close ? 1 : 0;
            return false;
        }
    } count;
    browser->installEventFilter(&count);
    int whileChoosing = -1;
    ModalScript script;
    script.expect(QStringLiteral("frmChooseDBType"), [](QWidget& w) {
        QTest::mouseClick(static_cast<database::CollectionKindDialog&>(w).panel(1), Qt::LeftButton);
    });
    script.expect(QStringLiteral("QFileDialog"), [&](QWidget& w) {
        // The dialog's own loop, as a user leaves it open (a test wait would delete the window).
        QEventLoop waiting;
        QTimer::singleShot(200, &waiting, &QEventLoop::quit);
        waiting.exec();
        whileChoosing = count.closes;
        static_cast<QDialog&>(w).reject();
    });
    // From the menu, as a user runs it: inside the program's event loop.
    QTimer::singleShot(0, &main(), [this] { main().runItem(QStringLiteral("mnuNew")); });
    ASSERT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_GE(whileChoosing, 1) << "the word list was closed";
    EXPECT_LE(whileChoosing, 2) << "and not closed over and over: " << whileChoosing;
    EXPECT_TRUE(browser.isNull()) << "it is gone once the dialog is";
}

TEST_F(WindowsInFrame, FiveCascadedWordListsStayInsideTheFrame) {
    createDictionary();
    auto* more = main().findChild<QToolButton*>(QStringLiteral("SSCommand1"));
    for (size_t i = 0; i < 4; ++i) {
        more->click();
        EXPECT_TRUE(testsupport::waitFor([&] { return browserFrames(main()).size() == i + 2; }));
    }
    const std::vector<QMdiSubWindow*> frames = browserFrames(main());
    ASSERT_EQ(frames.size(), 5u);
    for (size_t i = 0; i < frames.size(); ++i)
        expectInsideFrame(frames[i], static_cast<int>(i));
    // Cascaded: each title bar below the one before, none hidden under the next.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_GT(frames[i]->y(), frames[i - 1]->y()) << i;
}

// Tab "Eintrag: Eigenschaften und Sachgebiete": a click on a choice, then Enter, assigns it.
TEST_F(WindowsInFrame, EnterInThePickListsAssigns) {
    createDictionary();
    int attributes = -1;
    int subjects = -1;
    int subjectsAfterRemoval = -1;
    ModalScript script;
    script.expect(QStringLiteral("frmEintrag"), [&](QWidget& w) {
        lexo::testsupport::found<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(5);
        testsupport::runPendingEvents();
        auto enterOn = [](QListWidget* list, int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
            QTest::keyClick(list, Qt::Key_Return);
        };
        auto* attributePicks = w.findChild<QListWidget*>(QStringLiteral("DBList9"));
        auto* subjectPicks = w.findChild<QListWidget*>(QStringLiteral("DBList11"));
        auto* chosenSubjects = w.findChild<QListWidget*>(QStringLiteral("List6"));
        if (attributePicks->count() > 0 && subjectPicks->count() > 0) {
            enterOn(attributePicks, 0);
            attributes = lexo::testsupport::found<QTableWidget>(w, QStringLiteral("DBGridEigenschaftWert"))
                             ->rowCount();
            enterOn(subjectPicks, 0);
            subjects = chosenSubjects->count();
            if (subjects > 0) {
                enterOn(chosenSubjects, 0);
                subjectsAfterRemoval = chosenSubjects->count();
            }
        }
        if (w.isVisible())
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1_2")), Qt::LeftButton);
    });
    main().runItem(QStringLiteral("mnuEditEntry"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_EQ(attributes, 1);
    EXPECT_EQ(subjects, 1);
    EXPECT_EQ(subjectsAfterRemoval, 0);
    EXPECT_EQ(shell::shared().gDB->scalar(QStringLiteral("SELECT COUNT(*) FROM relWoertWKat")).toInt(), 1);
}

TEST_F(WindowsInFrame, TheEditorAndTheConfigurationShowEveryTab) {
    createDictionary();
    bool newEntry = false;
    bool editing = false;
    bool configuration = false;
    ModalScript script;
    auto look = [](bool& seen, const char* what) {
        return [&seen, what](QWidget& w) {
            seen = true;
            expectEveryTabInSight(*w.findChild<QTabWidget*>(QStringLiteral("SSTab1")), what);
            static_cast<QDialog&>(w).reject();
        };
    };
    script.expect(QStringLiteral("frmEintrag"), look(newEntry, "new entry"));
    main().runItem(QStringLiteral("mnuNewEntry"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    script.expect(QStringLiteral("frmEintrag"), look(editing, "editing"));
    main().runItem(QStringLiteral("mnuEditEntry"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    script.expect(QStringLiteral("frmConfig"), look(configuration, "configuration"));
    main().runItem(QStringLiteral("mnuLexomantConfig"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_TRUE(newEntry && editing && configuration);
}

// A text file written in UTF-8, read with the default ANSI: the user is asked, and Yes reads the
// letters as they were written.
TEST_F(WindowsInFrame, AUtf8TextReadAsAnsiIsQuestionedFirst) {
    createDictionary();
    const QString path = home_.path() + QStringLiteral("/woerter.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("Begriff;Bedeutung\nÜbung;exercise\nStraße;street\n").toUtf8());
    }
    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), chooseFile(path));
    script.expect(QStringLiteral("frmTextImport"), [](QWidget& w) { static_cast<QDialog&>(w).accept(); });
    QString question;
    script.expect(QStringLiteral("QMessageBox"), [&question](QWidget& w) {
        auto& box = static_cast<QMessageBox&>(w);
        question = box.text();
        box.button(QMessageBox::Yes)->click();
    });
    main().runItem(QStringLiteral("mnuImportTextFormat"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    QString shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmImportExternalDB") && w->isVisible()) {
            shown += gridTexts(*w);
            w->close();
        }
    EXPECT_EQ(question, shell::shared().gDialogTxt[350]);
    EXPECT_TRUE(shown.contains(QStringLiteral("Straße"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("StraÃ"))) << shown.toStdString();
}

// The wizard's target grid shows the meaning columns an import fills, not the entry table's own;
// a click on a source column names it beside its caption.
// A semicolon file with a byte-order mark, as a spreadsheet writes it: the target preview shows
// its rows as they would be imported, follows the column choices and writes nothing.
TEST_F(WindowsInFrame, TheImportWizardPreviewsTheRowsAboutToBeImported) {
    createDictionary();
    const qint64 entries =
        shell::shared().gDB->scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch")).toLongLong();
    const QString path = home_.path() + QStringLiteral("/liste.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray text = "\xEF\xBB\xBF"
                          "Begriff;Bedeutung;Notiz\r\n"
                          " \xC3\x9C"
                          "bung ;exercise;\r\n"
                          "Stra\xC3\x9F"
                          "e;street;\"<b>\"\"fett\"\"</b>; \xF0\x9F\x98\x80\"\r\n";
        for (int i = 0; i < 300; ++i)
            text += QStringLiteral("Wort %1;word %1;\r\n").arg(i).toUtf8();
        file.write(text);
    }
    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), chooseFile(path));
    script.expect(QStringLiteral("frmTextImport"), [](QWidget& w) { static_cast<QDialog&>(w).accept(); });
    main().runItem(QStringLiteral("mnuImportTextFormat"));
    ASSERT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    QWidget* wizard = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmImportExternalDB") && w->isVisible())
            wizard = w;
    ASSERT_TRUE(wizard);
    auto* tabs = wizard->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    auto* target = wizard->findChild<QTableView*>(QStringLiteral("DataGrid2"));
    ASSERT_TRUE(tabs && target && target->model());
    QAbstractItemModel* preview = target->model();
    const auto cell = [preview](int r, int c) { return preview->data(preview->index(r, c)).toString(); };
    EXPECT_EQ(preview->rowCount(), 0) << "the collection's own entries are not shown";

    const auto click = [wizard, tabs](int tab, int column) {
        tabs->setCurrentIndex(tab);
        auto* grid = wizard->findChild<QTableView*>(QStringLiteral("DataGrid1_%1").arg(tab - 1));
        ASSERT_TRUE(grid);
        emit grid->horizontalHeader()->sectionClicked(column);
    };
    click(1, 0);
    click(2, 1);
    click(3, 2);
    tabs->setCurrentIndex(6);
    QStringList headings;
    for (int c = 0; c < preview->columnCount(); ++c)
        if (!target->isColumnHidden(c))
            headings << preview->headerData(c, Qt::Horizontal).toString();
    const shell::Shared& g = shell::shared();
    EXPECT_EQ(headings, (QStringList{g.gLabelTxt[55], g.gLabelTxt[72], g.gLabelTxt[19]}));
    ASSERT_GE(preview->rowCount(), 3);
    EXPECT_LT(preview->rowCount(), 300) << "the first rows, not the whole file";
    EXPECT_EQ(cell(0, 0), QString::fromUtf8("Übung")) << "read as UTF-8, blanks trimmed";
    EXPECT_EQ(cell(1, 0), QString::fromUtf8("Straße"));
    EXPECT_EQ(cell(1, 2), QString::fromUtf8("<b>\"fett\"</b>; 😀"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("word 0"));

    // The term column chosen anew: the preview follows at once.
    click(1, 1);
    tabs->setCurrentIndex(6);
    EXPECT_EQ(cell(0, 0), QStringLiteral("exercise"));
    EXPECT_EQ(shell::shared().gDB->scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch")).toLongLong(),
              entries)
        << "nothing is written before the run";

    // "Gewählte Spalte:" stands beside the chosen term column.
    auto* chosen = wizard->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(chosen->text().isEmpty());
    QLabel* caption = nullptr;
    for (QLabel* l : wizard->findChildren<QLabel*>())
        if (l->text() == g.gLabelTxt[344])
            caption = l;
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->parentWidget(), chosen->parentWidget());
    const QRect c(caption->mapTo(wizard, QPoint(0, 0)), caption->size());
    const QRect v(chosen->mapTo(wizard, QPoint(0, 0)), chosen->size());
    EXPECT_TRUE(c.top() < v.bottom() && v.top() < c.bottom()) << "on one line";
    EXPECT_LT(c.left(), v.left());
    wizard->close();
}

// Entries -> subject areas: the first grid scrolled to its end by the scroll bar, every grid
// shows the same rows at the same height.
TEST_F(WindowsInFrame, DataViewGridsStayAlignedAtTheEnd) {
    createDictionary();
    shell::Shared& g = shell::shared();
    for (int i = 0; i < 60; ++i) {
        const QString term = QStringLiteral("Wort%1 mit einem recht langen Namen, der breit wird")
                                 .arg(i, 2, 10, QLatin1Char('0'));
        g.gDB->execute(
            QStringLiteral("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, ID_Woerterbuch1) "
                           "VALUES ('%1', '%1', 1, 0)")
                .arg(term));
    }
    g.gDB->execute(QStringLiteral("INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) "
                                  "SELECT ID_Woerterbuch, (SELECT MIN(ID_Sachgebiet) FROM WSachgebiet) "
                                  "FROM Woerterbuch"));
    main().runItem(QStringLiteral("mnuViewEntriesSubjects"));
    views::DataViewWindow* view = nullptr;
    EXPECT_TRUE(testsupport::waitFor([&] {
        for (QMdiSubWindow* sub : main().mdiArea()->subWindowList())
            if (auto* v = dynamic_cast<views::DataViewWindow*>(sub->widget()))
                view = v;
        return view != nullptr;
    }));
    ASSERT_TRUE(view);
    view->window()->activateWindow();
    ASSERT_TRUE(testsupport::waitForActive(view->window()));
    std::vector<QTableView*> grids;
    for (int i = 0; i < 6; ++i)
        if (view->grid(i)->isVisible())
            grids.push_back(view->grid(i));
    ASSERT_GE(grids.size(), 2u);
    while (grids.front()->model()->canFetchMore(QModelIndex()))
        grids.front()->model()->fetchMore(QModelIndex());
    QScrollBar* bar = grids.front()->verticalScrollBar();
    EXPECT_TRUE(testsupport::waitFor([&] { return bar->maximum() > 0; }));
    ASSERT_GT(bar->maximum(), 0);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    testsupport::runPendingEvents();
    const int last = grids.front()->model()->rowCount() - 1;
    auto rowTop = [view](QTableView* grid, int row) {
        return grid->viewport()->mapTo(view, QPoint(0, grid->rowViewportPosition(row))).y();
    };
    for (size_t i = 1; i < grids.size(); ++i) {
        EXPECT_EQ(rowTop(grids[i], last), rowTop(grids.front(), last))
            << grids[i]->objectName().toStdString();
        EXPECT_EQ(grids[i]->verticalScrollBar()->value(), bar->value())
            << grids[i]->objectName().toStdString();
    }
}

// A link entry: the term's caption at its box, no palette slider, the URLs tab in sight and open.
TEST_F(WindowsInFrame, TheLinkEditorKeepsItsCaptionAtItsBoxAndShowsTheUrls) {
    createCollection(Kind::LinkCollection);
    ASSERT_EQ(shell::shared().gProjektTyp, shell::DictionaryKind::LinkCollection);
    bool seen = false;
    ModalScript script;
    script.expect(QStringLiteral("frmEintrag"), [&seen](QWidget& w) {
        seen = true;
        auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        expectEveryTabInSight(*tabs, "link entry");
        EXPECT_TRUE(tabs->isTabEnabled(7));
        EXPECT_FALSE(lexo::testsupport::found<QWidget>(w, QStringLiteral("Slider1"))->isVisible());
        const QWidget* caption = w.findChild<QLabel*>(QStringLiteral("Label1"));
        const QWidget* term = w.findChild<QLineEdit*>(QStringLiteral("TextBox1"));
        const int gap =
            term->mapTo(&w, QPoint(0, 0)).y() - caption->mapTo(&w, QPoint(0, caption->height())).y();
        EXPECT_LT(gap, 20) << "the caption " << gap << " pixels above its box";
        static_cast<QDialog&>(w).reject();
    });
    main().runItem(QStringLiteral("mnuEditEntry"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_TRUE(seen);
}

// Commands of the menus that only an open collection shows, asked for without one (by a shortcut
// or another window): nothing opens and nothing breaks.
TEST_F(WindowsInFrame, CollectionCommandsRefuseWithoutACollection) {
    ASSERT_FALSE(shell::shared().gDB);
    ModalScript script;
    for (const char* item : {"mnuNewHistory", "mnuChangeHistory", "mnuViewGeneral", "mnuSearchEntry",
                             "mnuStatistic", "mnuEditEntry", "mnuImportTextFormat", "SSCommand2(4)"}) {
        main().runItem(QString::fromLatin1(item));
        testsupport::runPendingEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w != &main() && !qobject_cast<QMenu*>(w))
                << item << " opened " << w->objectName().toStdString();
    }
    EXPECT_TRUE(main().mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(script.unexpectedMessages().isEmpty())
        << script.unexpectedMessages().join(" / ").toStdString();
}

namespace {

// At least eight rows of the list in sight at once.
void expectRowsInSight(const QListWidget& list) {
    ASSERT_GT(list.count(), 0) << list.objectName().toStdString();
    EXPECT_GE(list.viewport()->height(), 8 * list.sizeHintForRow(0)) << list.objectName().toStdString();
}

} // namespace

// The filter's attribute list: its choices in sight and named below it, also the one scrolled away.
TEST_F(WindowsInFrame, TheFilterListsShowWhatIsChosen) {
    createDictionary();
    QString chosenText;
    QStringList picked;
    ModalScript script;
    script.expect(QStringLiteral("frmFilter"), [&](QWidget& w) {
        auto* attributes = w.findChild<QListWidget*>(QStringLiteral("Combo2"));
        expectRowsInSight(*attributes);
        expectRowsInSight(*w.findChild<QListWidget*>(QStringLiteral("Combo3")));
        for (int row : {0, attributes->count() - 1}) {
            attributes->item(row)->setSelected(true);
            picked << attributes->item(row)->text();
        }
        attributes->scrollToTop();
        chosenText = lexo::testsupport::found<QLabel>(w, QStringLiteral("Label12"))->text();
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
        static_cast<QDialog&>(w).reject();
    });
    lexo::testsupport::found<QPushButton>(browserIn(browserFrames(main()).front()),
                                          QStringLiteral("SSCommand2"))
        ->click();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    ASSERT_EQ(picked.size(), 2);
    for (const QString& name : picked)
        EXPECT_TRUE(chosenText.contains(name)) << chosenText.toStdString();
}

// Services: the deletion of assignments names its two lists and shows their rows.
TEST_F(WindowsInFrame, TheDeletionOfAssignmentsNamesAndShowsItsLists) {
    createDictionary();
    main().registry().call(QStringLiteral("frmDeleteEigenschaftSach"));
    QWidget* window = waitForTopLevel(QStringLiteral("frmDeleteEigenschaftSach"));
    ASSERT_TRUE(window);
    auto* pick = window->findChild<QListWidget*>(QStringLiteral("DBList1"));
    expectRowsInSight(*pick);
    auto* chosen = window->findChild<QListWidget*>(QStringLiteral("List1"));
    EXPECT_GE(chosen->viewport()->height(), 8 * pick->sizeHintForRow(0));
    QStringList captions;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible())
            captions << label->text();
    const shell::Shared& g = shell::shared();
    EXPECT_TRUE(captions.contains(g.gLabelTxt[1044]) && captions.contains(g.gLabelTxt[1045]))
        << captions.join(QStringLiteral(" | ")).toStdString();
    window->close();
}

// No opener takes the link: the user reads the program's own words.
TEST_F(WindowsInFrame, ALinkNoBrowserTakesIsReportedInTheProgramsWords) {
    shell::window::LaunchPlan plan;
    plan.action = shell::window::LaunchAction::OpenUrl;
    plan.url = QUrl(QStringLiteral("https://example.org/wort"));
    testsupport::DesktopGuard& desktop =
        *testsupport::checked(testsupport::DesktopGuard::instance(), "desktop guard");
    desktop.setRefusing(true);
    ModalScript script;
    EXPECT_FALSE(shell::window::executeLaunchPlan(plan, &main()));
    desktop.setRefusing(false);
    EXPECT_TRUE(
        testsupport::waitFor([&] { return script.finished() && !script.unexpectedMessages().isEmpty(); }));
    ASSERT_EQ(script.unexpectedMessages().size(), 1);
    const QString message = script.unexpectedMessages().front();
    EXPECT_TRUE(message.contains(shell::shared().gDialogTxt.text(351))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("https://example.org/wort"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Cannot"))) << message.toStdString();
}

// File/Backup: the folder caption names the folder the copy goes to, and follows the choice.
TEST_F(WindowsInFrame, TheBackupCaptionNamesTheTargetFolder) {
    createDictionary();
    const QString caption = shell::shared().gLabelTxt[713];
    const QString chosen = QFileInfo(home_.path()).absoluteFilePath();
    QString before;
    QString after;
    ModalScript script;
    script.expect(QStringLiteral("frmBackup"), [&](QWidget& w) {
        auto captionText = [&w, &caption] {
            for (const QLabel* label : w.findChildren<QLabel*>())
                if (label->text().startsWith(caption))
                    return label->text();
            return QString();
        };
        before = captionText();
        auto* tree = w.findChild<QTreeView*>(QStringLiteral("Dir1"));
        tree->setCurrentIndex(static_cast<QFileSystemModel*>(tree->model())->index(chosen));
        after = captionText();
        lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command2"))->click();
    });
    main().runItem(QStringLiteral("mnuBackup"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_TRUE(before.contains(QFileInfo(shell::shared().gAppDataPath).absoluteFilePath()))
        << before.toStdString();
    EXPECT_EQ(after, caption + QLatin1Char(' ') + chosen);
}

// A backup copies under the progress window, above every window while the program answers, and
// ends with the program's information about what it wrote.
TEST_F(WindowsInFrame, ABackupCopiesUnderTheProgressWindowAndSaysWhatItWrote) {
    createDictionary();
    const QString chosen = QFileInfo(home_.path()).absoluteFilePath() + QStringLiteral("/sicherung");
    ASSERT_TRUE(QDir().mkpath(chosen));
    ModalScript script; // the close question is answered Yes, the report OK
    script.expect(QStringLiteral("frmBackup"), [&](QWidget& w) {
        auto* tree = w.findChild<QTreeView*>(QStringLiteral("Dir1"));
        ASSERT_TRUE(tree);
        tree->setCurrentIndex(static_cast<QFileSystemModel*>(tree->model())->index(chosen));
        lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command1"))->click();
    });
    RunWatch watch;
    main().runItem(QStringLiteral("mnuBackup"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_TRUE(testsupport::waitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(watch.sawModalProgress());
    const QStringList written = QDir(chosen).entryList(QStringList{QStringLiteral("*.LXD")}, QDir::Files);
    EXPECT_EQ(written.size(), 1) << written.join(" ").toStdString();
    ASSERT_FALSE(script.unexpectedMessages().isEmpty());
    EXPECT_TRUE(script.unexpectedMessages().back().contains(chosen))
        << script.unexpectedMessages().join(" / ").toStdString();
}
