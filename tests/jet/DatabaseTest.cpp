#include "DatabaseTestSupport.h"

#include "jet/Collation.h"
#include "jet/QueryDef.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

using namespace lexo::jet;
using lexo::jet::testing::DatabaseFixture;
using lexo::jet::testing::errorOf;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class DatabaseTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db->execute("CREATE TABLE Wort (ID COUNTER, Begriff TEXT(20), Zahl LONG, Notiz LONGTEXT)");
    }
    qint64 count(const QString& table) { return db->scalar("SELECT Count(*) FROM " + table).toLongLong(); }
};

TEST_F(DatabaseTest, RefusesFilesItCannotUse) {
    writeFile(path("text.lxd"), "Dies ist keine Datenbank, sondern ein Text mit genug Zeichen.");
    writeFile(path("empty.lxd"), "");
    const struct {
        const char* what;
        std::function<void()> call;
        ErrorCode expected;
    } cases[] = {
        {"missing", [&] { Database::open(path("missing.lxd")); }, ErrorCode::CannotOpen},
        {"folder", [&] { Database::open(dir_.path()); }, ErrorCode::CannotOpen},
        {"text file", [&] { Database::open(path("text.lxd")); }, ErrorCode::NotADatabase},
        {"empty file", [&] { Database::open(path("empty.lxd")); }, ErrorCode::NotADatabase},
        {"create over existing", [&] { Database::create(path()); }, ErrorCode::ObjectExists},
        {"create in missing folder", [&] { Database::create(path("no/such/dir.lxd")); },
         ErrorCode::CannotOpen},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.call), c.expected) << c.what;
    EXPECT_FALSE(isSqliteFile(path("text.lxd")));
    EXPECT_TRUE(isSqliteFile(path()));
}

TEST_F(DatabaseTest, OpensAPlainSqliteFile) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path("plain.db").toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    {
        auto ro = Database::open(path("plain.db"), OpenMode::ReadOnly);
        EXPECT_EQ(ro->scalar("SELECT Count(*) FROM t").toInt(), 1);
        EXPECT_TRUE(ro->queryDefNames().isEmpty());
    }
    auto rw = Database::open(path("plain.db"));
    rw->createQueryDef("Q", "SELECT * FROM t");
    EXPECT_EQ(rw->tableNames(), QStringList{"t"});
}

TEST_F(DatabaseTest, ReadOnlyRefusesWrites) {
    reopen(OpenMode::ReadOnly);
    EXPECT_TRUE(db->isReadOnly());
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Wort (Begriff) VALUES ('a')"); }),
              ErrorCode::NotUpdatable);
    EXPECT_EQ(count("Wort"), 0);
}

TEST_F(DatabaseTest, ExecuteBindsParametersByNameWithoutRegardToCase) {
    const QString insert =
        "PARAMETERS pBegriff Text, pZahl Long; INSERT INTO Wort (Begriff, Zahl) VALUES (pBegriff, pZahl)";
    EXPECT_EQ(db->execute(insert, {{"PBEGRIFF", "Haus"}, {"pzahl", "42"}}), 1);
    // A declared Long gets a number even from text; a missing parameter is Null.
    EXPECT_EQ(db->scalar("SELECT TypeOf(Zahl) FROM Wort").toString(), "integer");
    EXPECT_EQ(db->execute(insert, {{"pBegriff", "Baum"}}), 1);
    EXPECT_TRUE(db->scalar("SELECT Zahl FROM Wort WHERE Begriff = 'Baum'").isNull());
    EXPECT_EQ(db->execute("UPDATE Wort SET Zahl = 7 WHERE Zahl IS NULL"), 1);
    EXPECT_EQ(db->scalar("SELECT Sum(Zahl) FROM Wort").toInt(), 49);
}

// A list of numbers stands as the one item of IN: its rows by the column's index, none for an
// empty or missing list (NOT IN keeps all then); a list of anything but numbers is refused.
TEST_F(DatabaseTest, LongListParameterIsTheItemsOfIn) {
    for (const int n : {1, 2, 3, 4})
        db->execute("PARAMETERS pZahl Long; INSERT INTO Wort (Begriff, Zahl) VALUES ('w', pZahl)",
                    {{"pZahl", n}});
    const QString in = "PARAMETERS pIds LongList; SELECT Zahl FROM Wort WHERE Zahl IN (pIds) ORDER BY Zahl";
    const QString notIn =
        "PARAMETERS pIds LongList; SELECT Zahl FROM Wort WHERE Zahl NOT IN ([pIds]) ORDER BY Zahl";
    const auto numbers = [&](const QString& sql, const QVariant& ids) {
        std::vector<qint64> out;
        for (Recordset rs = db->openRecordset(sql, RecordsetType::ForwardOnly, {{"pIds", ids}}); !rs.eof();
             rs.moveNext())
            out.push_back(rs.int64Value(0));
        return out;
    };
    const struct {
        QVariant ids;
        std::vector<qint64> in, notIn;
    } cases[] = {
        {QVariant::fromValue(QList<qint64>{3, 1, 3, 9}), {1, 3}, {2, 4}},
        {QVariantList{4, QStringLiteral("2")}, {2, 4}, {1, 3}},
        {QVariant::fromValue(QList<qint64>{}), {}, {1, 2, 3, 4}},
        {QVariant(), {}, {1, 2, 3, 4}}, // a missing list holds none
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers(in, c.ids), c.in) << c.ids.toString().toStdString();
        EXPECT_EQ(numbers(notIn, c.ids), c.notIn) << c.ids.toString().toStdString();
    }
    EXPECT_EQ(errorOf([&] { numbers(in, QVariantList{1, QStringLiteral("x")}); }), ErrorCode::TypeMismatch);
    EXPECT_EQ(errorOf([&] { numbers(in, QStringLiteral("1,2")); }), ErrorCode::TypeMismatch);
}

