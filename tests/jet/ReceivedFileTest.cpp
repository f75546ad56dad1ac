// A file from elsewhere can hold anything in its schema and its catalogue of saved queries; the
// layer must keep it from reaching other files, hanging a statement or exhausting memory, and a
// second program on the same file must lose nothing to this one's compaction.
#include "DatabaseTestSupport.h"

#include "jet/FileOps.h"
#include "jet/QueryDef.h"

#include "RawSqlite.h"
#include "UseLockStub.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace lexo::jet;
using lexo::jet::testing::DatabaseFixture;
using lexo::jet::testing::errorOf;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ReceivedFileTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db->execute("CREATE TABLE Woerterbuch (ID COUNTER, Begriff TEXT(50))");
        db->execute("INSERT INTO Woerterbuch (Begriff) VALUES ('eigen')");
        auto other = Database::create(otherPath());
        other->execute("CREATE TABLE Woerterbuch (ID COUNTER, Begriff TEXT(50))");
        other->execute("INSERT INTO Woerterbuch (Begriff) VALUES ('fremd')");
        other.reset();
        otherBytes_ = bytesOf(otherPath());
    }
    QString otherPath() const { return path(QStringLiteral("other.lxd")); }
    // A query the file holds, as another program would have stored it.
    void storeQuery(const QString& name, const QString& text) {
        db.reset();
        lexo::testsupport::rawExec(
            path(), QStringLiteral("INSERT INTO __jet_queries (name, sql) VALUES ('%1', '%2')")
                        .arg(name, QString(text).replace(QLatin1Char('\''), QStringLiteral("''"))));
        reopen();
    }
    void expectOtherUntouched() {
        EXPECT_TRUE(db->attachedAliases().isEmpty());
        EXPECT_EQ(bytesOf(otherPath()), otherBytes_);
    }
    QByteArray otherBytes_;
};

TEST_F(ReceivedFileTest, QueriesOfTheFileNameNoOtherFile) {
    const QString in = QStringLiteral("SELECT * FROM Woerterbuch IN '%1'").arg(otherPath());
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"ExternTabelle", in},
        {"ExternUnten",
         QStringLiteral("SELECT * FROM (SELECT Begriff FROM Woerterbuch IN '%1')").arg(otherPath())},
        {"ExternKlammer", QStringLiteral("SELECT * FROM [;DATABASE=%1].Woerterbuch").arg(otherPath())},
        {"ExternSchreiben", QStringLiteral("DELETE * FROM Woerterbuch IN '%1'").arg(otherPath())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeQuery(QString::fromLatin1(c.name), c.text);
        EXPECT_TRUE(db->queryDefFromFile(QString::fromLatin1(c.name)));
        EXPECT_NE(errorOf([&] { db->openRecordset(QString::fromLatin1(c.name)); }), ErrorCode::None);
        EXPECT_NE(errorOf([&] { db->queryDef(QString::fromLatin1(c.name)).execute(); }), ErrorCode::None);
        // Named in the program's own text, the file's query is still the file's.
        EXPECT_NE(errorOf([&] { db->openRecordset(QStringLiteral("SELECT * FROM %1").arg(c.name)); }),
                  ErrorCode::None);
        expectOtherUntouched();
    }
    // The program's own statements reach the files the user chose.
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT Begriff FROM Woerterbuch IN '%1'").arg(otherPath())).toString(),
        QStringLiteral("fremd"));
}

// An import reads its source through an attachment that no statement can write through.
TEST_F(ReceivedFileTest, AFileAttachedForReadingTakesNoWrite) {
    db->attach(otherPath(), QStringLiteral("quelle"));
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT Begriff FROM Woerterbuch IN '%1'").arg(otherPath())).toString(),
        QStringLiteral("fremd"));
    EXPECT_EQ(
        errorOf([&] { db->execute(QStringLiteral("DELETE * FROM Woerterbuch IN '%1'").arg(otherPath())); }),
        ErrorCode::NotUpdatable);
    EXPECT_EQ(db->attachedAliases(), QStringList{QStringLiteral("quelle")});
    db->detach(QStringLiteral("quelle"));
    EXPECT_EQ(bytesOf(otherPath()), otherBytes_);
}

