#include "StartupFixture.h"

#include "Wait.h"
#include "app/AppController.h"
#include "shell/Shared.h"
#include "shell/SplashWindow.h"
#include "shell/StartupSequence.h"
#include "shell/window/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace lexo::shell;
using lexo::app::AppController;
using lexo::shell::test::StartupTest;
using lexo::shell::test::writeTextFile;

namespace {

// The program's start: the splash window, then the main window once its timer ran out.
void startThroughSplash(StartupSequence& startup, AppController& controller) {
    SplashWindow splash(startup);
    QObject::connect(&splash, &SplashWindow::timerElapsed, &controller, [&] {
        controller.showMainWindow();
        splash.close();
    });
    splash.start();
    window::MainWindow& frame = controller.mainWindow();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(lexo::testsupport::waitFor([&] { return frame.isVisible(); }));
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(StartupTest, SplashHandsOverToTheMainWindowAfterItsTimer) {
    Shared& g = shared();
    StartupSequence startup(g, folders(), sound_);
    AppController controller(startup);
    startThroughSplash(startup, controller);
    EXPECT_EQ(controller.mainWindow().windowTitle(), QStringLiteral("Lexomant Test"));
    EXPECT_TRUE(QFileInfo::exists(g.gAppConfigPath + "/Lexomant2023.ini"));
}

// A user of an earlier version: the installed copy lacks the text the title uses.
TEST_F(StartupTest, MainWindowShowsTextsTheInstalledCopyOfAnEarlierBuildLacked) {
    writeTextFile(sources_.filePath("old/labelTxt.tsv"),
                  "ID\tBeschriftungDtsch\tBeschriftungEngl\tNote\n0\t-\t-\t\n");
    QDir().mkpath(folders().config);
    tools::buildResourceDatabase({sources_.filePath("old"), QString()}, folders().config + "/revidozo.lxd");
    StartupSequence startup(shared(), folders(), sound_);
    AppController controller(startup);
    startThroughSplash(startup, controller);
    EXPECT_EQ(controller.mainWindow().windowTitle(), QStringLiteral("Lexomant Test"));
}

// Each subsystem that exists offers its windows to the main window's commands.
TEST_F(StartupTest, SubsystemsAreReachableFromTheMainWindow) {
    StartupSequence startup(shared(), folders(), sound_);
    AppController controller(startup);
    const auto& registry = controller.mainWindow().registry();
    for (const char* target : {"mnuNew",
                               "OpenLocalDB",
                               "MultiOpenLocalDB",
                               "frmWoerter",
                               "frmView",
                               "frmHistory",
                               "CopyDB",
                               "CompactDB",
                               "RepairDB",
                               "mnuSaveFilter",
                               "frmBackup",
                               "CopyEntryToClipboard",
                               "CopyEntryAsRSS",
                               "frmServices",
                               "frmReplace",
                               "frmDeleteEigenschaftSach",
                               "frmDeleteEintragEigenschaftSach",
                               "frmDeleteEntries",
                               "frmQuerverweise",
                               "frmDoubles",
                               "frmNewKateg",
                               "frmAutokat",
                               "frmConfig",
                               "LoadConfiguration",
                               "frmStandardReports",
                               "frmStatist",
                               "frmProdReports",
                               "frmReportAttributes",
                               "frmPrint",
                               "frmExport",
                               "mnuImportTextFormat",
                               "mnuImportEntry",
                               "mnuInverseTranslation",
                               "frmRules",
                               "frmEditDeleteRules",
                               "frmWordTrainer"})
        EXPECT_TRUE(registry.has(QString::fromLatin1(target))) << target;
}

} // namespace
