#include "Checked.h"
#include "Fixture.h"
#include "TestTexts.h"

#include "shell/Shared.h"
#include "shell/window/AboutBox.h"
#include "shell/window/EnvironmentDialog.h"
#include "shell/window/HiddenButtonSignal.h"
#include "shell/window/LaunchPlan.h"
#include "shell/window/MainWindow.h"
#include "shell/window/ProgressWindow.h"
#include "shell/window/ViewerDefaults.h"

#include "AppSupport.h"
#include <QAction>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace lexo::shell;
using namespace lexo::shell::window;

namespace {

class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        lexo::testsupport::ensureApplication("shellwindow_tests");
        test::loadTextsFromSources();
        shared().gChildWindows = 0;
    }
};

TEST_F(Widgets, MenuCaptionsShortcutsAndDisabledLaterCommands) {
    MainWindow w;
    ASSERT_NE(w.action(QStringLiteral("mnuEditEntry")), nullptr);
    EXPECT_EQ(w.action(QStringLiteral("mnuEditEntry"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(w.action(QStringLiteral("mnuDeleteEntry"))->shortcut(), QKeySequence(QKeySequence::Delete));
    EXPECT_EQ(w.action(QStringLiteral("mnuOpen"))->text(), shared().gMenuTxt[2]);
    EXPECT_EQ(w.action(QStringLiteral("mnuExportURL"))->text(),
              w.action(QStringLiteral("mnuExport"))->text());
    EXPECT_FALSE(w.action(QStringLiteral("mnuMultiOpen"))->isVisible());
    EXPECT_FALSE(w.action(QStringLiteral("mnuEntry"))->isVisible());
    // A window of a later subsystem: disabled until it is registered, then reached by a click.
    QAction* open = w.action(QStringLiteral("mnuOpen"));
    EXPECT_FALSE(open->isEnabled());
    EXPECT_TRUE(w.action(QStringLiteral("mnuAbout"))->isEnabled());
    int opened = 0;
    w.registry().add(QStringLiteral("OpenLocalDB"), [&] { ++opened; });
    w.refreshFrame();
    EXPECT_TRUE(open->isEnabled());
    open->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w.popupMenu()->actions().size(), 6);
}

TEST_F(Widgets, SignalsReachTheActiveBrowsersHiddenButtonAtOnce) {
    // The entry commands need a collection, as in the program.
    QTemporaryDir dir;
    shared().gDB = test::makeCollection(dir.filePath(QStringLiteral("Words.lxd")), {});
    MainWindow w;
    w.show();
    std::vector<std::int32_t> codes;
    w.registry().add(QStringLiteral("frmWoerter"), [&] {
        auto* browser = new QWidget;
        browser->setObjectName(QStringLiteral("frmWoerter"));
        for (HiddenButton b :
             {HiddenButton::EntryAction, HiddenButton::ActionDispatch, HiddenButton::WordList}) {
            QPushButton* button = addHiddenButton(browser, b);
            QObject::connect(button, &QPushButton::clicked, [&codes, b, button] {
                codes.push_back(static_cast<std::int32_t>(b) * 1000 + signalCode(button));
            });
        }
        w.addChildWindow(browser);
    });
    w.refreshFrame();
    w.runItem(QStringLiteral("SSCommand1"));
    EXPECT_EQ(shared().gChildWindows, 1);
    EXPECT_TRUE(w.action(QStringLiteral("mnuEntry"))->isVisible());
    w.runItem(QStringLiteral("mnuEditEntry"));
    w.runItem(QStringLiteral("mnuPopUpDelete"));
    EXPECT_EQ(codes, (std::vector<std::int32_t>{int(HiddenButton::ActionDispatch) * 1000 + 513,
                                                int(HiddenButton::EntryAction) * 1000 + 514}));
    EXPECT_EQ(shared().gActionCode, BrowserActionCode::Edit);
    w.mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_EQ(shared().gChildWindows, 0);
    EXPECT_FALSE(w.action(QStringLiteral("mnuEntry"))->isVisible());
    shared().gDB.reset();
}

TEST_F(Widgets, ProgressWindowAnimatesAndFormatsThePercentage) {
    ProgressAnimation a;
    int last = 0;
    for (int i = 0; i < 100; ++i)
        last = a.tick();
    EXPECT_EQ(last, 100);
    EXPECT_EQ(a.tick(), 1);
    ProgressWindow p(ProgressKind::DrivenBar);
    p.setPercent(100);
    EXPECT_EQ(p.drivenBar()->value(), 100);
    EXPECT_EQ(p.percentLabel()->text(), QStringLiteral(" 100 %"));
    p.setPercent(0);
    EXPECT_EQ(p.percentLabel()->text(), QStringLiteral(" 0 %"));
    EXPECT_TRUE(p.animatedBar()->styleSheet().contains(QStringLiteral("#72c479")));
}

TEST_F(Widgets, AboutBoxIsPictureSizedAndClosesOnEscOnly) {
    AboutBox box;
    box.show();
    EXPECT_EQ(box.size(), QSize(573, 313));
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_TRUE(box.isVisible());
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_NE(lexo::testsupport::found<QLabel>(box, QStringLiteral("Label5"))
                  ->text()
                  .indexOf(QStringLiteral("Vs. 2023.01")),
              -1);
}

TEST_F(Widgets, ViewerEditorWritesEditsAndResets) {
    QTemporaryDir dir;
    auto db = test::makeCollection(dir.filePath(QStringLiteral("e.lxd")), {});
    FillUmgebungDefaults(*db);
    EnvironmentDialog dialog(*db, nullptr);
    QTableWidget* grid = dialog.grid();
    ASSERT_EQ(grid->rowCount(), 15); // 14 types and the row for a new one
    lexo::testsupport::checked(grid->item(0, 1))->setText(QStringLiteral("eog"));
    lexo::testsupport::checked(grid->item(14, 0))->setText(QStringLiteral("PDF"));
    lexo::testsupport::checked(grid->item(14, 1))->setText(QStringLiteral("evince"));
    EXPECT_EQ(viewerProgramFor(*db, lexo::testsupport::checked(grid->item(0, 0))->text()),
              QStringLiteral("eog"));
    EXPECT_EQ(viewerProgramFor(*db, QStringLiteral("pdf")), QStringLiteral("evince"));
    EXPECT_EQ(grid->rowCount(), 16);
    dialog.resetToDefaults();
    EXPECT_EQ(grid->rowCount(), 15);
    EXPECT_EQ(viewerProgramFor(*db, QStringLiteral("pdf")), QString());
}

TEST_F(Widgets, CloseBoxRunsTheExitCommandOnce) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Lexomant2023.ini"));
    shared().gDBOpen = false;
    shared().gDBPath = dir.filePath(QStringLiteral("Last.lxd"));
    {
        MainWindow w;
        w.setIniFilePath(ini);
        w.show();
        w.close();
        w.runItem(QStringLiteral("mnuExit")); // already done: nothing more
    }
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll())
                    .contains(QStringLiteral("LastDB=") + dir.filePath(QStringLiteral("Last.lxd"))));
    shared().gDBPath.clear();
}

} // namespace