TEST_F(ReceivedFileTest, TheProgramsOwnTextReplacesTheFilesUnderItsName) {
    storeQuery(QStringLiteral("AlleBegriffe"),
               QStringLiteral("SELECT * FROM Woerterbuch IN '%1'").arg(otherPath()));
    db->useProgramQueryText(QStringLiteral("alleBEGRIFFE"),
                            QStringLiteral("SELECT Begriff FROM Woerterbuch"));
    db->useProgramQueryText(QStringLiteral("NurImProgramm"), QStringLiteral("SELECT ID FROM Woerterbuch"));
    EXPECT_FALSE(db->queryDefFromFile(QStringLiteral("AlleBegriffe")));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Begriff FROM AlleBegriffe")).toString(),
              QStringLiteral("eigen"));
    EXPECT_TRUE(db->hasQueryDef(QStringLiteral("NurImProgramm")));
    // A rollback reloads the catalogue from the file; the program's texts stay in force.
    {
        Transaction t(*db);
        db->execute("CREATE TABLE Neu (ID LONG)");
    }
    EXPECT_EQ(db->openRecordset(QStringLiteral("AlleBegriffe")).value(QStringLiteral("Begriff")).toString(),
              QStringLiteral("eigen"));
    // Set by the program, the text is written to the file and read from there next time.
    db->setQueryDefText(QStringLiteral("NurImProgramm"), QStringLiteral("SELECT Begriff FROM Woerterbuch"));
    reopen();
    EXPECT_EQ(db->queryDefText(QStringLiteral("NurImProgramm")),
              QStringLiteral("SELECT Begriff FROM Woerterbuch"));
    expectOtherUntouched();
}

TEST_F(ReceivedFileTest, RunawayStatementsAndHugeValuesEndWithAnError) {
    db.reset();
    lexo::testsupport::rawExec(
        path(), QStringLiteral("CREATE VIEW Endlos AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL "
                               "SELECT x + 1 FROM n) SELECT count(*) AS c FROM n"));
    reopen();
    db->setStatementTimeLimit(200);
    EXPECT_EQ(errorOf([&] { db->scalar(QStringLiteral("SELECT c FROM Endlos")); }), ErrorCode::Interrupted);
    // The connection is fine afterwards.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Begriff FROM Woerterbuch")).toString(),
              QStringLiteral("eigen"));
    for (const char* sql : {"SELECT Space(100000000)", "SELECT String(100000000, 'x')",
                            "SELECT Replace(Space(20000000), ' ', 'xxxx')"}) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(errorOf([&] { db->scalar(QString::fromLatin1(sql)); }), ErrorCode::ValueTooLong);
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Len(Space(1000))")).toInt(), 1000);
}

TEST_F(ReceivedFileTest, TheLayersOwnTablesMustBeItsOwnToTheLetter) {
    db.reset();
    const QString loop = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) ");
    const QString original = path() + QStringLiteral(".original");
    ASSERT_TRUE(QFile::copy(path(), original));
    const struct {
        const char* name;
        QString sql;
    } cases[] = {
        {"QueriesAreARecursiveView", "DROP TABLE __jet_queries; CREATE VIEW __jet_queries AS " + loop +
                                         "SELECT x AS seq, '' AS name, '' AS sql FROM n"},
        {"QueriesWithAGeneratedColumn",
         "DROP TABLE __jet_queries; CREATE TABLE __jet_queries (seq INTEGER PRIMARY KEY, name TEXT NOT NULL, "
         "sql TEXT GENERATED ALWAYS AS (printf('%.*c', 60000000, 'x')) VIRTUAL)"},
        {"SettingsWithATrigger",
         "CREATE TRIGGER Fremd AFTER UPDATE ON __jet_settings BEGIN DELETE FROM Woerterbuch; END"},
        {"PropertiesWithAnExpressionIndex",
         "CREATE INDEX Fremd ON __jet_field_props (printf('%.*c', 60000000, value))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        ASSERT_TRUE(QFile::copy(original, path()));
        lexo::testsupport::rawExec(path(), c.sql);
        EXPECT_EQ(errorOf([&] { db = Database::open(path()); }), ErrorCode::NotADatabase);
    }
}

TEST_F(ReceivedFileTest, PatternsLongerThanTheProgramsOwnAreRefused) {
    const QString longPattern = QStringLiteral("*") + QString(9000, QLatin1Char('a')) + QStringLiteral("b");
    const Params p{{QStringLiteral("pMuster"), longPattern}};
    EXPECT_NE(errorOf([&] {
                  db->scalar(QStringLiteral("PARAMETERS pMuster Text; SELECT Count(*) FROM Woerterbuch WHERE "
                                            "Begriff Like pMuster"),
                             p);
              }),
              ErrorCode::None);
    const QString glob = QStringLiteral("SELECT glob('*%1b', 'a')").arg(QString(9000, QLatin1Char('a')));
    EXPECT_NE(errorOf([&] { db->scalar(glob); }), ErrorCode::None);
    // A term's pattern is far inside the limit.
    const Params term{
        {QStringLiteral("pMuster"), QStringLiteral("*") + QString(250, QChar(0x00E4)) + QStringLiteral("*")}};
    EXPECT_EQ(
        db->scalar(QStringLiteral("PARAMETERS pMuster Text; SELECT Count(*) FROM Woerterbuch WHERE Begriff "
                                  "Like pMuster"),
                   term)
            .toInt(),
        0);
}

