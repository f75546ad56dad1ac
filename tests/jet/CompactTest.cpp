#include "DatabaseTestSupport.h"
#include "UseLockStub.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lexo::jet;
using lexo::jet::testing::DatabaseFixture;
using lexo::jet::testing::errorOf;
using lexo::jet::testing::UseLockDoesNothing;

namespace {

// What must not change when a file is only read, or is compacted in place.
struct FileIdentity {
    ino_t inode = 0;
    nlink_t links = 0;
    qint64 mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_ino, st.st_nlink, qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CompactTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db->execute("CREATE TABLE Gross (ID COUNTER, Text LONGTEXT)");
        db->execute("CREATE TABLE Klein (ID COUNTER, Name TEXT(20))");
        db->execute("CREATE INDEX Name ON Klein (Name)");
        db->createQueryDef("ViewKlein", "SELECT * FROM Klein");
        Transaction t(*db);
        for (int i = 0; i < 2000; ++i)
            db->execute("INSERT INTO Gross (Text) VALUES (pText)",
                        {{"pText", QString(200, QChar('a' + i % 26))}});
        for (int i = 0; i < 10; ++i)
            db->execute("INSERT INTO Klein (Name) VALUES (pName)", {{"pName", QString("Name%1").arg(i)}});
        t.commit();
    }
    static qint64 rows(Database& d, const QString& table) {
        return d.scalar("SELECT Count(*) FROM " + table).toLongLong();
    }
};

TEST_F(CompactTest, CompactionKeepsEverythingAndShrinksTheSameFile) {
    db->execute("DELETE FROM Gross WHERE ID > 100");
    db.reset();
    const qint64 before = QFileInfo(path()).size();
    const ino_t inode = identityOf(path()).inode;
    compactDatabase(path());
    EXPECT_LT(QFileInfo(path()).size(), before);
    EXPECT_EQ(identityOf(path()).inode, inode);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.lxd"});
    reopen();
    EXPECT_EQ(rows(*db, "Gross"), 100);
    EXPECT_EQ(rows(*db, "Klein"), 10);
    EXPECT_TRUE(db->hasQueryDef("viewklein"));
    EXPECT_TRUE(db->integrityProblems().isEmpty());
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Klein (Name) VALUES ('')"); }),
              ErrorCode::ZeroLengthNotAllowed);
}

// A symbolic link stays a link to the one file, and a hard link stays the same file.
TEST_F(CompactTest, CompactionThroughALinkKeepsTheLink) {
    db->execute("DELETE FROM Gross WHERE ID > 100");
    db.reset();
    ASSERT_TRUE(QFile::link(path(), path("link.lxd")));
    ASSERT_EQ(::link(QFile::encodeName(path()).constData(), QFile::encodeName(path("hard.lxd")).constData()),
              0);
    const FileIdentity before = identityOf(path());
    compactDatabase(path("link.lxd"));
    compactDatabase(path("hard.lxd"));
    EXPECT_EQ(QFileInfo(path("link.lxd")).symLinkTarget(), path());
    EXPECT_EQ(identityOf(path()).inode, before.inode);
    EXPECT_EQ(identityOf(path()).links, 2u);
    EXPECT_EQ(bytesOf(path("hard.lxd")), bytesOf(path()));
    reopen();
    EXPECT_EQ(rows(*db, "Gross"), 100);
}

