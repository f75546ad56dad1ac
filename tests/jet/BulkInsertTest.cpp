#include "DatabaseTestSupport.h"

#include "jet/BulkInsert.h"
#include "jet/RepeatedWrite.h"

#include <QDate>

#include <sqlite3.h>

using namespace lexo::jet;
using lexo::jet::testing::DatabaseFixture;

namespace {

struct Outcome {
    ErrorCode code = ErrorCode::None;
    QString field;
    int limit = 0;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << int(o.code) << ' ' << o.field.toStdString() << ' ' << o.limit;
}

Outcome outcomeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const JetError& e) {
        return {e.code(), e.field(), e.limit()};
    }
    return {};
}

class BulkInsertTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db->execute("CREATE TABLE Eintrag (ID COUNTER, Begriff TEXT(5), Bemerkung LONGTEXT, "
                    "CONSTRAINT pk PRIMARY KEY (ID))");
        // An added column has no CHECK of its size: a trigger holds it to three characters.
        db->execute("ALTER TABLE Eintrag ADD COLUMN Kurz TEXT(3)");
        db->setFieldProperty("Eintrag", "Bemerkung", "AllowZeroLength", true);
        db->setFieldProperty("Eintrag", "Bemerkung", "Required", true);
    }

    const QStringList columns{"Begriff", "Bemerkung", "Kurz"};
};

TEST_F(BulkInsertTest, RefusesWhatAnInsertRefuses) {
    const QVariantList rows[] = {
        {"Baum", "x", QVariant()},
        {"", "x", QVariant()},
        {QString(), "x", QVariant()}, // a null text is bound as an empty one
        {"Berg", QVariant(), QVariant()},
        {"Berg", "", QVariant()},
        {"Berg", "x", "abcd"},
        {"Berg", "x",
         QString::fromUtf8("a\xF0\x9F\x98\x80"
                           "b")}, // three characters, four UTF-16 units
        {"Berg", "x",
         QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                           "a")},
        {"Berg", "x", 123},
        {"Berg", "x", 12345},
        {"Berg", "x", 1.5},
        {"Berg", "x", 12.25},
        {"Berg", "x", QByteArray("abcd")},
        {"Berg", "x", QDate(2026, 1, 1)},
        {"Berg", "x", true},
        {"Hausboot", "x", QVariant()}, // the CHECK of the table, not a trigger
        {"Berg"},                      // missing values are Null
    };
    for (const QVariantList& row : rows) {
        const Params params{{"pA", row.value(0)}, {"pB", row.value(1)}, {"pC", row.value(2)}};
        const Outcome expected = outcomeOf([&] {
            db->execute("INSERT INTO Eintrag (Begriff, Bemerkung, Kurz) VALUES (pA, pB, pC)", params);
        });
        Transaction t(*db);
        BulkInsert insert(*db, "Eintrag", columns);
        EXPECT_EQ(outcomeOf([&] { insert.insert(row); }), expected) << QVariant(row).toString().toStdString();
        EXPECT_EQ(outcomeOf([&] {
                      insert.insertMany({{"Tor", "y"}, row});
                  }),
                  expected)
            << QVariant(row).toString().toStdString();
    }
}