TEST_F(ReceivedFileTest, OnlyTheLayersOwnRuleTriggersAreItsOwn) {
    db->setFieldProperty(QStringLiteral("Woerterbuch"), QStringLiteral("Begriff"), QStringLiteral("Required"),
                         true);
    EXPECT_TRUE(db->foreignTriggers().isEmpty());
    db.reset();
    lexo::testsupport::rawExec(
        path(), QStringLiteral("CREATE TRIGGER \"__jet_rule:Woerterbuch:ID:i\" BEFORE DELETE ON Woerterbuch "
                               "BEGIN SELECT 1; END; CREATE TRIGGER Fremd AFTER INSERT ON Woerterbuch "
                               "BEGIN SELECT 1; END"));
    reopen();
    QStringList found = db->foreignTriggers();
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("Fremd"), QStringLiteral("__jet_rule:Woerterbuch:ID:i")}));
    // The rule triggers still do their work with the file's schema untrusted.
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Woerterbuch (Begriff) VALUES (Null)"); }),
              ErrorCode::FieldRequired);
}

// Two programs on one file: one saves in a loop while the other closes and compacts. The
// compaction must not take the file from under the saving one.
TEST_F(ReceivedFileTest, CompactionLosesNoSaveOfAnotherProgram) {
    std::atomic<bool> stop = false;
    std::vector<int> acknowledged;
    auto second = Database::open(path());
    std::thread saver([&] {
        for (int i = 0; !stop || i < 50; ++i) {
            try {
                second->execute("INSERT INTO Woerterbuch (Begriff) VALUES (pTerm)",
                                {{"pTerm", QStringLiteral("save%1").arg(i)}});
                acknowledged.push_back(i);
            } catch (const JetError&) {
                // Not acknowledged; a busy file may refuse a save now and then.
            }
        }
    });
    db.reset();
    for (int round = 0; round < 20; ++round) {
        EXPECT_TRUE(fileInUseElsewhere(path()));
        EXPECT_EQ(errorOf([&] { compactDatabase(path()); }), ErrorCode::DatabaseLocked);
    }
    stop = true;
    saver.join();
    second.reset();
    EXPECT_FALSE(fileInUseElsewhere(path()));
    compactDatabase(path()); // alone now, so it runs
    reopen();
    ASSERT_FALSE(acknowledged.empty());
    for (int i : acknowledged)
        EXPECT_EQ(db->scalar("SELECT Count(*) FROM Woerterbuch WHERE Begriff = pTerm",
                             {{"pTerm", QStringLiteral("save%1").arg(i)}})
                      .toInt(),
                  1)
            << "save " << i;
    EXPECT_TRUE(
        QDir(dir_.path()).entryList({QStringLiteral("*.tmp*")}, QDir::Files | QDir::Hidden).isEmpty());
}

