#include "DatabaseTestSupport.h"

using namespace lexo::jet;
using lexo::jet::testing::DatabaseFixture;
using lexo::jet::testing::errorOf;

namespace {

class RecordsetTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db->execute(
            "CREATE TABLE Wort (ID COUNTER, Begriff TEXT(20), Zahl LONG, CONSTRAINT pk PRIMARY KEY (ID))");
        db->execute("CREATE INDEX Begriff ON Wort (Begriff)");
        db->execute("CREATE TABLE Leer (ID COUNTER, Name TEXT(10))");
        db->execute("CREATE TABLE Bed (ID_B COUNTER, ID LONG, Begriff TEXT(20))");
        const char* words[] = {"Esel", "Apfel", "Dach", "Baum", "Cello"};
        int n = 1;
        for (const char* w : words)
            db->execute("INSERT INTO Wort (Begriff, Zahl) VALUES (pB, pZ)", {{"pB", w}, {"pZ", 10 * n++}});
        db->execute("INSERT INTO Bed (ID, Begriff) VALUES (2, 'apple')");
    }
};

// Where a sequence of moves leaves the cursor: "ok", "bof", "eof", or the error code.
QString apply(Recordset& rs, const QString& op) {
    try {
        if (op == "first")
            rs.moveFirst();
        else if (op == "last")
            rs.moveLast();
        else if (op == "next")
            rs.moveNext();
        else if (op == "prev")
            rs.movePrevious();
        else if (op == "+2")
            rs.move(2);
        else if (op == "-2")
            rs.move(-2);
    } catch (const JetError& e) {
        return QString::number(e.number());
    }
    if (rs.bof() && rs.eof())
        return "both";
    if (rs.bof())
        return "bof";
    if (rs.eof())
        return "eof";
    return QString::number(rs.absolutePosition());
}

TEST_F(RecordsetTest, NavigatesAsJetDid) {
    const struct {
        const char* source;
        QStringList ops;
        QStringList expected;
    } cases[] = {
        {"Leer", {"", "next", "prev", "first", "last"}, {"both", "3021", "3021", "3021", "3021"}},
        {"SELECT * FROM Wort WHERE ID = 1",
         {"", "next", "next", "prev", "prev", "prev", "next"},
         {"0", "eof", "3021", "0", "bof", "3021", "0"}},
        {"SELECT * FROM Wort ORDER BY Begriff",
         {"last", "prev", "first", "+2", "+2", "-2", "-2", "-2"},
         {"4", "3", "0", "2", "4", "2", "0", "bof"}},
        {"Wort", {"last", "next", "prev", "first", "prev", "next"}, {"4", "eof", "4", "0", "bof", "0"}},
    };
    for (const auto& c : cases) {
        Recordset rs = db->openRecordset(c.source);
        for (qsizetype i = 0; i < c.ops.size(); ++i)
            EXPECT_EQ(apply(rs, c.ops[i]), c.expected[i])
                << c.source << " step " << i << " " << c.ops[i].toStdString();
    }
}

TEST_F(RecordsetTest, RecordCountGrowsAsRowsAreVisited) {
    for (const auto type : {RecordsetType::Dynaset, RecordsetType::Snapshot, RecordsetType::ForwardOnly}) {
        Recordset rs = db->openRecordset("SELECT * FROM Wort", type);
        EXPECT_EQ(rs.recordCount(), 1);
        rs.moveNext();
        EXPECT_EQ(rs.recordCount(), 2);
        if (type != RecordsetType::ForwardOnly) {
            rs.moveLast();
            EXPECT_EQ(rs.recordCount(), 5);
        }
    }
    EXPECT_EQ(db->openRecordset("Wort", RecordsetType::Table).recordCount(), 5);
    EXPECT_EQ(db->openRecordset("Leer").recordCount(), 0);
    EXPECT_EQ(db->openRecordset("Leer", RecordsetType::ForwardOnly).recordCount(), 0);
}

TEST_F(RecordsetTest, BookmarksAndPositions) {
    Recordset rs = db->openRecordset("SELECT * FROM Wort ORDER BY Begriff");
    rs.move(3);
    const Bookmark mark = rs.bookmark();
    EXPECT_EQ(rs.value("Begriff").toString(), "Dach");
    rs.moveFirst();
    rs.setBookmark(mark);
    EXPECT_EQ(rs.value("begriff").toString(), "Dach");
    rs.setAbsolutePosition(1);
    EXPECT_EQ(rs.value(1).toString(), "Baum");
    EXPECT_EQ(errorOf([&] { rs.setAbsolutePosition(9); }), ErrorCode::NoCurrentRecord);
}

