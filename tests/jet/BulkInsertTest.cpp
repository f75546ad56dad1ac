#include "DatabaseTestSupport.h"

#include "jet/BulkInsert.h"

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

    QStringList triggers() {
        QStringList out;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db->handle(), "SELECT name || ': ' || sql FROM sqlite_schema WHERE type = 'trigger' "
                                         "ORDER BY name", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        return out;
    }

    const QStringList columns{"Begriff", "Bemerkung", "Kurz"};
};

TEST_F(BulkInsertTest, RefusesEachRowAsTheRulesTriggersDo) {
    const QVariantList rows[] = {
        {"Baum", "x", QVariant()},
        {"", "x", QVariant()},
        {QString(), "x", QVariant()}, // a null text is bound as an empty one
        {"Berg", QVariant(), QVariant()},
        {"Berg", "", QVariant()},
        {"Berg", "x", "abcd"},
        {"Berg", "x", QString::fromUtf8("a\xF0\x9F\x98\x80" "b")}, // three characters, four UTF-16 units
        {"Berg", "x", QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80" "a")},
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
        const Outcome expected = outcomeOf(
            [&] { db->execute("INSERT INTO Eintrag (Begriff, Bemerkung, Kurz) VALUES (pA, pB, pC)", params); });
        Transaction t(*db);
        BulkInsert insert(*db, "Eintrag", columns);
        EXPECT_EQ(outcomeOf([&] { insert.insert(row); }), expected) << QVariant(row).toString().toStdString();
    }
}

TEST_F(BulkInsertTest, TheTriggersAreBackAfterCommitRollbackAndFailure) {
    const QStringList before = triggers();
    ASSERT_FALSE(before.isEmpty());
    {
        Transaction t(*db);
        BulkInsert insert(*db, "Eintrag", columns);
        EXPECT_EQ(insert.insert({"Haus", "a", "x"}), 1);
        EXPECT_EQ(insert.insert({"Boot", "b", "y"}), 2);
        t.commit(); // before the insert closes
    }
    EXPECT_EQ(triggers(), before);
    {
        Transaction t(*db);
        BulkInsert insert(*db, "Eintrag", columns);
        insert.insert({"Weg", "c", "z"});
        EXPECT_THROW(insert.insert({"", "c", "z"}), JetError);
    } // rolled back
    EXPECT_EQ(triggers(), before);
    EXPECT_EQ(db->scalar("SELECT Count(*) FROM Eintrag").toInt(), 2);
    {
        Transaction t(*db);
        BulkInsert insert(*db, "Eintrag", columns);
        insert.insert({"Weg", "c", "z"});
        insert.close();
        EXPECT_EQ(triggers(), before);
        // Other writers are checked by the triggers again.
        EXPECT_THROW(db->execute("INSERT INTO Eintrag (Begriff, Bemerkung) VALUES ('', 'x')"), JetError);
        t.commit();
    }
    EXPECT_EQ(triggers(), before);
    // Outside a transaction nothing is lifted and the triggers refuse.
    BulkInsert insert(*db, "Eintrag", columns);
    EXPECT_EQ(triggers(), before);
    EXPECT_EQ(outcomeOf([&] { insert.insert({"Rad", "d", "long"}); }).code, ErrorCode::ValueTooLong);
    reopen();
    EXPECT_EQ(triggers(), before);
    EXPECT_EQ(db->scalar("SELECT Count(*) FROM Eintrag").toInt(), 3);
}

} // namespace
