// Backups of a collection and its companion folder.
#include "TestCollection.h"

#include "database/BackupDatabase.h"
#include "database/CopyDatabaseError.h"
#include "database/NewLocalDB.h"

#include "jet/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
    const BackupResult result = BackUpDB({source, media, target, BackupMedia::Include, kWhen, nullptr});
    EXPECT_EQ(result.backupPath, target + QStringLiteral("/Woerter_12032026_090507.LXD"));
    EXPECT_EQ(result.mediaFolder, target + QStringLiteral("/Woerter_12032026_090507"));
    EXPECT_TRUE(result.mediaCopied);
    QFile picture(result.mediaFolder + QStringLiteral("/bilder/haus.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.readAll(), "jpeg");
    auto copy = Database::open(result.backupPath);
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT Begriff FROM Woerterbuch")).toString(), "Haus");
}

TEST_F(BackupDatabaseTest, AnOpenCollectionIsCopiedThroughTheEngineAndMediaCanBeLeft) {
    auto open = Database::open(source);
    addRow(*open, "Woerterbuch", {{"Begriff", "Baum"}, {"SortBegriff", "baum"}, {"Ebene", 1}});
    const BackupResult result = BackUpDB({source, media, target, BackupMedia::Leave, kWhen, open.get()});
    EXPECT_FALSE(result.mediaCopied);
    EXPECT_FALSE(QFileInfo::exists(result.mediaFolder));
    EXPECT_EQ(
        Database::open(result.backupPath)->scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch")).toInt(),
        2);
}

TEST_F(BackupDatabaseTest, AMissingFolderOrSourceIsAFailureNotASuccess) {
    EXPECT_THROW(BackUpDB({source, media, dir.filePath(QStringLiteral("fehlt")), BackupMedia::Include, kWhen,
                           nullptr}),
                 CopyDatabaseError);
    EXPECT_THROW(BackUpDB({dir.filePath(QStringLiteral("Weg.LXD")), media, target, BackupMedia::Include,
                           kWhen, nullptr}),
                 CopyDatabaseError);
}

} // namespace