TEST_F(RecordsetTest, FindsByJetCriteria) {
    Recordset rs = db->openRecordset("SELECT * FROM Wort ORDER BY Begriff");
    const struct {
        const char* op;
        const char* criteria;
        bool noMatch;
        const char* at; // the current term afterwards
    } cases[] = {
        {"first", "Begriff = 'dach'", false, "Dach"},
        {"next", "Begriff Like 'd*'", true, "Dach"},
        {"first", "Zahl > 15 And Zahl < 45", false, "Apfel"},
        {"next", "[Zahl] > 15 And Zahl < 45", false, "Baum"},
        {"last", "Zahl > 15", false, "Dach"},
        {"previous", "Mid(Begriff, 1, 1) = 'a'", false, "Apfel"},
        {"first", "Left(Begriff, 2) = 'ce' Or Begriff Like '*zz*'", false, "Cello"},
        {"first", "Wort.Begriff = 'Esel'", false, "Esel"},
        {"first", "Begriff = 'Zebra'", true, "Esel"},
    };
    for (const auto& c : cases) {
        const QString op = c.op;
        if (op == "first")
            rs.findFirst(c.criteria);
        else if (op == "next")
            rs.findNext(c.criteria);
        else if (op == "last")
            rs.findLast(c.criteria);
        else
            rs.findPrevious(c.criteria);
        EXPECT_EQ(rs.noMatch(), c.noMatch) << c.criteria;
        EXPECT_EQ(rs.value("Begriff").toString(), c.at) << c.criteria;
    }
    Recordset forward = db->openRecordset("Wort", RecordsetType::ForwardOnly);
    EXPECT_NE(errorOf([&] { forward.findFirst("Zahl = 1"); }), ErrorCode::None);
}

// Opened on first use: the rows are those of that moment, and it stands on the found row, past
// the last one, or on none.
TEST_F(RecordsetTest, OpenedOnUseStandsOnTheFoundRow) {
    const QString sql = "SELECT * FROM Wort ORDER BY Begriff";
    Recordset found = db->openRecordsetOnUse(sql, RecordsetType::Dynaset, "Begriff = 'dach'");
    Recordset missing = db->openRecordsetOnUse(sql, RecordsetType::Dynaset, "Begriff = 'Zebra'");
    Recordset end = db->openRecordsetOnUse(sql, RecordsetType::Dynaset, QString());
    Recordset empty = db->openRecordsetOnUse("SELECT * FROM Leer", RecordsetType::Dynaset, "ID = 1");
    db->execute("INSERT INTO Wort (Begriff, Zahl) VALUES ('Chor', 1)");
    EXPECT_TRUE(found.isOpen());
    EXPECT_EQ(found.value("Begriff").toString(), "Dach");
    EXPECT_EQ(found.absolutePosition(), 4);
    found.movePrevious();
    EXPECT_EQ(found.value("Begriff").toString(), "Chor");
    for (Recordset* rs : {&missing, &end}) {
        EXPECT_TRUE(rs->eof());
        EXPECT_FALSE(rs->bof());
        rs->movePrevious();
        EXPECT_EQ(rs->value("Begriff").toString(), "Esel");
        EXPECT_EQ(rs->recordCount(), 6);
    }
    EXPECT_TRUE(empty.bof() && empty.eof());
    EXPECT_NE(errorOf([&] { db->openRecordsetOnUse(sql, RecordsetType::ForwardOnly, QString()); }),
              ErrorCode::None);
    // Never used: nothing runs, and the file closes under it.
    Recordset unused = db->openRecordsetOnUse(sql, RecordsetType::Dynaset, "Begriff = 'dach'");
    db.reset();
    EXPECT_NE(errorOf([&] { unused.eof(); }), ErrorCode::None);
}

TEST_F(RecordsetTest, SeeksOnAnIndex) {
    Recordset rs = db->openRecordset("Wort", RecordsetType::Table);
    rs.setIndex("PrimaryKey");
    rs.seek(SeekOp::Equal, {3});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.value("Begriff").toString(), "Dach");
    rs.setIndex("Begriff");
    EXPECT_EQ(rs.value("Begriff").toString(), "Apfel"); // the index order starts at once
    const struct {
        SeekOp op;
        const char* key;
        const char* found; // "" = no match
    } cases[] = {
        {SeekOp::Equal, "baum", "Baum"},         {SeekOp::Greater, "Baum", "Cello"},
        {SeekOp::GreaterOrEqual, "Bz", "Cello"}, {SeekOp::Less, "Cello", "Baum"},
        {SeekOp::LessOrEqual, "Cello", "Cello"}, {SeekOp::Equal, "Zebra", ""},
    };
    for (const auto& c : cases) {
        rs.seek(c.op, {QString(c.key)});
        EXPECT_EQ(rs.noMatch(), QString(c.found).isEmpty()) << c.key;
        if (!rs.noMatch()) {
            EXPECT_EQ(rs.value("Begriff").toString(), c.found) << c.key;
        }
    }
    EXPECT_EQ(errorOf([&] { rs.setIndex("NoSuchIndex"); }), ErrorCode::ItemNotFound);
}

