#include "TestApp.h"

#include "shell/IniSettings.h"

#include <QFile>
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

// A file grown far beyond what the program writes is read only up to the bound, in whole
// lines: the program's own lines at its start are still found.
TEST(IniFileTest, AHugeFileIsReadOnlyUpToTheBound) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lexomant2023.ini"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[LastDB]\r\nLastDB=/home/Ana/W.lxd\r\n");
        const QByteArray filler = "[Rest]\r\n" + QByteArray(70, 'x') + "=1\r\n";
        while (f.size() < 3 * IniFile::MaxReadBytes)
            f.write(filler);
        f.write("[Ende]\r\nEnde=ja\r\n");
    }
    const IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.value(QStringLiteral("LastDB"), QStringLiteral("LastDB")),
              QStringLiteral("/home/Ana/W.lxd"));
    EXPECT_FALSE(ini.find(QStringLiteral("Ende"), QStringLiteral("Ende")));
    EXPECT_LE(ini.toText().toUtf8().size(), IniFile::MaxReadBytes);
    ASSERT_FALSE(ini.lines().isEmpty());
    const QString last = ini.lines().last();
    EXPECT_TRUE(last.startsWith('[') || last == QString(70, 'x') + QStringLiteral("=1"))
        << last.toStdString();
}

} // namespace
