#include "DatabaseTestSupport.h"

using namespace lexo::jet;
using lexo::jet::testing::DatabaseFixture;
using lexo::jet::testing::errorOf;

namespace {

class FieldRulesTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db->execute("CREATE TABLE Eintrag (ID COUNTER, Begriff TEXT(5), Bemerkung LONGTEXT, Datum DATE, "
                    "CONSTRAINT pk PRIMARY KEY (ID))");
        db->execute(
            "CREATE TABLE Bedeutung (ID_B COUNTER, ID LONG, Text TEXT(50), "
            "CONSTRAINT fk FOREIGN KEY (ID) REFERENCES Eintrag (ID) ON UPDATE CASCADE ON DELETE CASCADE)");
        db->execute("CREATE TABLE Paar (A TEXT(10), B TEXT(10), CONSTRAINT PrimaryKey PRIMARY KEY (A, B))");
        db->execute("INSERT INTO Eintrag (ID, Begriff) VALUES (1, 'Haus')");
        db->execute("INSERT INTO Bedeutung (ID, Text) VALUES (1, 'house')");
        db->setFieldProperty("Eintrag", "BEMERKUNG", "AllowZeroLength", true);
        db->setFieldProperty("eintrag", "Bemerkung", "Required", true);
    }
};

TEST_F(FieldRulesTest, RefusesWhatJetRefused) {
    const struct {
        const char* sql;
        ErrorCode expected;
    } cases[] = {
        {"INSERT INTO Eintrag (Begriff, Bemerkung) VALUES ('', 'x')", ErrorCode::ZeroLengthNotAllowed},
        {"UPDATE Eintrag SET Begriff = '' WHERE ID = 1", ErrorCode::ZeroLengthNotAllowed},
        {"INSERT INTO Eintrag (Begriff, Bemerkung) VALUES ('Baum', '')", ErrorCode::None},
        {"INSERT INTO Eintrag (Begriff) VALUES ('Berg')", ErrorCode::FieldRequired},
        {"UPDATE Eintrag SET Bemerkung = Null", ErrorCode::FieldRequired},
        {"INSERT INTO Eintrag (Begriff, Bemerkung) VALUES ('Hausboot', 'x')", ErrorCode::ValueTooLong},
        {"INSERT INTO Eintrag (ID, Begriff, Bemerkung) VALUES (1, 'Haus', 'x')", ErrorCode::DuplicateKey},
        {"INSERT INTO Paar (A, B) VALUES ('a', 'b')", ErrorCode::None},
        {"INSERT INTO Paar (A, B) VALUES ('a', 'b')", ErrorCode::DuplicateKey},
        {"INSERT INTO Bedeutung (ID, Text) VALUES (99, 'orphan')", ErrorCode::RelatedRecordRequired},
        {"UPDATE Bedeutung SET ID = 98", ErrorCode::RelatedRecordRequired},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { db->execute(c.sql); }), c.expected) << c.sql;
}

TEST_F(FieldRulesTest, PropertiesAreKeptAndRead) {
    EXPECT_EQ(db->fieldProperty("Eintrag", "Begriff", "AllowZeroLength"), QVariant(false));
    EXPECT_EQ(db->fieldProperty("EINTRAG", "bemerkung", "allowzerolength"), QVariant(true));
    db->setFieldProperty("Eintrag", "Begriff", "UnicodeCompression", true);
    db->setFieldProperty("Eintrag", "Begriff", "Caption", "Term");
    reopen();
    EXPECT_EQ(db->fieldProperty("Eintrag", "Begriff", "UnicodeCompression"), QVariant(true));
    EXPECT_EQ(db->fieldProperty("Eintrag", "Begriff", "Caption"), QVariant("Term"));
    EXPECT_EQ(errorOf([&] { db->setFieldProperty("Fehlt", "x", "Required", true); }),
              ErrorCode::ItemNotFound);
    EXPECT_EQ(errorOf([&] { db->fieldProperty("Eintrag", "Begriff", "Format"); }), ErrorCode::ItemNotFound);
    // A date is no text field: it has no AllowZeroLength.
    EXPECT_EQ(errorOf([&] { db->fieldProperty("Eintrag", "Datum", "AllowZeroLength"); }),
              ErrorCode::ItemNotFound);
    // The rules survive a reopen and are lifted again.
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Eintrag (Begriff) VALUES ('x')"); }),
              ErrorCode::FieldRequired);
    db->setFieldProperty("Eintrag", "Bemerkung", "Required", false);
    db->setFieldProperty("Eintrag", "Begriff", "AllowZeroLength", true);
    EXPECT_EQ(db->execute("INSERT INTO Eintrag (Begriff) VALUES ('')"), 1);
}

TEST_F(FieldRulesTest, RelationsCascade) {
    db->execute("UPDATE Eintrag SET ID = 5 WHERE ID = 1");
    EXPECT_EQ(db->scalar("SELECT ID FROM Bedeutung").toInt(), 5);
    db->execute("DELETE FROM Eintrag WHERE ID = 5");
    EXPECT_EQ(db->scalar("SELECT Count(*) FROM Bedeutung").toInt(), 0);
}

TEST_F(FieldRulesTest, DroppedTablesForgetTheirProperties) {
    db->execute("DROP TABLE Bedeutung");
    db->execute("DROP TABLE Eintrag");
    db->execute("CREATE TABLE Eintrag (ID COUNTER, Begriff TEXT(5), Bemerkung LONGTEXT)");
    EXPECT_EQ(db->fieldProperty("Eintrag", "Bemerkung", "AllowZeroLength"), QVariant(false));
    EXPECT_EQ(db->execute("INSERT INTO Eintrag (Begriff) VALUES ('x')"), 1);
}

} // namespace
