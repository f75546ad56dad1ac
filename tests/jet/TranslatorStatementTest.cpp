#include "TranslatorFixtureTest.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>

using namespace lexo::jet;
using lexo::jet::testing::TranslatorFixture;

namespace {

std::vector<QString> rowsOf(TranslatorFixture& f, const QString& jet) {
    const auto r = f.run(jet);
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    return r.rows;
}

TEST(TranslatorDataStatementTest, InsertUpdateDelete) {
    TranslatorFixture f;
    auto ins = f.run("PARAMETERS b Text; INSERT INTO WKategorie (Kategorie, Abkuerzung) VALUES ([b], 'X');",
                     {{"B", "Verb"}});
    ASSERT_TRUE(ins.error.isEmpty()) << ins.error.toStdString();
    EXPECT_EQ(ins.translation.kind, StatementKind::Insert);
    EXPECT_EQ(rowsOf(f, "SELECT Abkuerzung FROM WKategorie WHERE Kategorie = 'VERB'"),
              std::vector<QString>{"X"});

    // Appending a table of another file matches the fields by name.
    f.exec(" insert into Woerterbuch SELECT Woerterbuch.* FROM  Woerterbuch in 'c:\\other.lxd'; ");
    EXPECT_EQ(rowsOf(f, "SELECT Begriff FROM Woerterbuch WHERE ID_Woerterbuch = 7"),
              std::vector<QString>{"Aprikose"});

    f.exec("INSERT INTO Woerterbuch IN 'c:\\other.lxd' (ID_Woerterbuch, Begriff) VALUES (8, 'Pflaume')");
    EXPECT_EQ(rowsOf(f, "SELECT Count(*) FROM Woerterbuch IN 'c:\\other.lxd'"), std::vector<QString>{"2"});

    f.exec("UPDATE  woerterbuch SET DatabaseName = 'd.lxd'; ");
    EXPECT_EQ(rowsOf(f, "SELECT Count(*) FROM Woerterbuch WHERE DatabaseName Is Null"),
              std::vector<QString>{"0"});

    // Both sides read the old values, as the engine exchanges two fields.
    f.exec("UPDATE WKategorie SET Kategorie = Abkuerzung, Abkuerzung = Kategorie WHERE ID_WKategorie = 1");
    EXPECT_EQ(rowsOf(f, "SELECT Kategorie & '/' & Abkuerzung FROM WKategorie WHERE ID_WKategorie = 1"),
              std::vector<QString>{"N/Nomen"});

    f.exec("UPDATE Woerterbuch INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = "
           "Wortbedeutung.ID_Woerterbuch"
           " SET Woerterbuch.Bemerkung = Wortbedeutung.Wortbedeutung WHERE Wortbedeutung.Wortbedeutung = "
           "'pear'");
    EXPECT_EQ(rowsOf(f, "SELECT Begriff FROM Woerterbuch WHERE Bemerkung = 'pear'"),
              std::vector<QString>{"Birne"});

    f.exec("DELETE * FROM Woerterbuch WHERE ID_Woerterbuch = 7");
    f.exec("DELETE Querverweis.* FROM Querverweis WHERE Querverweis = 'Birne'");
    EXPECT_EQ(rowsOf(f, "SELECT Count(*) FROM Querverweis"), std::vector<QString>{"0"});

    // Only the rows of the named table go, once each although the join repeats them.
    auto del = f.run(
        "DELETE DISTINCTROW Wortbedeutung.* FROM Woerterbuch INNER JOIN Wortbedeutung ON"
        " Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch WHERE Woerterbuch.Begriff = 'Apfel';");
    ASSERT_TRUE(del.error.isEmpty()) << del.error.toStdString();
    EXPECT_EQ(rowsOf(f, "SELECT Wortbedeutung FROM Wortbedeutung"), std::vector<QString>{"pear"});
    EXPECT_EQ(rowsOf(f, "SELECT Count(*) FROM Woerterbuch"), std::vector<QString>{"4"});
}

TEST(TranslatorDataStatementTest, SelectIntoNamesDuplicatesTableUnderscoreField) {
    TranslatorFixture f;
    const auto r = f.run(
        "SELECT DISTINCTROW relWoertWKat.*, WKategorie.*, Woerterbuch.Begriff into WKategorietemp"
        " FROM WKategorie INNER JOIN (Woerterbuch INNER JOIN relWoertWKat ON Woerterbuch.ID_Woerterbuch ="
        " relWoertWKat.ID_Woerterbuch) ON WKategorie.ID_WKategorie = relWoertWKat.ID_WKategorie ");
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.translation.kind, StatementKind::SelectInto);
    EXPECT_EQ(rowsOf(f, "SELECT wkategorie_id_wkategorie, relwoertwkat_id_wkategorie, Kategorie, Begriff FROM"
                        " WKategorietemp ORDER BY Begriff, Kategorie"),
              (std::vector<QString>{"1|1|Nomen|Apfel", "2|2|Obst|Apfel", "1|1|Nomen|Birne"}));

