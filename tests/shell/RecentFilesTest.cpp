#include "TestApp.h"

#include "shell/IniFile.h"
#include "shell/RecentFiles.h"

#include <gtest/gtest.h>

using namespace lexo::shell;

namespace {

QStringList paths(const RecentFiles& list) {
    QStringList out;
    for (const RecentFile& item : list.items())
        out << QStringLiteral("%1 %2").arg(item.number).arg(item.path);
    return out;
}

RecentFiles eightFiles() {
    RecentFiles list;
    for (int i = 1; i <= 8; ++i)
        list.add(QStringLiteral("/d/F%1.lxd").arg(i));
    return list;
}

TEST(RecentFilesTest, NewFilesGoToTheEndUntilTheListIsFull) {
    RecentFiles list;
    list.add(QStringLiteral("/d/A.lxd"));
    list.add(QStringLiteral("/d/B.lxd"));
    EXPECT_EQ(paths(list), (QStringList{"1 /d/A.lxd", "2 /d/B.lxd"}));
}

TEST(RecentFilesTest, NinthFileGoesFirstAndTheLastDropsOut) {
    RecentFiles list = eightFiles();
    list.add(QStringLiteral("/d/Neu.lxd"));
    EXPECT_EQ(paths(list), (QStringList{"1 /d/Neu.lxd", "2 /d/F1.lxd", "3 /d/F2.lxd", "4 /d/F3.lxd",
                                        "5 /d/F4.lxd", "6 /d/F5.lxd", "7 /d/F6.lxd", "8 /d/F7.lxd"}));
}

TEST(RecentFilesTest, ListedPathStaysWhereItIsAndOtherCaseIsAnotherFile) {
    RecentFiles list = eightFiles();
    const QStringList before = paths(list);
    list.add(QStringLiteral("/d/F5.lxd"));
    EXPECT_EQ(paths(list), before);

    RecentFiles small;
    small.add(QStringLiteral("/d/A.lxd"));
    small.add(QStringLiteral("/D/a.LXD"));
    EXPECT_EQ(paths(small), (QStringList{"1 /d/A.lxd", "2 /D/a.LXD"}));
}

TEST(RecentFilesTest, ReadsEachNumberOnItsOwnAndKeepsCase) {
    const IniFile ini =
        IniFile::fromText(QStringLiteral("[File3]\r\n3=/Home/Wörter.lxd\r\n[File5]\r\n5= \r\n"));
    const RecentFiles list = RecentFiles::fromIni(ini);
    EXPECT_EQ(paths(list), (QStringList{"3 /Home/Wörter.lxd"}));
    EXPECT_EQ(RecentFiles::caption(list.items()[0]), QStringLiteral("&3 /Home/Wörter.lxd"));
    EXPECT_EQ(RecentFiles::caption({1, QStringLiteral("/a&b.lxd")}), QStringLiteral("&1 /a&&b.lxd"));
}

} // namespace
