#include "TestApp.h"

#include "shell/IniSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexo::shell;
using lexo::shell::test::readFileBytes;
using lexo::shell::test::writeTextFile;

namespace {

const ProgramFolders kFolders{QStringLiteral("/opt/Lexomant/share"),
                              QStringLiteral("/home/Ana/.local/share/Lexomant"),
                              QStringLiteral("/home/Ana/.config/Lexomant")};

TEST(IniFileTest, DefaultFileIsExactlyTheFiveSections) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lexomant2023.ini"));
    ASSERT_TRUE(WriteDefaultIniFile(path, kFolders));
    const QByteArray expected = "[Meridane]\r\n"
                                "AppPath=/opt/Lexomant/share\r\n"
                                "[AppDataPath]\r\n"
                                "AppDataPath=/home/Ana/.local/share/Lexomant\r\n"
                                "[AppConfigPath]\r\n"
                                "AppConfigPath=/home/Ana/.config/Lexomant\r\n"
                                "[Options]\r\n"
                                "SystemDB=/home/Ana/.config/Lexomant/Sys.mda\r\n"
                                "[LastDB]\r\n"
                                "LastDB=\r\n";
    EXPECT_EQ(readFileBytes(path), expected);
}

TEST(IniFileTest, RoundTripKeepsCaseAndLongValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lexomant2023.ini"));
    const QString longPath =
        QStringLiteral("/home/Ana/") + QString(300, QLatin1Char('x')) + QStringLiteral("/Wörter.LXD");
    RecentFiles recent;
    recent.add(QStringLiteral("/home/Ana/Fach/Biologie.lxd"));
    recent.add(longPath);
    ASSERT_TRUE(WriteIniFile(path, kFolders, QStringLiteral("/home/Ana/Fach/Biologie.lxd"), recent));

    const IniFile ini = IniFile::load(path);
    EXPECT_EQ(readIniSetting(ini, IniSetting::AppPath), kFolders.program);
    EXPECT_EQ(readIniSetting(ini, IniSetting::LastDB), QStringLiteral("/home/Ana/Fach/Biologie.lxd"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("File2"), QStringLiteral("2"), path), longPath);
    const RecentFiles back = RecentFiles::fromIni(ini);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back.items()[1].path, longPath);
    EXPECT_TRUE(readFileBytes(path).endsWith("[File2]\r\n2=" + longPath.toUtf8() + "\r\n"));
}

struct LookupCase {
    const char* section;
    const char* key;
    const char* expected;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << "[" << c.section << "] " << c.key;
}

class IniLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookupTest, MatchesAsTheProfileFunctionsDid) {
    const IniFile ini = IniFile::fromText(QStringLiteral("[Meridane]\r\nAppPath=/Prog/Mixed Case\r\n"
                                                         "[ File3 ]\r\n 3 = /a/B.lxd \r\n"
                                                         "[One]\r\nx=y\r\nempty=\r\n"));
    const LookupCase& c = GetParam();
    EXPECT_EQ(ini.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, IniLookupTest,
                         ::testing::Values(LookupCase{"meridane", "APPPATH", "/Prog/Mixed Case"},
                                           LookupCase{"File3", " 3", "/a/B.lxd"}, LookupCase{"one", "x", "y"},
                                           LookupCase{"One", "empty", ""}, LookupCase{"One", "missing", ""},
                                           LookupCase{"None", "x", ""}));

TEST(IniFileTest, SingleKeyWriteKeepsTheRestOfTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lexomant2023.ini"));
    writeTextFile(path,
                  QStringLiteral("[Meridane]\r\nAppPath=/p\r\n; kept\r\n[AppDataPath]\r\nappdatapath=/old\r\n"
                                 "[LastDB]\r\nLastDB=/x.lxd\r\n"));
    ASSERT_TRUE(WriteIniValue(QStringLiteral("AppDataPath"), QStringLiteral("AppDataPath"),
                              QStringLiteral("/New/Data"), path));
    ASSERT_TRUE(WriteIniValue(QStringLiteral("Extra"), QStringLiteral("Key"), QStringLiteral("v"), path));
    EXPECT_EQ(readFileBytes(path),
              QByteArray("[Meridane]\r\nAppPath=/p\r\n; kept\r\n[AppDataPath]\r\nAppDataPath=/New/Data\r\n"
                         "[LastDB]\r\nLastDB=/x.lxd\r\n[Extra]\r\nKey=v\r\n"));
}

TEST(IniFileTest, MissingFileReadsAsEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("none.ini"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("LastDB"), QStringLiteral("LastDB"), path), QString());
    EXPECT_TRUE(RecentFiles::fromIni(IniFile::load(path)).isEmpty());
}

} // namespace
