#include "StartupFixture.h"
#include "TestApp.h"

#include "shell/IniSettings.h"
#include "shell/ProgramFolders.h"
#include "shell/Shared.h"
#include "shell/SoundOutputProbe.h"
#include "shell/StartupSequence.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace lexo::shell;
using lexo::shell::test::readFileBytes;
using lexo::shell::test::writeTextFile;

using lexo::shell::test::StartupTest;

namespace {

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

} // namespace
