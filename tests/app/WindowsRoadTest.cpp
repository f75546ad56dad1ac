// Windows beside the word browser: the print window without waiting, and the browser in a
// small main window.
#include "MainRoadFixture.h"

#include "Checked.h"
#include "Wait.h"
#include "browser/WordBrowserWindow.h"
#include "publish/PrintWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

using namespace lexo;
using namespace lexo::app::test;

namespace {

QMdiSubWindow* browserFrame(shell::window::MainWindow& main) {
    browser::WordBrowserWindow* browser = activeBrowser(main);
    return browser ? qobject_cast<QMdiSubWindow*>(browser->parentWidget()) : nullptr;
}

TEST_F(MainRoad, ThePrintWindowStaysOpenWhileTheUserGoesBackToTheBrowser) {
    createDictionary();
    QMdiSubWindow* frame = browserFrame(main());
    ASSERT_TRUE(frame);
    auto* browser = static_cast<browser::WordBrowserWindow*>(frame->widget());
    main().runItem(QStringLiteral("mnuPrintToHTML"));
    auto* print = main().findChild<publish::PrintWindow*>();
    ASSERT_TRUE(print);
    ASSERT_TRUE(testsupport::waitForActive(print));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Back to the browser: it takes the focus and its commands run while the print window shows.
    main().activateWindow();
    ASSERT_TRUE(testsupport::waitForActive(&main()));
    main().mdiArea()->setActiveSubWindow(frame);
    auto* list = browser->findChild<QListView*>(QStringLiteral("List2"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_TRUE(main().action(QStringLiteral("mnuEditEntry"))->isEnabled());
    EXPECT_TRUE(print->isVisible());

    // A second command brings the same window to the front, now in its own mode.
    main().runItem(QStringLiteral("mnuPrintReport"));
    EXPECT_EQ(main().findChildren<publish::PrintWindow*>().size(), 1);
    EXPECT_EQ(main().findChild<publish::PrintWindow*>(), print);
    EXPECT_TRUE(testsupport::waitForActive(print));
    EXPECT_TRUE(lexo::testsupport::found<QWidget>(*print, QStringLiteral("Option1"))->isVisibleTo(print));
}

// A run that writes a file says in the status line what it wrote and where; text and HTML
// both, since the HTML run writes several pages and names their folder.
TEST_F(MainRoad, APublishingRunNamesWhatItWroteInTheStatusLine) {
    createDictionary();
    auto* status = main().findChild<QLabel*>(QStringLiteral("txtStatusMsg"));
    ASSERT_TRUE(status);
    for (const char* item : {"mnuPrintToXML", "mnuPrintToHTML"}) {
        SCOPED_TRACE(item);
        const QString path = home_.path() + QStringLiteral("/out_%1/Ausgabe").arg(QString::fromLatin1(item));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        EXPECT_TRUE(publishTo(QString::fromLatin1(item), path));
        const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        EXPECT_TRUE(status->text().contains(folder)) << status->text().toStdString();
        EXPECT_FALSE(status->text().startsWith(folder)) << "the place follows a text";
    }
    // The pages hold the entry made through the new collection's road.
    QFile page(home_.path() + QStringLiteral("/out_mnuPrintToHTML/Ausgabe_1.HTM"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("<H2>Haus"));
}

// While the pages are written the progress window stands above every window and the program
// answers; at the end the user is told what was written.
TEST_F(MainRoad, PublishingShowsItsProgressAndEndsWithWhatItWrote) {
    createDictionary();
    const QString path = home_.path() + QStringLiteral("/seiten/Ausgabe");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    main().runItem(QStringLiteral("mnuPrintToHTML"));
    auto* print = main().findChild<publish::PrintWindow*>();
    ASSERT_TRUE(print);
    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), chooseFile(path));
    RunWatch watch;
    lexo::testsupport::found<QPushButton>(*print, QStringLiteral("Command4"))->click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(watch.sawModalProgress());
    ASSERT_EQ(script.unexpectedMessages().size(), 1) << script.unexpectedMessages().join(" / ").toStdString();
    EXPECT_TRUE(script.unexpectedMessages().front().endsWith(QStringLiteral("Einträge geschrieben: 1")))
        << script.unexpectedMessages().front().toStdString();
}

// While the sort keys are rewritten their progress window stands above every window: a letter
// the user clicks in the word list meanwhile is not run inside the rebuild.
TEST_F(MainRoad, ALetterClickedDuringTheSortKeyRebuildIsNotRun) {
    createDictionary();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    auto* letter = browser->findChild<QPushButton*>(QStringLiteral("Command1_4"));
    ASSERT_TRUE(letter);
    ASSERT_FALSE(letter->text().isEmpty());
    const shell::Shared& g = shell::shared();
    const QString shownLetter = g.gFilterBuchstabe1;
    main().runItem(QStringLiteral("mnuServicesOverview"));
    QWidget* hub = nullptr;
    QTRY_VERIFY((hub = QApplication::activeWindow()) && hub->objectName() == QStringLiteral("frmServices"));
    auto* sortKeys = hub->findChild<QRadioButton*>(QStringLiteral("Option1_5"));
    ASSERT_TRUE(sortKeys);
    sortKeys->click();
    ModalScript script; // the rebuild's question is answered Yes
    bool letterRun = false;
    RunWatch watch([&] {
        // As the desktop delivers a click: through the window system, where a modal window
        // holds back input to the others.
        QWindow* frame = letter->window()->windowHandle();
        ASSERT_TRUE(frame);
        QTest::mouseClick(frame, Qt::LeftButton, {},
                          letter->mapTo(letter->window(), letter->rect().center()));
        QCoreApplication::processEvents();
        letterRun = g.gFilterBuchstabe1 != shownLetter;
    });
    lexo::testsupport::found<QPushButton>(*hub, QStringLiteral("Command1"))->click();
    EXPECT_TRUE(watch.sawModalProgress());
    EXPECT_FALSE(letterRun);
    EXPECT_EQ(g.gFilterBuchstabe1, shownLetter);
}

// Closing compacts the file under the progress window, which stands above every window while
// the program goes on answering.
TEST_F(MainRoad, ClosingCompactsUnderTheProgressWindow) {
    createDictionary();
    RunWatch watch;
    main().runItem(QStringLiteral("mnuClose"));
    EXPECT_TRUE(watch.sawModalProgress());
    EXPECT_FALSE(shell::shared().gDBOpen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainRoad, InASmallWindowTheBrowserScrollsToItsBottomRow) {
    createDictionary();
    QMdiSubWindow* frame = browserFrame(main());
    ASSERT_TRUE(frame);
    auto* browser = static_cast<browser::WordBrowserWindow*>(frame->widget());
    main().resize(420, 330);
    frame->showMaximized();
    EXPECT_TRUE(testsupport::waitFor([&] { return frame->isMaximized(); }));
    testsupport::runPendingEvents();
    auto* area = browser->findChild<QScrollArea*>(QStringLiteral("frmWoerterScroll"));
    ASSERT_TRUE(area);
    ASSERT_LT(area->viewport()->height(), 400);
    EXPECT_GE(area->widget()->height(), 400);
    EXPECT_GE(area->widget()->width(), 600);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(area->horizontalScrollBar()->isVisible(), area->viewport()->width() < 600)
        << area->viewport()->width();
    QPushButton* report = browser->findChild<QPushButton*>(QStringLiteral("SSCommand3"));
    ASSERT_TRUE(report);
    // The bottom row keeps its height and comes into view with the bars.
    EXPECT_GE(report->height(), report->minimumSizeHint().height());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(0);
    testsupport::runPendingEvents();
    const QRect shown(report->mapTo(area->viewport(), QPoint(0, 0)), report->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown));
}

} // namespace