TEST_F(RecordsetTest, AddNewShowsTheCounterAtOnce) {
    Recordset rs = db->openRecordset("Wort", RecordsetType::Table);
    rs.addNew();
    const qint64 id = rs.value("ID").toLongLong();
    EXPECT_EQ(id, 6);
    rs.setValue("begriff", "Fluss");
    rs.update();
    rs.setBookmark(rs.lastModified());
    EXPECT_EQ(rs.value("ID").toLongLong(), id);
    EXPECT_EQ(rs.value("Begriff").toString(), "Fluss");
    EXPECT_EQ(rs.recordCount(), 6);

    // A cancelled AddNew adds nothing; the number it showed is not given again.
    rs.addNew();
    const qint64 cancelled = rs.value("ID").toLongLong();
    rs.setValue("Begriff", "Nichts");
    rs.cancelUpdate();
    EXPECT_EQ(db->scalar("SELECT Count(*) FROM Wort WHERE Begriff = 'Nichts'").toInt(), 0);
    rs.addNew();
    rs.setValue("Begriff", "Gras");
    rs.update();
    EXPECT_GT(db->scalar("SELECT ID FROM Wort WHERE Begriff = 'Gras'").toLongLong(), cancelled);
    // Without reading the counter, Update still numbers the row.
    rs.addNew();
    rs.setValue("Begriff", "Hof");
    rs.update();
    rs.setBookmark(rs.lastModified());
    EXPECT_EQ(rs.value("ID").toLongLong(),
              db->scalar("SELECT ID FROM Wort WHERE Begriff = 'Hof'").toLongLong());
}

TEST_F(RecordsetTest, RowsAddedBeforeTheEndIsReadComeLast) {
    Recordset rs = db->openRecordset("SELECT * FROM Wort");
    rs.addNew();
    rs.setValue("Begriff", "Zelt");
    rs.update();
    EXPECT_EQ(rs.value("Begriff").toString(), "Esel"); // Update returns to the row before AddNew
    rs.moveLast();
    EXPECT_EQ(rs.recordCount(), 6);
    EXPECT_EQ(rs.value("Begriff").toString(), "Zelt");
    EXPECT_EQ(rs.bookmark(), rs.lastModified());
    rs.setBookmark(rs.lastModified());
    rs.edit();
    rs.setValue("Zahl", 5);
    rs.update();
    EXPECT_EQ(db->scalar("SELECT Zahl FROM Wort WHERE Begriff = 'Zelt'").toInt(), 5);
}

TEST_F(RecordsetTest, AnEditedSortKeyDoesNotListTheRowTwice) {
    Recordset rs = db->openRecordset("SELECT * FROM Wort WHERE Begriff >= 'A' ORDER BY Begriff");
    rs.edit();
    rs.setValue("Begriff", "Zwerg");
    rs.update();
    rs.moveLast();
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs.value("Begriff").toString(), "Esel");
}

TEST_F(RecordsetTest, EditDeleteAndTheirRefusals) {
    Recordset rs = db->openRecordset("SELECT * FROM Wort ORDER BY Begriff");
    EXPECT_EQ(errorOf([&] { rs.update(); }), ErrorCode::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.setValue("Zahl", 1); }), ErrorCode::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.cancelUpdate(); }), ErrorCode::UpdateWithoutEdit);
    rs.edit();
    rs.setValue("Zahl", 99);
    EXPECT_EQ(errorOf([&] { rs.setValue("Begriff", "viel zu langer Begriff hier"); }),
              ErrorCode::ValueTooLong);
    rs.update();
    EXPECT_EQ(rs.value("Zahl").toInt(), 99);
    EXPECT_EQ(db->scalar("SELECT Zahl FROM Wort WHERE Begriff = 'Apfel'").toInt(), 99);
    // A refused Update keeps the edit open.
    rs.edit();
    rs.setValue("Begriff", "");
    EXPECT_EQ(errorOf([&] { rs.update(); }), ErrorCode::ZeroLengthNotAllowed);
    rs.cancelUpdate();

    rs.moveNext(); // Baum
    rs.deleteCurrent();
    EXPECT_EQ(errorOf([&] { rs.value("Begriff"); }), ErrorCode::NoCurrentRecord);
    rs.moveNext();
    EXPECT_EQ(rs.value("Begriff").toString(), "Cello");
    rs.movePrevious();
    EXPECT_EQ(rs.value("Begriff").toString(), "Apfel");
    EXPECT_EQ(db->scalar("SELECT Count(*) FROM Wort").toInt(), 4);

    for (const auto type : {RecordsetType::Snapshot, RecordsetType::ForwardOnly}) {
        Recordset ro = db->openRecordset("Wort", type);
        EXPECT_EQ(errorOf([&] { ro.addNew(); }), ErrorCode::NotUpdatable);
        EXPECT_EQ(errorOf([&] { ro.edit(); }), ErrorCode::NotUpdatable);
        EXPECT_EQ(errorOf([&] { ro.deleteCurrent(); }), ErrorCode::NotUpdatable);
    }
}

