// A list kept by "prefix Like ... OR field = value" and ordered by the Like's field is read as
// two ordered members merged: the same rows in the same order as the plain statement, and no
// sort of the whole result before its first row.
#include "jet/Database.h"

#include "SqlPlan.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lexo::jet {
namespace {

QString idsOf(Database& db, const QString& sql) {
    QStringList ids;
    Recordset rs = db.openRecordset(sql, RecordsetType::Dynaset);
    for (; !rs.eof(); rs.moveNext())
        ids << rs.value(QStringLiteral("ID")).toString();
    return ids.join(u',');
}

bool sortsWhole(Database& db, const QString& sqliteSql) {
    return queryPlanOf(db, sqliteSql).contains(QLatin1String("TEMP B-TREE"));
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::create(dir.filePath("w.lxd"));
    Fixture() {
        db->execute("CREATE TABLE W (ID COUNTER, T TEXT(100), L SHORT, P LONG)");
        db->execute("CREATE INDEX T ON W (T)");
        db->execute("CREATE INDEX LT ON W (L, T)");
        const QStringList words = {"Mann",        "mann", "MANN",  "Mädchen", "Maß",  "MASS",  "Müll",
                                   "m",           "M",    "Mann",  "mann ",   "Ma",   "Äpfel", "apfel",
                                   "Zebra",       "lobo", "Llama", "kal·la",  "Kalo", "kalo",  "Mann 1 Haus",
                                   "mann 2 haus", "Ö",    "ö",     "oe"};
        int id = 0;
        for (const QString& w : words + QStringList{QString(), QString()}) {
            ++id;
            // Sub-entries every third row, one row without a level, Nulls among the texts.
            const QVariant level = id == 7 ? QVariant() : QVariant(id % 3 == 0 ? 2 : 1);
            db->execute("PARAMETERS p Text, l Short, m Long; INSERT INTO W (T, L, P) VALUES (p, l, m)",
                        Params{{"p", w.isNull() ? QVariant() : QVariant(w)}, {"l", level}, {"m", id % 4}});
        }
    }
};

TEST(OrderedMergeTest, SameRowsInTheSameOrderAsThePlainStatement) {
    Fixture f;
    const QStringList wheres = {
        "(T Like 'M*' Or L = 2)",
        "(T Like 'm*' Or T Like 'Ä*' Or L = 2)",
        "(T Like 'ma*' Or L = 1)",
        "T Like 'Ma*' And (T Like 'M*' Or L = 2)",
        "P = 1 And (T Like 'kal*' Or L = 2)",
        "(T Like 'Ö*' Or L = 2) And P <> 3",
        "(T Like 'l*' Or L = 2)", // no key range for the root order's "l": left as it is
        "(T Like 'M*' Or L = 2) Or P = 0",
    };
    for (const QString& where : wheres) {
        for (const char* order : {" ORDER BY T", " ORDER BY T, ID", " ORDER BY T DESC"}) {
            const QString sql = "SELECT * FROM W WHERE " + where + order;
            // TOP keeps the statement whole: the reference.
            const QString plain = "SELECT TOP 1000 * FROM W WHERE " + where + order;
            EXPECT_EQ(idsOf(*f.db, sql).toStdString(), idsOf(*f.db, plain).toStdString())
                << sql.toStdString();
        }
    }
}

TEST(OrderedMergeTest, ReadsALettersListInOrderWithoutSortingIt) {
    Fixture f;
    const QString letter = translatedSql(*f.db, "SELECT * FROM W WHERE (T Like 'M*' Or L = 2) ORDER BY T");
    EXPECT_TRUE(letter.contains(QLatin1String("UNION ALL"))) << letter.toStdString();
    EXPECT_FALSE(sortsWhole(*f.db, letter)) << letter.toStdString();
    // Not of that form: one statement, as before.
    for (const char* sql : {"SELECT * FROM W WHERE (T Like '*M' Or L = 2) ORDER BY T",
                            "SELECT * FROM W WHERE (T Like 'M*' Or L = 2) ORDER BY P",
                            "SELECT * FROM W WHERE (T Like 'M*' Or L = 2)"})
        EXPECT_FALSE(translatedSql(*f.db, sql).contains(QLatin1String("UNION"))) << sql;
}

// The rows stay writable through the merged form.
TEST(OrderedMergeTest, MergedRowsCanBeEdited) {
    Fixture f;
    {
        Recordset rs = f.db->openRecordset("SELECT * FROM W WHERE (T Like 'M*' Or L = 2) ORDER BY T");
        ASSERT_FALSE(rs.eof());
        rs.edit();
        rs.setValue("P", 42);
        rs.update();
    }
    EXPECT_EQ(f.db->scalar("SELECT Count(*) FROM W WHERE P = 42").toInt(), 1);
}

} // namespace
} // namespace lexo::jet