// An unsound file is not rewritten: the compaction ends in an error and the bytes stay.
TEST_F(CompactTest, UnsoundFileIsLeftAsItWas) {
    ASSERT_EQ(
        sqlite3_exec(db->handle(),
                     "CREATE TABLE Kind (ID INTEGER PRIMARY KEY, KleinID INTEGER REFERENCES Klein (ID)); "
                     "PRAGMA foreign_keys = OFF; INSERT INTO Kind (KleinID) VALUES (999)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    db.reset();
    const QByteArray before = bytesOf(path());
    EXPECT_EQ(errorOf([&] { compactDatabase(path()); }), ErrorCode::NotADatabase);
    EXPECT_EQ(bytesOf(path()), before);
    EXPECT_EQ(errorOf([&] { compactDatabase(path("missing.lxd")); }), ErrorCode::CannotOpen);
}

TEST_F(CompactTest, ReadOnlySessionLeavesTheFileUntouched) {
    db.reset();
    const QByteArray bytes = bytesOf(path());
    const FileIdentity identity = identityOf(path());
    reopen(OpenMode::ReadOnly);
    EXPECT_EQ(rows(*db, "Gross"), 2000);
    EXPECT_NE(errorOf([&] { db->execute("DELETE FROM Klein"); }), ErrorCode::None);
    db.reset();
    EXPECT_EQ(bytesOf(path()), bytes);
    EXPECT_EQ(identityOf(path()), identity);
}

// Where the use lock does nothing (some network file systems), the compaction runs while a
// second program has the file open: its saves before and after must all be kept.
TEST_F(CompactTest, SecondConnectionKeepsItsSavesWhereTheUseLockDoesNothing) {
    const UseLockDoesNothing noLocks;
    db->execute("DELETE FROM Gross WHERE ID > 100");
    auto second = Database::open(path());
    second->execute("INSERT INTO Klein (Name) VALUES ('vorher')");
    db.reset();
    const qint64 before = QFileInfo(path()).size();
    compactDatabase(path());
    EXPECT_LT(QFileInfo(path()).size(), before);
    second->execute("INSERT INTO Klein (Name) VALUES ('nachher')");
    EXPECT_EQ(rows(*second, "Klein"), 12);
    second.reset();
    reopen();
    EXPECT_EQ(rows(*db, "Klein"), 12);
    EXPECT_EQ(rows(*db, "Gross"), 100);
}

TEST_F(CompactTest, CompactToANewFile) {
    db.reset();
    compactDatabaseTo(path(), path("copy.lxd"));
    auto copy = Database::open(path("copy.lxd"));
    EXPECT_EQ(rows(*copy, "Klein"), 10);
    EXPECT_EQ(errorOf([&] { compactDatabaseTo(path(), path("copy.lxd")); }), ErrorCode::ObjectExists);
}

TEST_F(CompactTest, RepairCopiesASoundFileFully) {
    db.reset();
    const RepairReport report = repairDatabase(path(), path("repaired.lxd"));
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join("; ").toStdString();
    auto repaired = Database::open(path("repaired.lxd"));
    EXPECT_EQ(rows(*repaired, "Gross"), 2000);
    EXPECT_EQ(rows(*repaired, "Klein"), 10);
    EXPECT_TRUE(repaired->hasQueryDef("ViewKlein"));
    EXPECT_TRUE(repaired->integrityProblems().isEmpty());
    // The counters go on where they were.
    repaired->execute("INSERT INTO Klein (Name) VALUES ('neu')");
    EXPECT_EQ(repaired->scalar("SELECT Max(ID) FROM Klein").toInt(), 11);
}

// The page number of one leaf page of a table, from SQLite's page statistics.
int leafPageOf(const QString& file, const char* table, int nth) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    int page = 0;
    if (sqlite3_prepare_v2(raw,
                           "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno "
                           "LIMIT 1 OFFSET ?2",
                           -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, table, -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 2, nth);
        if (sqlite3_step(s) == SQLITE_ROW)
            page = sqlite3_column_int(s, 0);
    }
    sqlite3_finalize(s);
    sqlite3_close(raw);
    return page;
}

TEST_F(CompactTest, RepairSkipsADamagedPage) {
    const qint64 pageSize = 4096; // SQLite's default, which the file was created with
    db.reset();
    const int page = leafPageOf(path(), "Gross", 20);
    if (page == 0)
        GTEST_SKIP() << "page statistics are not available";
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((page - 1) * pageSize));
    file.write(QByteArray(int(pageSize), '\xff'));
    file.close();

    auto damaged = Database::open(path());
    EXPECT_FALSE(damaged->integrityProblems().isEmpty());
    damaged.reset();
    const RepairReport report = repairDatabase(path(), path("repaired.lxd"));
    EXPECT_FALSE(report.problems.isEmpty());
    auto repaired = Database::open(path("repaired.lxd"));
    EXPECT_EQ(rows(*repaired, "Klein"), 10);
    const qint64 kept = rows(*repaired, "Gross");
    EXPECT_GT(kept, 1500);
    EXPECT_LT(kept, 2000);
    EXPECT_TRUE(repaired->integrityProblems().isEmpty());
}

} // namespace
