#include "TestApp.h"

#include "ResourceDbBuilder.h"

#include "shell/IniSettings.h"
#include "shell/MainFrame.h"
#include "shell/ProgramFolders.h"
#include "shell/Shared.h"
#include "shell/SoundOutputProbe.h"
#include "shell/SplashWindow.h"
#include "shell/StartupSequence.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace lexo::shell;
using lexo::shell::test::readFileBytes;
using lexo::shell::test::writeTextFile;

namespace {

class FakeSound : public SoundOutputProbe {
public:
    bool hasOutputDevice() const override { return true; }
};

// A fresh user: HOME and the XDG folders in a temporary folder, and an installed program folder
// holding a small resource database.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ensureApplication();
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home_.path() + "/.local/share").toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
        QDir().mkpath(programFolder());
        writeTextFile(sources_.filePath("texts/MenuTxt.tsv"),
                      "ID\tBeschriftungDtsch\tBeschriftungEngl\tNote\n0\tDatei\tFile\t\n");
        writeTextFile(
            sources_.filePath("texts/labelTxt.tsv"),
            "ID\tBeschriftungDtsch\tBeschriftungEngl\tNote\n0\t-\t-\t\n1\tLexomant Test\tLexomant\t\n");
        tools::buildResourceDatabase({sources_.filePath("texts"), QString()},
                                     programFolder() + "/revidozo.lxd");
    }

    QString programFolder() const { return install_.path() + "/share/lexomant"; }
    QString executableDir() const { return install_.path() + "/bin"; }
    ProgramFolders folders() const { return standardProgramFolders(executableDir()); }

    QTemporaryDir home_, install_, sources_;
    FakeSound sound_;
    Shared g_;
};

TEST_F(StartupTest, FirstStartMakesTheFoldersTheIniFileAndInstallsTheResourceDatabase) {
    const ProgramFolders f = folders();
    EXPECT_EQ(f.program, programFolder());
    EXPECT_EQ(f.data, home_.path() + "/.local/share/Lexomant");
    EXPECT_EQ(f.config, home_.path() + "/.config/Lexomant");

    StartupSequence startup(g_, f, sound_);
    EXPECT_TRUE(startup.splashLoad().empty());
    EXPECT_TRUE(g_.gStarting);
    EXPECT_TRUE(g_.gSoundDevice);
    EXPECT_TRUE(QFileInfo(f.data).isDir());
    EXPECT_EQ(g_.gResDBPath, f.config + "/revidozo.lxd");
    EXPECT_TRUE(QFileInfo::exists(g_.gResDBPath));

    QTemporaryDir expectedDir;
    WriteDefaultIniFile(expectedDir.filePath("x.ini"), f);
    EXPECT_EQ(readFileBytes(f.config + "/Lexomant2023.ini"), readFileBytes(expectedDir.filePath("x.ini")));

    startup.mainWindowInitialize();
    EXPECT_TRUE(startup.mainWindowLoad().empty());
    EXPECT_EQ(g_.gMenuTxt[0], QStringLiteral("Datei"));
    EXPECT_EQ(g_.gDBLocale.toString(), QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"));
    EXPECT_EQ(startup.mainWindowActivate(), QString()); // LastDB is empty
    EXPECT_FALSE(g_.gStarting);
}

TEST_F(StartupTest, LaterStartKeepsTheIniFileAndReadsItBack) {
    const ProgramFolders f = folders();
    QDir().mkpath(f.config);
    const QString ini = f.config + "/Lexomant2023.ini";
    QDir().mkpath(home_.path() + "/Meine Daten");
    writeTextFile(ini, "[Meridane]\r\nAppPath=/gone/share/lexomant\r\n[AppDataPath]\r\nAppDataPath=" +
                           home_.path() + "/Meine Daten\r\n[LastDB]\r\nLastDB= " + home_.path() +
                           "/Wörter.LXD \r\n[File1]\r\n1=/x/A.lxd\r\n");
    const QByteArray before = readFileBytes(ini);

    StartupSequence startup(g_, f, sound_);
    startup.splashLoad();
    EXPECT_EQ(readFileBytes(ini), before);
    startup.mainWindowInitialize();
    EXPECT_EQ(g_.gAppDataPath, home_.path() + "/Meine Daten"); // read back with its case
    EXPECT_EQ(g_.gAppPath, programFolder());                   // a folder that is not there
    EXPECT_EQ(g_.gAppConfigPath, f.config);                    // missing key: the folder found at start
    startup.mainWindowLoad();
    ASSERT_EQ(startup.recentFiles().size(), 1);
    EXPECT_EQ(startup.mainWindowActivate(), home_.path() + "/Wörter.LXD");
    EXPECT_EQ(startup.mainWindowActivate(), QString()); // only at the first activation
}

TEST_F(StartupTest, MissingResourceDatabaseIsReportedAndLoggedAndStartUpGoesOn) {
    QFile::remove(programFolder() + "/revidozo.lxd");
    const ProgramFolders f{programFolder(), home_.path() + "/data", home_.path() + "/config"};
    StartupSequence startup(g_, f, sound_);
    // The log line goes to the configuration folder named in the shared state.
    shared().gAppConfigPath = f.config;
    const auto splashProblems = startup.splashLoad();
    ASSERT_EQ(splashProblems.size(), 1u);
    EXPECT_EQ(splashProblems[0].number, 53);
    EXPECT_TRUE(QFileInfo::exists(f.config + "/Lexomant2023.ini"));
    startup.mainWindowInitialize();
    EXPECT_EQ(startup.mainWindowLoad().size(), 1u);
    EXPECT_TRUE(g_.gMenuTxt.isEmpty());
    EXPECT_TRUE(readFileBytes(f.config + "/Lexomant_Error_Log.TXT").contains("\"frmStart\""));
}

TEST_F(StartupTest, SplashHandsOverToTheMainWindowAfterItsTimer) {
    Shared& g = shared();
    StartupSequence startup(g, folders(), sound_);
    MainFrame frame(startup);
    SplashWindow splash(startup);
    QObject::connect(&splash, &SplashWindow::timerElapsed, &frame, [&] {
        frame.showAndStart();
        splash.close();
    });
    splash.start();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(frame.isVisible());
    for (int waited = 0; waited < 5000 && !frame.isVisible(); waited += 50)
        QTest::qWait(50);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Lexomant Test"));
    EXPECT_TRUE(QFileInfo::exists(g.gAppConfigPath + "/Lexomant2023.ini"));
}

} // namespace
