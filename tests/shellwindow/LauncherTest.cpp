#include "Fixture.h"

#include "shell/window/LaunchPlan.h"
#include "shell/window/Launcher.h"
#include "shell/window/ViewerDefaults.h"

#include <QDir>
#include <QFile>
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
        // A kept path lies outside the media folder: the user is asked, the file named.
        EXPECT_TRUE(desktop.needsConfirmation);
        EXPECT_EQ(desktop.location, QStringLiteral("/Pics/a b.gif"));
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

// A received media folder: what opens at once and what asks first, naming the file.
TEST(LaunchPlanning, OnlyPlainFilesOfTheMediaFolderAndWebLinksOpenWithoutAQuestion) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Gift.lxd"));
    const QString media = dir.filePath(QStringLiteral("Gift"));
    ASSERT_TRUE(QDir().mkpath(media + QStringLiteral("/sub")));
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(media + QStringLiteral("/notes.txt"), "plain text");
    write(media + QStringLiteral("/sub/page.htm"), "<p>x</p>");
    write(media + QStringLiteral("/bild.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"><script/></svg>");
    write(media + QStringLiteral("/start.jnlp"), "<jnlp><application-desc/></jnlp>");
    write(media + QStringLiteral("/seite.txt"), "<!DOCTYPE html>\n<html><script>alert(1)</script></html>\n");
    write(media + QStringLiteral("/bild.jpg"), "\xFF\xD8\xFF\xE0");
    write(media + QStringLiteral("/start.desktop"), "[Desktop Entry]\nType=Application\nExec=touch /tmp/x\n");
    write(media + QStringLiteral("/tool"), "#!/bin/sh\ntouch /tmp/x\n");
    QFile::setPermissions(media + QStringLiteral("/tool"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    write(media + QStringLiteral("/letter.txt"), "[Desktop Entry]\nType=Application\nExec=touch /tmp/x\n");
    write(dir.filePath(QStringLiteral("secret.txt")), "outside");
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("secret.txt")), media + QStringLiteral("/inside.txt")));
    const struct {
        const char* cell;
        bool asks;
    } attachments[] = {
        {"notes.txt", false}, {"bild.jpg", false},     {"sub/page.htm", true},        {"bild.svg", true},
        {"start.jnlp", true}, {"seite.txt", true},     {"start.desktop", true},       {"tool", true},
        {"letter.txt", true}, {"../secret.txt", true}, {"../../../etc/passwd", true}, {"..", true},
        {"inside.txt", true},
    };
    for (const auto& a : attachments) {
        const LaunchPlan plan = planLaunch({LaunchSource::Attachment, QString::fromLatin1(a.cell), db, {}});
        EXPECT_EQ(plan.action, LaunchAction::OpenUrl) << a.cell;
        EXPECT_EQ(plan.needsConfirmation, a.asks) << a.cell;
        // Resolved against the media folder, never the working folder.
        EXPECT_EQ(plan.location, QDir::cleanPath(media + QLatin1Char('/') + QString::fromLatin1(a.cell)))
            << a.cell;
    }
    const struct {
        const char* link;
        bool asks;
    } links[] = {
        {"http://x.org", false},
        {"HTTPS://x.org", false},
        {"ftp://f.org", false},
        {"www.x.org", false},
        {"mailto:a@b.org", false},
        {"file:///etc/passwd", true},
        {"/etc/passwd", true},
        {"smb://h/s", true},
        {"javascript:alert(1)", true},
        {"mailto:a@b.org?subject=Hallo&body=x", false},
        {"mailto:a@b.org?attach=/home/u/.ssh/id_rsa", true},
        {"MAILTO:a@b.org?subject=x&Attachment=%2Fetc%2Fshadow", true},
    };
    for (const auto& l : links)
        EXPECT_EQ(planLaunch({LaunchSource::Link, QString::fromLatin1(l.link), db, {}}).needsConfirmation,
                  l.asks)
            << l.link;

    // The question names the files a mail would attach.
    const LaunchPlan mail =
        planLaunch({LaunchSource::Link,
                    QStringLiteral("mailto:a@b.org?attach=%2Fetc%2Fshadow&attachment=/tmp/k y"),
                    db,
                    {}});
    EXPECT_EQ(mail.location, QStringLiteral("/etc/shadow, /tmp/k y"));
    EXPECT_TRUE(confirmOpenQuestion(mail).contains(QStringLiteral("/etc/shadow")));

    // Asked and refused: nothing is opened.
    int asked = 0;
    const LaunchPlan desktop =
        planLaunch({LaunchSource::Attachment, QStringLiteral("start.desktop"), db, {}});
    EXPECT_FALSE(executeLaunchPlan(desktop, nullptr, [&](const LaunchPlan& p) {
        ++asked;
        EXPECT_EQ(p.location, media + QStringLiteral("/start.desktop"));
        return false;
    }));
    EXPECT_EQ(asked, 1);
}

TEST(LaunchPlanning, TheViewerQuestionShowsTheCommandOnOneLine) {
    LaunchPlan plan;
    plan.action = LaunchAction::StartProgram;
    plan.program = QStringLiteral("viewer");
    plan.arguments = {QStringLiteral("--x"), QStringLiteral("a b"), QStringLiteral("file:///m/x\nrm -rf ~"),
                      QString::fromUtf8("file:///m/\u202Egpj.exe")};
    const QString line = oneLine(plan.program + QLatin1Char(' ') + plan.arguments.join(QLatin1Char(' ')));
    EXPECT_FALSE(line.contains(QLatin1Char('\n')));
    EXPECT_FALSE(line.contains(QChar(0x202E)));
    EXPECT_TRUE(line.contains(QStringLiteral("\\u000a")));
    const QStringList lines = confirmProgramQuestion(plan).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 1);
    bool commandShown = false;
    for (const QString& l : lines)
        commandShown =
            commandShown || (l.startsWith(QStringLiteral("viewer --x \"a b\" ")) &&
                             l.contains(QStringLiteral("rm -rf")) && l.contains(QStringLiteral("exe")));
    EXPECT_TRUE(commandShown) << confirmProgramQuestion(plan).toStdString();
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