TEST_F(RecordsetTest, EditThroughAJoinWritesEachTable) {
    Recordset joined = db->openRecordset("SELECT Wort.Begriff, Bed.Begriff, Wort.Zahl * 2 AS Doppelt "
                                         "FROM Wort INNER JOIN Bed ON Wort.ID = Bed.ID");
    joined.edit();
    joined.setValue("Wort.Begriff", "Apfelbaum");
    joined.setValue("Bed.Begriff", "apple tree");
    EXPECT_EQ(errorOf([&] { joined.setValue("Doppelt", 1); }), ErrorCode::NotUpdatable);
    joined.update();
    EXPECT_EQ(joined.value("Bed.Begriff").toString(), "apple tree");
    EXPECT_EQ(db->scalar("SELECT Begriff FROM Wort WHERE ID = 2").toString(), "Apfelbaum");
    EXPECT_EQ(db->scalar("SELECT Begriff FROM Bed WHERE ID = 2").toString(), "apple tree");
    // A refused field leaves both tables as they were.
    joined.edit();
    joined.setValue("Wort.Begriff", "Apfel");
    joined.setValue("Bed.Begriff", "");
    EXPECT_EQ(errorOf([&] { joined.update(); }), ErrorCode::ZeroLengthNotAllowed);
    EXPECT_EQ(db->scalar("SELECT Begriff FROM Wort WHERE ID = 2").toString(), "Apfelbaum");
    EXPECT_EQ(errorOf([&] { joined.addNew(); }), ErrorCode::NotUpdatable);
    EXPECT_EQ(errorOf([&] { joined.deleteCurrent(); }), ErrorCode::NotUpdatable);
}

TEST_F(RecordsetTest, FieldsByJetNameBareNameAndPosition) {
    Recordset rs = db->openRecordset(
        "SELECT Wort.ID, Wort.Begriff, Bed.Begriff, Zahl FROM Wort INNER JOIN Bed ON Wort.ID = Bed.ID");
    EXPECT_EQ(rs.fieldCount(), 4);
    EXPECT_EQ(rs.value("Wort.Begriff").toString(), "Apfel");
    EXPECT_EQ(rs.value("[bed].[begriff]").toString(), "apple");
    EXPECT_EQ(rs.value("zahl").toInt(), 20);
    EXPECT_EQ(rs.value(0).toInt(), 2);
    EXPECT_EQ(errorOf([&] { rs.value("Nichts"); }), ErrorCode::ItemNotFound);
    EXPECT_EQ(errorOf([&] { rs.value(7); }), ErrorCode::ItemNotFound);
    EXPECT_FALSE(rs.hasField("Begriff")); // two fields of that name: only the Jet names reach them
}

TEST_F(RecordsetTest, SurvivesARollbackWhileReading) {
    Recordset rs = db->openRecordset("SELECT * FROM Wort");
    db->beginTrans();
    db->execute("INSERT INTO Leer (Name) VALUES ('x')");
    db->rollback();
    rs.moveLast();
    EXPECT_EQ(rs.recordCount(), 5);
}

TEST_F(RecordsetTest, OpeningNeverRunsAnActionQuery) {
    db->createQueryDef("Loeschen", "DELETE FROM Wort");
    EXPECT_EQ(errorOf([&] { db->openRecordset("Loeschen"); }), ErrorCode::Generic);
    EXPECT_EQ(errorOf([&] { db->openRecordset("Fehlt"); }), ErrorCode::ObjectNotFound);
    EXPECT_EQ(db->scalar("SELECT Count(*) FROM Wort").toInt(), 5);
}