// A statement run many times converts and refuses each run's values as execute does with the
// same values by name, and goes on after a refused run.
TEST_F(BulkInsertTest, ARepeatedWriteBindsByPositionAsExecuteBindsByName) {
    const QString update = "PARAMETERS pKurz Text, pID Long; UPDATE Eintrag SET Kurz = pKurz WHERE ID = pID";
    BulkInsert insert(*db, "Eintrag", columns);
    insert.insertMany({{"a", "x"}, {"b", "x"}, {"c", "x"}});
    RepeatedWrite write(*db, update);
    EXPECT_EQ(write.run({12, 1}), 1);
    EXPECT_EQ(outcomeOf([&] {
                  write.run({"abcd", 2});
              }),
              outcomeOf([&] {
                  db->execute(update, {{"pKurz", "abcd"}, {"pID", 2}});
              }));
    EXPECT_EQ(write.run({"ok", "3"}), 1); // text for a Long, as a declared parameter converts it
    EXPECT_EQ(write.run({"no"}), 0);      // a missing value is Null: no row has that id
    EXPECT_THROW(RepeatedWrite(*db, "SELECT * FROM Eintrag"), JetError);
    QStringList kurz;
    Recordset rs = db->openRecordset("SELECT Kurz FROM Eintrag ORDER BY ID", RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        kurz << (rs.isNull(0) ? QStringLiteral("-") : rs.textValue(0));
    EXPECT_EQ(kurz, QStringList({"12", "-", "ok"}));
}

TEST_F(BulkInsertTest, ABatchWritesItsRowsInOrderOrNoneOfThem) {
    Transaction t(*db);
    BulkInsert insert(*db, "Eintrag", columns);
    EXPECT_EQ(insert.nextId(), 1);
    EXPECT_EQ(insert.insert({"Haus", "a"}), 1);
    insert.insertMany({{"Boot", "b", "x"}, {"Weg", ""}, {"Rad", "c", 7}});
    // A refused row in the middle: nothing of its batch is written, the counter stays.
    EXPECT_THROW(insert.insertMany({{"Baum", "d"}, {"Berg", QVariant()}, {"Feld", "e"}}), JetError);
    EXPECT_EQ(insert.nextId(), 5);
    // The counter remembers a deleted last row, as the engine's numbering does.
    insert.insert({"Tor", "g"});
    db->execute("DELETE FROM Eintrag WHERE ID = 5");
    const qint64 next = insert.nextId();
    EXPECT_EQ(next, 6);
    BulkInsert numbered(*db, "Eintrag", {"ID", "Begriff", "Bemerkung"});
    numbered.insertMany({{next, "Tal", "f"}});
    EXPECT_EQ(insert.insert({"Ufer", "h"}), 7);
    t.commit();
    QStringList rows;
    Recordset rs = db->openRecordset("SELECT ID, Begriff, Bemerkung, Kurz FROM Eintrag ORDER BY ID",
                                     RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(rs.value("ID").toString(), rs.value("Begriff").toString(),
                         rs.value("Bemerkung").toString(),
                         rs.value("Kurz").isNull() ? QStringLiteral("-") : rs.value("Kurz").toString());
    EXPECT_EQ(rows,
              QStringList({"1 Haus a -", "2 Boot b x", "3 Weg  -", "4 Rad c 7", "6 Tal f -", "7 Ufer h -"}));
}

// A connection that binds seven values per statement takes two rows of three columns at a time:
// a batch of five is written by three statements, and a refused row in the last leaves the
// whole batch unwritten.
TEST_F(BulkInsertTest, ABatchBeyondTheEnginesVariableLimitIsWrittenWhole) {
    sqlite3_limit(db->handle(), SQLITE_LIMIT_VARIABLE_NUMBER, 7);
    BulkInsert insert(*db, "Eintrag", columns);
    insert.insertMany({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}});
    const auto terms = [this] {
        QStringList out;
        for (Recordset rs =
                 db->openRecordset("SELECT Begriff FROM Eintrag ORDER BY ID", RecordsetType::Snapshot);
             !rs.eof(); rs.moveNext())
            out << rs.value("Begriff").toString();
        return out;
    };
    EXPECT_EQ(terms(), QStringList({"A", "B", "C", "D", "E"}));
    EXPECT_THROW(insert.insertMany({{"F", "f"}, {"G", "g"}, {"H", "h"}, {"I", "i"}, {"J", QVariant()}}),
                 JetError);
    EXPECT_EQ(terms(), QStringList({"A", "B", "C", "D", "E"}));
    EXPECT_FALSE(db->inTransaction());
}

} // namespace