// Texts reach the file as the same UTF-8 whatever their script, and an empty or null QString is
// an empty text, never Null.
TEST_F(DatabaseTest, BoundTextsAreStoredAsTheirCharacters) {
    const QString texts[] = {QString(), QStringLiteral(""), QStringLiteral("Ärger \"zitat\" <b>"),
                             QStringLiteral("שלום 🙂 e\u0301"), QStringLiteral("a\u0000b")};
    for (const QString& text : texts) {
        db->execute("DELETE FROM Wort");
        db->execute(
            "PARAMETERS pText Text; INSERT INTO Wort (Begriff, Zahl) VALUES ('w' & pText, Len(pText))",
            {{"pText", text}});
        Recordset rs =
            db->openRecordset("PARAMETERS pText Text; SELECT Zahl, IsNull(pText), Begriff FROM Wort",
                              RecordsetType::ForwardOnly, {{"pText", text}});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.int64Value(0), text.size()) << text.toStdString();
        EXPECT_FALSE(rs.value(1).toBool()) << text.toStdString();
        EXPECT_EQ(rs.value(2).toString(), QStringLiteral("w") + text);
    }
}

TEST_F(DatabaseTest, EngineErrorsKeepTheirTextAndStatement) {
    try {
        db->execute("INSERT INTO NoSuchTable (a) VALUES (1)");
        FAIL();
    } catch (const JetError& e) {
        EXPECT_NE(e.code(), ErrorCode::None);
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_TRUE(e.sql().contains("NoSuchTable"));
    }
}

TEST_F(DatabaseTest, SavedQueriesKeepTextOrderAndParameters) {
    db->execute("INSERT INTO Wort (Begriff, Zahl) VALUES ('Haus', 1)");
    db->execute("INSERT INTO Wort (Begriff, Zahl) VALUES ('Baum', 2)");
    const QString text = "PARAMETERS lZahl Long; SELECT Begriff FROM Wort WHERE Zahl >= [lZahl];";
    db->createQueryDef("ViewZahl", text);
    db->createQueryDef("SQLTemp", "SELECT * FROM Wort");
    EXPECT_EQ(errorOf([&] { db->createQueryDef("VIEWZAHL", "SELECT 1"); }), ErrorCode::ObjectExists);
    EXPECT_TRUE(db->hasQueryDef("viewzahl"));
    EXPECT_EQ(db->queryDefText("viewZAHL"), text);

    QueryDef q = db->queryDef("viewzahl");
    EXPECT_EQ(q.parameterNames(), QStringList{"lZahl"});
    q.setParameter("LZAHL", 2);
    Recordset rs = q.openRecordset();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("begriff").toString(), "Baum");

    // The scratch query is rewritten often; a query reading it follows at once.
    db->createQueryDef("ViewTemp", "SELECT Count(*) AS N FROM SQLTemp");
    EXPECT_EQ(db->openRecordset("ViewTemp").value("N").toInt(), 2);
    db->setQueryDefText("sqltemp", "SELECT * FROM Wort WHERE Begriff = 'Haus'");
    EXPECT_EQ(db->openRecordset("ViewTemp").value("N").toInt(), 1);

    reopen();
    EXPECT_EQ(db->queryDefNames(), (QStringList{"ViewZahl", "SQLTemp", "ViewTemp"}));
    db->deleteQueryDef("VIEWTEMP");
    EXPECT_FALSE(db->hasQueryDef("ViewTemp"));
    EXPECT_EQ(errorOf([&] { db->queryDef("ViewTemp"); }), ErrorCode::ObjectNotFound);
}