    f.exec("SELECT *into Attachmenttemp FROM Woerterbuch IN 'c:\\other.lxd'");
    EXPECT_EQ(rowsOf(f, "SELECT Begriff FROM Attachmenttemp"), std::vector<QString>{"Aprikose"});
}

TEST(TranslatorDdlTest, TablesIndexesAndTheirRules) {
    TranslatorFixture f;
    f.exec("CREATE TABLE [Kodierungen] ([ID_Code] COUNTER,[Code] TEXT(5),[Flag] BIT, [Wann] DATETIME, [Memo] "
           "LONGTEXT,"
           " [Betrag] CURRENCY NOT NULL, CONSTRAINT [PrimaryKey] PRIMARY KEY ([ID_Code]))");
    f.exec("CREATE UNIQUE INDEX [Code] ON [Kodierungen] ([Code] DESC) WITH DISALLOW NULL");
    f.exec("INSERT INTO Kodierungen (Code, Betrag) VALUES ('utf-8', 1.5)");
    f.exec("INSERT INTO Kodierungen (Code, Betrag) VALUES ('ABCDE', 2)");
    EXPECT_EQ(rowsOf(f, "SELECT ID_Code, Flag, Betrag FROM Kodierungen WHERE Code = 'abcde'"),
              std::vector<QString>{"2|0|2.0"});

    // TEXT(n) refuses longer text, the unique index a second equal text, NOT NULL a Null.
    EXPECT_FALSE(f.run("INSERT INTO Kodierungen (Code, Betrag) VALUES ('too long', 1)").error.isEmpty());
    EXPECT_FALSE(f.run("INSERT INTO Kodierungen (Code, Betrag) VALUES ('UTF-8', 1)").error.isEmpty());
    EXPECT_FALSE(f.run("INSERT INTO Kodierungen (Code) VALUES ('x')").error.isEmpty());

    // A counter is the row id and is not reused.
    f.exec("DELETE FROM Kodierungen WHERE ID_Code = 2");
    f.exec("INSERT INTO Kodierungen (Code, Betrag) VALUES ('koi8', 0)");
    EXPECT_EQ(rowsOf(f, "SELECT ID_Code FROM Kodierungen WHERE Code = 'koi8'"), std::vector<QString>{"3"});

    f.exec("ALTER TABLE [Kodierungen] ADD COLUMN [IgnoreAtSort] TEXT(50) ");
    const auto alter = f.run("ALTER TABLE Kodierungen ALTER COLUMN Betrag DOUBLE");
    EXPECT_TRUE(alter.error.isEmpty());
    EXPECT_EQ(alter.translation.kind, StatementKind::Ddl);
    // A text field's size is part of its definition: no silent success.
    EXPECT_THROW(translateJetSql("ALTER TABLE Kodierungen ALTER COLUMN Code TEXT(10)", f), JetError);
    f.exec("DROP INDEX [Code] ON [Kodierungen]");
    f.exec("INSERT INTO Kodierungen (Code, Betrag, IgnoreAtSort) VALUES ('KOI8', 0, '!')");
    f.exec("drop TABLE [Kodierungen];");

    // A key that is not a counter refuses Null as the engine does.
    f.exec(
        "CREATE TABLE [Paar] ([Name] TEXT(10), [Wert] LONG, CONSTRAINT [PrimaryKey] PRIMARY KEY ([Name]))");
    EXPECT_FALSE(f.run("INSERT INTO Paar (Wert) VALUES (1)").error.isEmpty());
    f.exec("INSERT INTO Paar (Name, Wert) VALUES ('a', 1)");
    EXPECT_FALSE(f.run("INSERT INTO Paar (Name, Wert) VALUES ('A', 2)").error.isEmpty());
    EXPECT_FALSE(f.tableColumns("main", "Kodierungen").has_value());
}

TEST(TranslatorDdlTest, ColumnTypes) {
    EXPECT_EQ(sqliteColumnType("COUNTER", 0, "ID"), "INTEGER PRIMARY KEY AUTOINCREMENT");
    EXPECT_EQ(sqliteColumnType("text", 50, "Kategorie"),
              "TEXT COLLATE JETTEXT CHECK(length(\"Kategorie\") <= 50)");
    EXPECT_EQ(sqliteColumnType("MEMO", 0, "x"), "TEXT COLLATE JETTEXT");
    EXPECT_EQ(sqliteColumnType("SHORT", 0, "x"), "INTEGER");
    EXPECT_EQ(sqliteColumnType("DATE", 0, "x"), "TEXT");
    EXPECT_EQ(sqliteColumnType("SINGLE", 0, "x"), "REAL");
    EXPECT_EQ(sqliteColumnType("NOSUCHTYPE", 0, "x"), "");
    EXPECT_EQ(sqliteIndexName("Info", "PrimaryKey"), "Info.PrimaryKey");
}

