// Copies of a collection: the filtered copy, the copy with its companion folder, compaction.
#include "TestCollection.h"

#include "database/copies/CopyDatabase.h"
#include "database/copies/CopyDatabaseCompact.h"
#include "database/copies/CopyDatabaseError.h"
#include "database/copies/CopyDatabaseRepair.h"
#include "database/copies/FilteredCopy.h"
#include "database/schema/NewLocalDB.h"

#include "jet/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace lexo::database;
using lexo::jet::Database;

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qint64 addEntry(Database& db, const QString& term, int level, qint64 mainId = 0) {
    const qint64 id = addRow(db, "Woerterbuch", {{"Begriff", term}, {"SortBegriff", term}, {"Ebene", level}});
    db.execute(QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pMain WHERE ID_Woerterbuch = pID"),
               {{QStringLiteral("pID"), id}, {QStringLiteral("pMain"), mainId ? mainId : id}});
    return id;
}

QStringList terms(Database& db) {
    QStringList out;
    auto rs = db.openRecordset(QStringLiteral("SELECT Begriff FROM Woerterbuch ORDER BY Begriff"));
    for (; !rs.eof(); rs.moveNext())
        out << rs.value(0).toString();
    return out;
}

class CopyDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        sourcePath = dir.filePath(QStringLiteral("Quelle.LXD"));
        db = NewLocalDB(sourcePath);
        kept = addEntry(*db, "Haus", 1);
        keptSub = addEntry(*db, "Hausboot", 2, kept);
        dropped = addEntry(*db, "Baum", 1);
        orphanListed = addEntry(*db, "Baumhaus", 2, dropped);
        addRow(*db, "Wortbedeutung", {{"ID_Woerterbuch", kept}, {"Wortbedeutung", "house"}});
        addRow(*db, "Wortbedeutung", {{"ID_Woerterbuch", dropped}, {"Wortbedeutung", "tree"}});
    }

    QTemporaryDir dir;
    QString sourcePath;
    std::unique_ptr<Database> db;
    qint64 kept = 0, keptSub = 0, dropped = 0, orphanListed = 0;
};

TEST_F(CopyDatabaseTest, FilteredCopyKeepsTheListedMainEntriesWithTheirDependants) {
    addRow(*db, "FilterSettings", {{"ID_Woerterbuch", dropped}}); // left by an earlier failed run
    const std::vector<std::int32_t> keep = {std::int32_t(kept), std::int32_t(orphanListed)};
    const FilteredCopyResult result = SaveFilteredCopy(*db, dir.filePath(QStringLiteral("Auswahl")), keep);

    EXPECT_EQ(result.targetPath, dir.filePath(QStringLiteral("Auswahl.LXD")));
    EXPECT_TRUE(QFileInfo(result.mediaFolder).isDir());
    EXPECT_TRUE(QDir(result.mediaFolder).isEmpty());
    auto copy = Database::open(result.targetPath);
    EXPECT_EQ(terms(*copy), QStringList({"Haus", "Hausboot"}));
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT Count(*) FROM Wortbedeutung")).toInt(), 1);
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT Count(*) FROM FilterSettings")).toInt(), 2);
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT Count(*) FROM FilterSettings WHERE ID_Woerterbuch = pID"),
                           {{QStringLiteral("pID"), dropped}})
                  .toInt(),
              0);
    // The open collection keeps all its entries and no ids.
    EXPECT_EQ(terms(*db).size(), 4);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Count(*) FROM FilterSettings")).toInt(), 0);
}

TEST_F(CopyDatabaseTest, CopyTakesTheCompanionFolderWithItsSubFolders) {
    db.reset();
    const QString media = dir.filePath(QStringLiteral("Quelle"));
    writeFile(media + QStringLiteral("/bilder/haus.jpg"), "jpeg");
    const CopyDatabaseResult result =
        CopyDatabase({sourcePath, media, dir.filePath(QStringLiteral("Kopie")), nullptr});
    EXPECT_EQ(result.targetPath, dir.filePath(QStringLiteral("Kopie.LXD")));
    EXPECT_TRUE(result.mediaCopied);
    EXPECT_EQ(readFile(result.mediaFolder + QStringLiteral("/bilder/haus.jpg")), "jpeg");
    EXPECT_EQ(terms(*Database::open(result.targetPath)).size(), 4);
}

TEST_F(CopyDatabaseTest, ACopyThatFailsMidwayIsReportedAndLeavesTheOriginal) {
    db.reset();
    const QByteArray original = readFile(sourcePath);
    const QString media = dir.filePath(QStringLiteral("Quelle"));
    writeFile(media + QStringLiteral("/bilder/haus.jpg"), "jpeg");
    writeFile(media + QStringLiteral("/klang.wav"), "wave");
    // A file where the copy needs its sub-folder: that part of the copy must fail.
    writeFile(dir.filePath(QStringLiteral("Kopie/bilder")), "in the way");
    try {
        CopyDatabase({sourcePath, media, dir.filePath(QStringLiteral("Kopie.LXD")), nullptr});
        FAIL() << "a failed folder copy was reported as success";
    } catch (const CopyDatabaseError& e) {
        EXPECT_FALSE(e.failures().isEmpty());
        EXPECT_TRUE(e.message().contains(QStringLiteral("bilder")));
    }
    EXPECT_EQ(readFile(sourcePath), original);
    EXPECT_EQ(readFile(media + QStringLiteral("/bilder/haus.jpg")), "jpeg");
    EXPECT_THROW(CopyDatabase({sourcePath, media, sourcePath, nullptr}), CopyDatabaseError);
    EXPECT_EQ(readFile(sourcePath), original);
}

TEST_F(CopyDatabaseTest, CompactionReplacesAnotherTargetAndRefusesTheSourceItself) {
    db.reset();
    const QString target = dir.filePath(QStringLiteral("Kompakt.LXD"));
    writeFile(target, "an older file");
    EXPECT_EQ(CompactDatabaseTo(sourcePath, target, QString()), target);
    EXPECT_EQ(terms(*Database::open(target)).size(), 4);
    const QByteArray original = readFile(sourcePath);
    EXPECT_ANY_THROW(CompactDatabaseTo(sourcePath, sourcePath, QString()));
    EXPECT_EQ(readFile(sourcePath), original);
}

TEST_F(CopyDatabaseTest, RepairRewritesASoundFileWithAllItsRows) {
    db.reset();
    const lexo::jet::RepairReport report = RepairDatabaseInPlace(sourcePath);
    EXPECT_TRUE(report.problems.isEmpty());
    EXPECT_EQ(terms(*Database::open(sourcePath)), QStringList({"Baum", "Baumhaus", "Haus", "Hausboot"}));
    EXPECT_ANY_THROW(RepairDatabaseInPlace(dir.filePath(QStringLiteral("Fehlt.LXD"))));
    // Chosen through a link, the real file is repaired and the link still leads to it.
    const QString link = dir.filePath(QStringLiteral("Verweis.LXD"));
    ASSERT_TRUE(QFile::link(sourcePath, link));
    EXPECT_TRUE(RepairDatabaseInPlace(link).problems.isEmpty());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), sourcePath);
    EXPECT_EQ(terms(*Database::open(link)).size(), 4);
}

} // namespace