// The same where the use lock does nothing: the compactions run beside the saving program, and
// SQLite's own lock must keep every acknowledged save, and every later save must still work.
TEST_F(ReceivedFileTest, CompactionLosesNoSaveWhereTheUseLockDoesNothing) {
    const lexo::jet::testing::UseLockDoesNothing noLocks;
    std::atomic<bool> stop = false;
    std::vector<int> acknowledged;
    auto second = Database::open(path());
    std::thread saver([&] {
        for (int i = 0; !stop || i < 50; ++i) {
            try {
                second->execute("INSERT INTO Woerterbuch (Begriff) VALUES (pTerm)",
                                {{"pTerm", QStringLiteral("save%1").arg(i)}});
                acknowledged.push_back(i);
            } catch (const JetError&) {
            }
            // A user saves now and then; a loop without a pause would starve every reader.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    db.reset();
    int compacted = 0;
    for (int round = 0; round < 20; ++round) {
        const ErrorCode code = errorOf([&] { compactDatabase(path()); });
        EXPECT_TRUE(code == ErrorCode::None || code == ErrorCode::DatabaseLocked) << int(code);
        compacted += code == ErrorCode::None;
    }
    stop = true;
    saver.join();
    EXPECT_GT(compacted, 0);
    second->execute("INSERT INTO Woerterbuch (Begriff) VALUES ('zuletzt')");
    second.reset();
    reopen();
    ASSERT_FALSE(acknowledged.empty());
    QSet<QString> kept;
    for (Recordset rs = db->openRecordset("SELECT Begriff FROM Woerterbuch", RecordsetType::ForwardOnly);
         !rs.eof(); rs.moveNext())
        kept.insert(rs.value("Begriff").toString());
    for (int i : acknowledged)
        EXPECT_TRUE(kept.contains(QStringLiteral("save%1").arg(i))) << "save " << i;
    EXPECT_TRUE(kept.contains(QStringLiteral("zuletzt")));
}

// Two programs opening one file at the same moment: the test "is it unused?" and the lock are
// one step, so only one of them finds it unused; after it shares the file, others may read it.
TEST_F(ReceivedFileTest, OnlyOneOfTwoOpeningsAtOnceFindsTheFileUnused) {
    db.reset();
    auto first = Database::openUnused(path());
    ASSERT_TRUE(first);
    EXPECT_FALSE(Database::openUnused(path()));
    first->shareUse();
    EXPECT_FALSE(Database::openUnused(path()));
    auto reader = Database::open(path(), OpenMode::ReadOnly);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->scalar("SELECT Begriff FROM Woerterbuch").toString(), "eigen");
    first.reset();
    EXPECT_FALSE(Database::openUnused(path())) << "the reader still has it open";
    reader.reset();
    EXPECT_TRUE(Database::openUnused(path()));
}

// Only the names the layer gives its temporary files go, and only what no writer still holds:
// a user's file that merely looks alike stays.
TEST_F(ReceivedFileTest, LeftoversGoUnlessTheirWriterStillHoldsThem) {
    for (const char* name :
         {"test.lxd.compact.tmp", "B_01012026_101010.LXD.backup.tmp",
          "B_01012026_101010.LXD.backup.tmp.backup.tmp", "Bericht.backup.tmp.odt", "Liste.compact.tmp.txt"}) {
        QFile f(path(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        QFile notes(path(QStringLiteral("Notizen.backup.tmp")));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("eine eigene Datei des Benutzers");
    }
    ASSERT_TRUE(QFile::link(path(), path(QStringLiteral("Verweis.compact.tmp"))));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("B_01012026_101010.backup.tmp/Bilder")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Fotos.backup.tmp")));
    const HeldTemporary running(path(QStringLiteral("C_01012026_101010.LXD.backup.tmp")));
    removeLeftovers(dir_.path());
    QStringList left = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{"Bericht.backup.tmp.odt", "C_01012026_101010.LXD.backup.tmp",
                                 "Fotos.backup.tmp", "Liste.compact.tmp.txt", "Notizen.backup.tmp",
                                 "Verweis.compact.tmp", "other.lxd", "test.lxd"}));
}

// At the open of one collection only its own temporary files beside it go.
TEST_F(ReceivedFileTest, LeftoversOfOneCollectionGoAtItsOpen) {
    for (const char* name : {"test.lxd.compact.tmp", "test.lxd.repair.tmp", "other.lxd.compact.tmp",
                             "test.lxd.alt.compact.tmp"}) {
        QFile f(path(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    removeLeftovers(dir_.path(), QStringLiteral("test.lxd."));
    QStringList left = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left,
              (QStringList{"other.lxd", "other.lxd.compact.tmp", "test.lxd", "test.lxd.alt.compact.tmp"}));
}

// A run into a folder removes the leftovers of earlier runs there, unless another program's run
// is at work in that folder.
TEST_F(ReceivedFileTest, AFolderRunRemovesLeftoversOnlyWhenNoOtherRunWorksThere) {
    const QString folder = path(QStringLiteral("Ausgabe"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto touch = [&](const QString& name) {
        QFile f(folder + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    const auto isPart = [](const QString& name) { return name.endsWith(QStringLiteral(".part")); };
    touch(QStringLiteral("alt.htm.part"));
    touch(QStringLiteral("eigen.txt"));
    {
        const auto other = FileUseLock::tryAcquire(folder, FileUseLock::Kind::Shared);
        ASSERT_TRUE(other);
        const auto run = beginFolderRun(folder, isPart);
        EXPECT_TRUE(run);
        EXPECT_TRUE(QFile::exists(folder + "/alt.htm.part"));
    }
    {
        const auto run = beginFolderRun(folder, isPart);
        EXPECT_TRUE(run);
        EXPECT_FALSE(QFile::exists(folder + "/alt.htm.part"));
        EXPECT_TRUE(QFile::exists(folder + "/eigen.txt"));
        // A second run beside it shares the folder and leaves the first one's files alone.
        touch(QStringLiteral("neu.htm.part"));
        const auto second = beginFolderRun(folder, isPart);
        EXPECT_TRUE(second);
        EXPECT_TRUE(QFile::exists(folder + "/neu.htm.part"));
    }
}

} // namespace