struct ErrorCase {
    const char* jet;
    ErrorCode code;
    const char* at; // the error's position is where this text starts; nullptr: at the end
};

class TranslatorErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TranslatorErrorTest, ReportsCodeAndPosition) {
    TranslatorFixture f;
    f.queries["cyclea"] = "SELECT * FROM CycleB;";
    f.queries["cycleb"] = "SELECT * FROM cyclea;";
    const ErrorCase& c = GetParam();
    const QString jet = QString::fromUtf8(c.jet);
    try {
        const Translation t = translateJetSql(jet, f);
        FAIL() << "translated to " << t.sql.toStdString();
    } catch (const JetError& e) {
        EXPECT_EQ(e.code(), c.code) << e.message().toStdString();
        if (c.code != ErrorCode::SyntaxError || e.sql() == jet) {
            const int expected =
                c.at ? static_cast<int>(jet.indexOf(QString::fromUtf8(c.at))) : static_cast<int>(jet.size());
            EXPECT_EQ(e.position(), expected) << e.message().toStdString();
        }
    }
}

const ErrorCase kErrorCases[] = {
    {"", ErrorCode::SyntaxError, nullptr},
    {"SELECT * FROM", ErrorCode::SyntaxError, nullptr},
    {"SELECT 'abc FROM Woerterbuch", ErrorCode::SyntaxError, "'abc"},
    {"SELECT [Begriff FROM Woerterbuch", ErrorCode::SyntaxError, "[Begriff"},
    {"SELECT Begriff FROM Woerterbuch WHERE #13/45/2020# = DateTimeStamp", ErrorCode::SyntaxError, "#13"},
    {"SELECT Begriff FROM Woerterbuch WHERE", ErrorCode::SyntaxError, nullptr},
    {"SELECT Begriff FROM Woerterbuch WHERE (Ebene = 1", ErrorCode::SyntaxError, nullptr},
    {"SELECT Begriff FROM Woerterbuch; SELECT 1", ErrorCode::SyntaxError, "SELECT 1"},
    {"SELECT Begriff FROM Woerterbuch WHERE Ebene = @", ErrorCode::SyntaxError, "@"},
    {"SELECT Begriff FROM NoSuchTable", ErrorCode::ObjectNotFound, "NoSuchTable"},
    {"SELECT Begriff FROM Woerterbuch IN 'c:\\missing.lxd'", ErrorCode::CannotOpen, "Woerterbuch"},
    {"SELECT * FROM CycleA", ErrorCode::SyntaxError, nullptr},
    {"SELECT nope.* FROM Woerterbuch", ErrorCode::SyntaxError, "nope"},
    {"SELECT ID_Woerterbuch FROM Woerterbuch, Wortbedeutung", ErrorCode::SyntaxError, "ID_Woerterbuch"},
    {"PARAMETERS x Gibberish; SELECT 1", ErrorCode::SyntaxError, "Gibberish"},
    {"UPDATE Woerterbuch SET NoField = 1", ErrorCode::ItemNotFound, "NoField"},
    {"INSERT INTO Woerterbuch (Begriff, Nope) VALUES (1, 2)", ErrorCode::ItemNotFound, "Nope"},
    {"DELETE FROM Woerterbuch, Wortbedeutung", ErrorCode::SyntaxError, "DELETE"},
    {"CREATE TABLE t (a FOO)", ErrorCode::SyntaxError, "FOO"},
    {"SELECT Begriff FROM Woerterbuch UNION SELECT Begriff FROM Woerterbuch ORDER BY Ebene",
     ErrorCode::SyntaxError, "Ebene"},
};

INSTANTIATE_TEST_SUITE_P(Malformed, TranslatorErrorTest, ::testing::ValuesIn(kErrorCases));

TEST(TranslatorErrorTest, DeepNestingFailsCleanly) {
    TranslatorFixture f;
    const QString deep = "SELECT " + QString(5000, u'(') + "1" + QString(5000, u')') + " FROM Woerterbuch";
    EXPECT_THROW(translateJetSql(deep, f), JetError);
    const QString nots = "SELECT 1 FROM Woerterbuch WHERE " + QString("NOT ").repeated(5000) + "1";
    EXPECT_THROW(translateJetSql(nots, f), JetError);
}

} // namespace
