#include "Fixture.h"

#include "shell/window/LaunchPlan.h"
#include "shell/window/Launcher.h"
#include "shell/window/ViewerDefaults.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::shell::window;

namespace {

const QString kDb = QStringLiteral("/data/Glossary.lxd");

TEST(LaunchPlanning, AttachmentsLinksAndArgumentLists) {
    const LaunchPlan viewer = planLaunch(
        {LaunchSource::Attachment, QStringLiteral("photo.jpg"), kDb, QStringLiteral("  eog --fullscreen ")});
    EXPECT_EQ(viewer.action, LaunchAction::StartProgram);
    EXPECT_EQ(viewer.program, QStringLiteral("eog"));
    EXPECT_EQ(viewer.arguments, (QStringList{QStringLiteral("--fullscreen"),
                                             QStringLiteral("file:///data/Glossary/photo.jpg")}));
    EXPECT_TRUE(viewer.needsConfirmation);

    for (const QString& program : {QString(), QStringLiteral("xdg-open")}) {
        const LaunchPlan desktop =
            planLaunch({LaunchSource::Attachment, QStringLiteral("/Pics/a b.gif"), kDb, program});
        EXPECT_EQ(desktop.action, LaunchAction::OpenUrl);
        EXPECT_EQ(desktop.url, QUrl::fromLocalFile(QStringLiteral("/Pics/a b.gif")));
        EXPECT_FALSE(desktop.needsConfirmation);
    }

    const LaunchPlan link = planLaunch({LaunchSource::Link, QStringLiteral("www.example.org/x"), kDb, {}});
    EXPECT_EQ(link.action, LaunchAction::OpenUrl);
    EXPECT_EQ(link.url.scheme(), QStringLiteral("http"));
    EXPECT_EQ(planLaunch({LaunchSource::Attachment, QStringLiteral("  "), kDb, {}}).action,
              LaunchAction::Nothing);
}

TEST(LaunchPlanning, ProgramTextFromTheCollectionNeverReachesAShell) {
    const LaunchPlan plan = planLaunch({LaunchSource::Attachment, QStringLiteral("x.jpg; rm -rf ~"), kDb,
                                        QStringLiteral("sh -c \"touch /tmp/owned\"")});
    EXPECT_EQ(plan.program, QStringLiteral("sh"));
    EXPECT_EQ(plan.arguments.size(), 3);
    EXPECT_EQ(plan.arguments[1], QStringLiteral("touch /tmp/owned"));
    EXPECT_TRUE(plan.arguments[2].startsWith(QStringLiteral("file:///data/Glossary/")));
    EXPECT_TRUE(plan.needsConfirmation);
}

TEST(LaunchPlanning, UnconfirmedProgramIsNotStarted) {
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("started"));
    LaunchPlan plan = planLaunch(
        {LaunchSource::Attachment, QStringLiteral("a.txt"), kDb, QStringLiteral("touch ") + marker});
    int asked = 0;
    EXPECT_FALSE(executeLaunchPlan(plan, nullptr, [&](const LaunchPlan&) {
        ++asked;
        return false;
    }));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST(LaunchPlanning, FileTypeIsTheSuffixOfTheFileName) {
    EXPECT_EQ(attachmentFileType(QStringLiteral("holiday.2023.jpg")), QStringLiteral("jpg"));
    EXPECT_EQ(attachmentFileType(QStringLiteral("/home/u/.local/a.JPG")), QStringLiteral("JPG"));
    EXPECT_EQ(attachmentFileType(QStringLiteral("/home/u/.local/readme")), QString());
    EXPECT_EQ(attachmentLocation(QStringLiteral("photo.jpg"), QStringLiteral("/d/My.Words.LXD")),
              QStringLiteral("/d/My.Words/photo.jpg"));
}

TEST(ViewerTable, DefaultsAppendedInOrderAndFoundWithoutRegardToCase) {
    QTemporaryDir dir;
    auto db = test::makeCollection(dir.filePath(QStringLiteral("v.lxd")), {});
    FillUmgebungDefaults(*db);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Count(*) FROM Umgebung")).toInt(), 14);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Dateityp FROM Umgebung ORDER BY ID_Umgebung")).toString(),
              QStringLiteral("JPG"));
    FillUmgebungDefaults(*db);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Count(*) FROM Umgebung")).toInt(), 28);
    resetViewerTable(*db);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Count(*) FROM Umgebung")).toInt(), 14);
    EXPECT_EQ(viewerProgramFor(*db, QStringLiteral("jpg")), QStringLiteral("xdg-open"));
    EXPECT_EQ(viewerProgramFor(*db, QStringLiteral("2023.jpg")), QString());
}

} // namespace
