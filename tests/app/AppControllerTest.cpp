#include "StartupFixture.h"

#include "app/AppController.h"
#include "shell/Shared.h"
#include "shell/SplashWindow.h"
#include "shell/StartupSequence.h"
#include "shell/window/MainWindow.h"

#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace lexo::shell;
using lexo::app::AppController;
using lexo::shell::test::StartupTest;

namespace {

TEST_F(StartupTest, SplashHandsOverToTheMainWindowAfterItsTimer) {
    Shared& g = shared();
    StartupSequence startup(g, folders(), sound_);
    AppController controller(startup);
    SplashWindow splash(startup);
    QObject::connect(&splash, &SplashWindow::timerElapsed, &controller, [&] {
        controller.showMainWindow();
        splash.close();
    });
    splash.start();
    window::MainWindow& frame = controller.mainWindow();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(frame.isVisible());
    for (int waited = 0; waited < 5000 && !frame.isVisible(); waited += 50)
        QTest::qWait(50);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Lexomant Test"));
    EXPECT_TRUE(QFileInfo::exists(g.gAppConfigPath + "/Lexomant2023.ini"));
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
