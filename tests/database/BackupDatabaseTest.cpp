// Backups of a collection and its companion folder.
#include "FileCommandsTestFixture.h"
#include "TestCollection.h"

#include "database/copies/BackupDatabase.h"
#include "database/copies/CopyDatabaseError.h"
#include "database/schema/NewLocalDB.h"

#include "jet/Database.h"

#include "database/copies/CopyDatabasePaths.h"
#include "database/copies/FileCommandTexts.h"
#include "database/copies/FileCommandsBackup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace lexo::database;
using lexo::jet::Database;

namespace {

const QDateTime kWhen(QDate(2026, 3, 12), QTime(9, 5, 7));

TEST(BackupFileName, CarriesDayMonthYearAndTimeWithAnUpperCaseExtension) {
    EXPECT_EQ(backupFileName(QStringLiteral("/daten/Fachbegriffe.lxd"), kWhen),
              "Fachbegriffe_12032026_090507.LXD");
    EXPECT_EQ(backupFileName(QStringLiteral("/a.lxd/Woerter.LXD"), kWhen), "Woerter_12032026_090507.LXD");
}

class BackupDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        source = dir.filePath(QStringLiteral("Woerter.LXD"));
        auto db = NewLocalDB(source);
        addRow(*db, "Woerterbuch", {{"Begriff", "Haus"}, {"SortBegriff", "haus"}, {"Ebene", 1}});
        media = dir.filePath(QStringLiteral("Woerter"));
        QDir().mkpath(media + QStringLiteral("/bilder"));
        QFile f(media + QStringLiteral("/bilder/haus.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
        // The chosen folder's own name holds ".lxd": the media folder is still named after the file.
        target = dir.filePath(QStringLiteral("sicherung.lxd"));
        QDir().mkpath(target);
    }

    QTemporaryDir dir;
    QString source, media, target;
};

TEST_F(BackupDatabaseTest, CopiesTheFileAndTheCompanionFolderUnderTheBackupName) {
    const BackupResult result = BackUpDB({source, media, target, BackupMedia::Include, kWhen, nullptr, {}});
    EXPECT_EQ(result.backupPath, target + QStringLiteral("/Woerter_12032026_090507.LXD"));
    EXPECT_EQ(result.mediaFolder, target + QStringLiteral("/Woerter_12032026_090507"));
    EXPECT_TRUE(result.mediaCopied);
    QFile picture(result.mediaFolder + QStringLiteral("/bilder/haus.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.readAll(), "jpeg");
    auto copy = Database::open(result.backupPath);
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT Begriff FROM Woerterbuch")).toString(), "Haus");
}

// The command copies under its progress window, whose bar reaches the whole file, and ends
// with the report of what it wrote.
TEST_F(BackupDatabaseTest, TheBackupCommandCopiesUnderItsProgressWindowAndReports) {
    lexo::shell::Shared& g = freshShared();
    g.gDB = Database::open(source);
    g.gDBPath = source;
    g.gDBOpen = true;
    g.gMediaFolder = media + QLatin1Char('/');
    FakeFilePrompts ui;
    runBackup(g, ui, {target, BackupMedia::Include}, kWhen);
    const QString backup = target + QStringLiteral("/Woerter_12032026_090507.LXD");
    ASSERT_TRUE(QFileInfo::exists(backup));
    ASSERT_EQ(ui.longWork.size(), 2);
    EXPECT_FALSE(ui.longWork.front().isEmpty());
    EXPECT_TRUE(ui.longWork.back().isEmpty());
    EXPECT_EQ(ui.lastTotal, QFileInfo(source).size());
    EXPECT_EQ(ui.lastDone, ui.lastTotal);
    EXPECT_EQ(ui.reports.size(), 1);
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(" / ").toStdString();
    freshShared();
}

TEST_F(BackupDatabaseTest, AnOpenCollectionIsCopiedThroughTheEngineAndMediaCanBeLeft) {
    auto open = Database::open(source);
    addRow(*open, "Woerterbuch", {{"Begriff", "Baum"}, {"SortBegriff", "baum"}, {"Ebene", 1}});
    const BackupResult result = BackUpDB({source, media, target, BackupMedia::Leave, kWhen, open.get(), {}});
    EXPECT_FALSE(result.mediaCopied);
    EXPECT_FALSE(QFileInfo::exists(result.mediaFolder));
    EXPECT_EQ(
        Database::open(result.backupPath)->scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch")).toInt(),
        2);
}

TEST_F(BackupDatabaseTest, AMissingFolderOrSourceIsAFailureNotASuccess) {
    EXPECT_THROW(
        BackUpDB(
            {source, media, dir.filePath(QStringLiteral("fehlt")), BackupMedia::Include, kWhen, nullptr, {}}),
        CopyDatabaseError);
    EXPECT_THROW(BackUpDB({dir.filePath(QStringLiteral("Weg.LXD")),
                           media,
                           target,
                           BackupMedia::Include,
                           kWhen,
                           nullptr,
                           {}}),
                 CopyDatabaseError);
}

int filesUnder(const QString& folder) {
    int n = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();
         it.next())
        ++n;
    return n;
}

QStringList leftoversIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.backup.tmp*")}, QDir::AllEntries | QDir::Hidden);
}

// A backup killed at any moment leaves no backup file, or one whose media folder is complete;
// what it left behind goes at the next backup into that folder.
TEST_F(BackupDatabaseTest, ABackupKilledHalfWayNeverLooksComplete) {
    const QByteArray picture(32 * 1024, 'p');
    for (int i = 0; i < 200; ++i) {
        QFile f(media + QStringLiteral("/bilder/p%1.jpg").arg(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(picture);
    }
    const int mediaFiles = filesUnder(media);
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE(trial);
        const QString folder = dir.filePath(QStringLiteral("kill%1").arg(trial));
        QDir().mkpath(folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                BackUpDB({source, media, folder, BackupMedia::Include, kWhen, nullptr, {}});
            } catch (...) {
            }
            _exit(0);
        }
        usleep(static_cast<useconds_t>(trial * 2000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const QString file = QDir(folder).filePath(backupFileName(source, kWhen));
        if (QFileInfo::exists(file)) {
            EXPECT_EQ(filesUnder(companionFolderOf(file)), mediaFiles);
            EXPECT_EQ(
                Database::open(file)->scalar(QStringLiteral("SELECT Begriff FROM Woerterbuch")).toString(),
                "Haus");
        }
        const BackupResult next =
            BackUpDB({source, media, folder, BackupMedia::Include, kWhen.addSecs(1), nullptr, {}});
        EXPECT_EQ(filesUnder(next.mediaFolder), mediaFiles);
        EXPECT_EQ(leftoversIn(folder), QStringList());
    }
}

// A backup folder that runs out of space, made as a small file system of its own in a child
// process: the file copy or the media copy stops with one failure that names the cause, and
// the backup command shows one message saying so.
TEST_F(BackupDatabaseTest, AFullBackupFolderIsOneFailureNamingTheCause) {
    const QByteArray picture(32 * 1024, 'p');
    for (int i = 0; i < 20; ++i) {
        QFile f(media + QStringLiteral("/bilder/p%1.jpg").arg(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(picture);
    }
    const qint64 fileSize = QFileInfo(source).size();
    enum Result { Ok = 0, NoMount = 77 };
    for (const qint64 room : {fileSize / 2, fileSize + 96 * 1024}) {
        SCOPED_TRACE(room);
        const QString full = dir.filePath(QStringLiteral("voll%1").arg(room));
        ASSERT_TRUE(QDir().mkpath(full));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                _exit(NoMount);
            mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
            const QByteArray options = "size=" + QByteArray::number(room);
            if (mount("tmpfs", QFile::encodeName(full).constData(), "tmpfs", 0, options.constData()) != 0)
                _exit(NoMount);
            try {
                BackUpDB({source, media, full, BackupMedia::Include, kWhen, nullptr, {}});
                _exit(1);
            } catch (const CopyDatabaseError& e) {
                if (e.cause() != CopyDatabaseError::Cause::OutOfSpace || e.failures().size() != 1)
                    _exit(2);
            } catch (...) {
                _exit(3);
            }
            // The command says it once, in the program's words, naming the folder.
            lexo::shell::Shared& g = freshShared();
            g.gDB = Database::open(source);
            g.gDBPath = source;
            g.gDBOpen = true;
            g.gMediaFolder = media + QLatin1Char('/');
            FakeFilePrompts ui;
            runBackup(g, ui, {full, BackupMedia::Include}, kWhen.addSecs(1));
            namespace D = lexo::database::texts::FileCommands::Dialog;
            const QString said = g.gDialogTxt[D::BackupOutOfSpace].arg(full);
            if (ui.errors.size() != 1 || !ui.errors.first().endsWith(said) || !ui.reports.isEmpty())
                _exit(4);
            _exit(QDir(full).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty() ? Ok
                                                                                                         : 5);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == NoMount)
            GTEST_SKIP() << "no file system of a limited size can be made here";
        EXPECT_EQ(WEXITSTATUS(status), Ok);
    }
}

} // namespace