TEST_F(RecordsetTest, OutlivingItsDatabaseIsAnError) {
    Recordset rs = db->openRecordset("Wort");
    db.reset();
    EXPECT_FALSE(rs.isOpen());
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), ErrorCode::Generic);
}

} // namespace

namespace {

// The typed reads give what the boxed value gives, for every kind of stored value, whether the
// row is read straight from the statement (forward only), from the kept rows, or from an edit.
class TypedReadTest : public DatabaseFixture {};

TEST_F(TypedReadTest, TypedReadsAnswerAsTheBoxedValue) {
    db->execute("CREATE TABLE Werte (ID COUNTER, T TEXT(50), N LONG, D DATETIME, R DOUBLE, CONSTRAINT pk "
                "PRIMARY KEY (ID))");
    db->setFieldProperty("Werte", "T", "AllowZeroLength", true);
    const struct {
        QVariant t, n, d, r;
    } rows[] = {
        {QVariant(), QVariant(), QVariant(), QVariant()},
        {QString(""), 0, QDateTime(QDate(2026, 12, 27), QTime(22, 5, 9)), 0.1},
        {QString("12abc"), qint64(9007199254740993), QDate(1899, 12, 30), 1.0},
        {QString("9223372036854775807"), qint64(-4611686018427387904), QDate(2000, 2, 29), -2.5e17},
        {QString("  42 "), -1, QDateTime(QDate(1970, 1, 1), QTime(0, 0)), 3.75},
        {QString::fromUtf8("Ä\xC3\x9F\xE2\x82\xAC"), 2147483647, QVariant(), 1e-9},
    };
    for (const auto& r : rows)
        db->execute("INSERT INTO Werte (T, N, D, R) VALUES (pT, pN, pD, pR)",
                    {{"pT", r.t}, {"pN", r.n}, {"pD", r.d}, {"pR", r.r}});
    // Besides the stored columns, expressions: text as number, number as text, a date function.
    const QString sql = "SELECT T, N, D, R, N & '', Val(T), T & 'x', Year(D) FROM Werte ORDER BY ID";
    auto check = [](const Recordset& rs, const QString& where) {
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QVariant boxed = rs.value(i);
            SCOPED_TRACE((where + " field %1: %2").arg(i).arg(boxed.toString()).toStdString());
            EXPECT_EQ(rs.isNull(i), boxed.isNull());
            EXPECT_EQ(rs.int64Value(i), boxed.toLongLong());
            EXPECT_EQ(rs.textValue(i), boxed.toString());
            EXPECT_EQ(rs.textValue(i).isNull(), boxed.toString().isNull());
            const std::optional<QByteArrayView> utf8 = rs.utf8Text(i);
            EXPECT_EQ(utf8.has_value(), boxed.typeId() == QMetaType::QString);
            EXPECT_EQ(utf8.value_or(QByteArrayView()), utf8 ? boxed.toString().toUtf8() : QByteArray());
        }
    };
    for (const RecordsetType type : {RecordsetType::ForwardOnly, RecordsetType::Snapshot}) {
        int n = 0;
        for (Recordset rs = db->openRecordset(sql, type); !rs.eof(); rs.moveNext())
            check(rs, QStringLiteral("type %1 row %2").arg(int(type)).arg(n++));
        EXPECT_EQ(n, int(std::size(rows)));
    }
    Recordset edit = db->openRecordset("Werte", RecordsetType::Dynaset);
    edit.edit();
    edit.setValue("T", QString("7 Zwerge"));
    check(edit, "edit");
    edit.cancelUpdate();
}

TEST_F(TypedReadTest, TypedReadsKeepTheErrorsOfValue) {
    db->execute("CREATE TABLE Werte (ID COUNTER, T TEXT(5))");
    db->execute("INSERT INTO Werte (T) VALUES ('a')");
    Recordset rs = db->openRecordset("SELECT T FROM Werte", RecordsetType::ForwardOnly);
    EXPECT_EQ(errorOf([&] { rs.textValue(1); }), ErrorCode::ItemNotFound);
    EXPECT_EQ(errorOf([&] { rs.int64Value(-1); }), ErrorCode::ItemNotFound);
    rs.moveNext();
    EXPECT_EQ(errorOf([&] { rs.textValue(0); }), ErrorCode::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.isNull(0); }), ErrorCode::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.utf8Text(0); }), ErrorCode::NoCurrentRecord);
    rs.close();
    EXPECT_EQ(errorOf([&] { rs.int64Value(0); }), ErrorCode::Generic);
}

} // namespace