TEST_F(DatabaseTest, TransactionsNestAndGuardsRollBack) {
    db->beginTrans();
    db->execute("INSERT INTO Wort (Begriff) VALUES ('a')");
    db->beginTrans();
    db->execute("INSERT INTO Wort (Begriff) VALUES ('b')");
    db->rollback();
    EXPECT_TRUE(db->inTransaction());
    db->commitTrans();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count("Wort"), 1);
    {
        Transaction outer(*db);
        db->execute("INSERT INTO Wort (Begriff) VALUES ('c')");
        {
            Transaction inner(*db);
            db->execute("INSERT INTO Wort (Begriff) VALUES ('d')");
            inner.commit();
        }
        // outer is left without commit: both rows go
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count("Wort"), 1);
    {
        Transaction t(*db);
        db->createQueryDef("InTrans", "SELECT 1");
    }
    EXPECT_FALSE(db->hasQueryDef("InTrans"));
    EXPECT_EQ(errorOf([&] { db->commitTrans(); }), ErrorCode::Generic);
}

TEST_F(DatabaseTest, SchemaLooksUpWithoutRegardToCase) {
    EXPECT_EQ(db->tableNames(), QStringList{"Wort"});
    EXPECT_TRUE(db->hasTable("WORT"));
    EXPECT_FALSE(db->hasTable("__jet_queries"));
    EXPECT_EQ(db->fieldNames("wort"), (QStringList{"ID", "Begriff", "Zahl", "Notiz"}));
    EXPECT_TRUE(db->hasField("wort", "BEGRIFF"));
    EXPECT_FALSE(db->hasField("wort", "Fehlt"));
    EXPECT_EQ(errorOf([&] { db->fieldNames("Fehlt"); }), ErrorCode::ItemNotFound);
}

// The keys without a match come ascending, Null keys on either side left out, at most one more
// than asked for; a name the schema does not hold is refused, never put into the statement.
TEST_F(DatabaseTest, KeysWithoutMatchAreTheAntiJoin) {
    db->execute("CREATE TABLE Bed (ID COUNTER, Wort LONG)");
    for (int i = 0; i < 6; ++i)
        db->execute("INSERT INTO Wort (Zahl) VALUES (pZ)", {{"pZ", i}});
    for (const QVariant& owner : {QVariant(2), QVariant(2), QVariant(5), QVariant(), QVariant(99)})
        db->execute("INSERT INTO Bed (Wort) VALUES (pW)", {{"pW", owner}});
    const auto keys = [&](qint64 most) { return db->keysWithoutMatch("wort", "id", "BED", "Wort", most); };
    EXPECT_EQ(keys(10), (std::vector<qint64>{1, 3, 4, 6}));
    EXPECT_EQ(keys(1), (std::vector<qint64>{1, 3}));
    EXPECT_EQ(errorOf([&] { db->keysWithoutMatch("Wort", "ID", "Bed", "Wort) --", 1); }),
              ErrorCode::ItemNotFound);
    EXPECT_EQ(errorOf([&] { db->keysWithoutMatch("Wort; DROP TABLE Bed", "ID", "Bed", "Wort", 1); }),
              ErrorCode::ObjectNotFound);
}

TEST_F(DatabaseTest, AttachesOtherCollections) {
    {
        auto other = Database::create(path("other.lxd"));
        other->execute("CREATE TABLE Fremd (Name TEXT(10))");
        other->execute("INSERT INTO Fremd (Name) VALUES ('x')");
    }
    db->attach(path("other.lxd"), "other");
    EXPECT_EQ(db->attachedAliases(), QStringList{"other"});
    db->detach("other");
    EXPECT_TRUE(db->attachedAliases().isEmpty());
    EXPECT_EQ(db->scalar(QString("SELECT Count(*) FROM Fremd IN '%1'").arg(path("other.lxd"))).toInt(), 1);
    EXPECT_EQ(errorOf([&] { db->attach(path("missing.lxd"), "m"); }), ErrorCode::CannotOpen);
}

TEST_F(DatabaseTest, BackupIsACompleteCopy) {
    db->execute("INSERT INTO Wort (Begriff) VALUES ('Haus')");
    db->createQueryDef("Q", "SELECT * FROM Wort");
    const QString target = path("backup.lxd");
    writeFile(target, "old backup");
    db->backupTo(target);
    EXPECT_FALSE(QFile::exists(target + ".backup.tmp"));
    auto copy = Database::open(target);
    EXPECT_EQ(copy->scalar("SELECT Begriff FROM Wort").toString(), "Haus");
    EXPECT_TRUE(copy->hasQueryDef("q"));
    EXPECT_TRUE(copy->integrityProblems().isEmpty());
}

TEST_F(DatabaseTest, SortOrderIsRecordedAndStaged) {
    int count = 0;
    const SortOrder* orders = sortOrders(&count);
    EXPECT_EQ(db->sortOrderLocale(), QString::fromLatin1(orders[0].jetLocale));
    EXPECT_TRUE(db->stagedSortOrderLocale().isEmpty());
    const QString staged = QString::fromLatin1(orders[count - 1].jetLocale);
    db->stageSortOrder(staged);
    EXPECT_EQ(db->sortOrderLocale(), QString::fromLatin1(orders[0].jetLocale));
    db.reset();
    compactDatabase(path());
    reopen();
    EXPECT_EQ(db->sortOrderLocale(), staged);
    EXPECT_TRUE(db->stagedSortOrderLocale().isEmpty());
}

} // namespace
