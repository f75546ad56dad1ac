// The texts of one flat report row: list formats of entries and meanings.
#include "TestCollection.h"

#include "database/flat/FlatList.h"
#include "database/flat/FlatRowRefresh.h"
#include "database/schema/NewLocalDB.h"

#include "jet/Database.h"

#include <gtest/gtest.h>

#include <memory>

using lexo::database::FlatRowOutcome;
using lexo::database::UpdateWoerterbuchFlatRow;
using lexo::database::UpdateWortbedeutungFlatRow;
using lexo::jet::Database;
using lexo::jet::JetError;

namespace {

struct Ids {
    qint64 word = 0;    // every kind of related row
    qint64 bare = 0;    // nothing related
    qint64 meaning = 0; // attributes, subject areas, examples
};

qint64 addEntry(Database& db, const QString& term) {
    const qint64 id = addRow(db, "Woerterbuch", {{"Begriff", term}, {"SortBegriff", term}, {"Ebene", 1}});
    db.execute(QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pID WHERE ID_Woerterbuch = pID"),
               {{QStringLiteral("pID"), id}});
    return id;
}

Ids fill(Database& db) {
    Ids ids;
    ids.word = addEntry(db, "Wort");
    ids.bare = addEntry(db, "Leer");
    const qint64 chemie = addRow(db, "WSachgebiet", {{"Sachgebiet", "Chemie"}, {"Abkuerzung", "chem."}});
    const qint64 physik = addRow(db, "WSachgebiet", {{"Sachgebiet", "Physik"}});
    const qint64 genus = addRow(db, "WKategorie", {{"Kategorie", "Genus"}, {"Abkuerzung", "g."}});
    const qint64 plural = addRow(db, "WKategorie", {{"Kategorie", "Plural"}});
    const qint64 kasus = addRow(db, "WKategorie", {{"Kategorie", "Kasus"}});
    // Added out of name order: the lists follow the names.
    addRow(db, "relWoertSachgebiet", {{"ID_Woerterbuch", ids.word}, {"ID_WSachgebiet", physik}});
    addRow(db, "relWoertSachgebiet", {{"ID_Woerterbuch", ids.word}, {"ID_WSachgebiet", chemie}});
    addRow(db, "relWoertWKat", {{"ID_Woerterbuch", ids.word}, {"ID_WKategorie", plural}});
    addRow(db, "relWoertWKat",
           {{"ID_Woerterbuch", ids.word}, {"ID_WKategorie", genus}, {"KategorieWert", "m"}});
    addRow(db, "Querverweis", {{"ID_Woerterbuch", ids.word}, {"Querverweis", "Baum"}});
    addRow(db, "Querverweis", {{"ID_Woerterbuch", ids.word}, {"Querverweis", "Ast"}});
    addRow(db, "URL",
           {{"ID_Woerterbuch", ids.word}, {"URLName", "Home"}, {"URL", "http://u2"}, {"URLNotiz", "n"}});
    addRow(db, "URL", {{"ID_Woerterbuch", ids.word}, {"URL", "http://u1"}});

    ids.meaning = addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", ids.word}, {"Wortbedeutung", "word"}});
    addRow(db, "relWortbedWKat",
           {{"ID_Wortbedeutung", ids.meaning}, {"ID_WKategorie", kasus}, {"KategorieWert", "f"}});
    addRow(db, "relWortbedWKat",
           {{"ID_Wortbedeutung", ids.meaning}, {"ID_WKategorie", genus}, {"KategorieWert", "n"}});
    addRow(db, "relWortbedSachgebiet", {{"ID_Wortbedeutung", ids.meaning}, {"ID_Sachgebiet", physik}});
    addRow(db, "relWortbedSachgebiet", {{"ID_Wortbedeutung", ids.meaning}, {"ID_Sachgebiet", chemie}});
    addRow(db, "WortBedBsp",
           {{"ID_Wortbedeutung", ids.meaning}, {"Beispiel", "a"}, {"Beispieluebersetzung", "b"}});
    addRow(db, "WortBedBsp", {{"ID_Wortbedeutung", ids.meaning}, {"Beispieluebersetzung", "c"}});
    addRow(db, "WortBedBsp", {{"ID_Wortbedeutung", ids.meaning}, {"Beispiel", "d"}});
    return ids;
}

class FlatRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = lexo::database::NewLocalDB(TestCollections::newPath("FlatRow.lxd"));
        ids = fill(*db);
    }

    QVariant column(const QString& table, const QString& idField, qint64 id, const QString& field) {
        return db->scalar(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = pID").arg(field, table, idField),
                          {{QStringLiteral("pID"), id}});
    }

    std::unique_ptr<Database> db;
    Ids ids;
    int errors = 0;
    lexo::database::FlatRowErrorHandler countErrors = [this](const JetError&) { ++errors; };
};

struct Expected {
    const char* field;
    const char* text;
};

TEST_F(FlatRowTest, EntryColumnsJoinTheirListsInTheirFormats) {
    ASSERT_EQ(UpdateWoerterbuchFlatRow(*db, ids.word, countErrors), FlatRowOutcome::Written);
    const std::vector<Expected> expected = {
        {"SachgebieteZumBegriff", "Chemie, Physik"},
        {"AbkSachgebieteZumBegriff", "chem."},
        {"EigenschaftenZumBegriff", "Genus: m, Plural"},
        {"AbkEigenschaftenZumBegriff", "g.: m, "},
        {"Querverweise", "Ast, Baum"},
        {"URLs", "http://u1, Home: http://u2: n"},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(column("WoerterbuchFlat", "ID_Woerterbuch", ids.word, e.field).toString(),
                  QString::fromUtf8(e.text))
            << e.field;
    EXPECT_EQ(errors, 0);
}

TEST_F(FlatRowTest, MeaningColumnsNumberExamplesByRow) {
    ASSERT_EQ(UpdateWortbedeutungFlatRow(*db, ids.meaning, countErrors), FlatRowOutcome::Written);
    const std::vector<Expected> expected = {
        {"EigenschaftenZurWortbedeutung", "Genus: n, Kasus: f"},
        {"AbkEigenschaftenZurWortbedeutung", "g.: n, : f"},
        {"SachgebieteZurWortbedeutung", "Chemie, Physik"},
        {"AbkSachgebieteZurWortbedeutung", "chem."},
        {"Beispiele", " 1. a\r\n 3. d\r\n"},
        {"Beispieluebersetzungen", " 1. b\r\n 2. c\r\n"},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(column("WortbedeutungFlat", "ID_Wortbedeutung", ids.meaning, e.field).toString(),
                  QString::fromUtf8(e.text))
            << e.field;
}

TEST_F(FlatRowTest, EmptyListsAreZeroLengthAndARefreshRewritesTheSameRow) {
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(UpdateWoerterbuchFlatRow(*db, ids.bare, countErrors), FlatRowOutcome::Written);
    EXPECT_EQ(countRows(*db, "WoerterbuchFlat", "ID_Woerterbuch", ids.bare), 1);
    for (const char* field : {"SachgebieteZumBegriff", "AbkSachgebieteZumBegriff", "EigenschaftenZumBegriff",
                              "AbkEigenschaftenZumBegriff", "Querverweise", "URLs"}) {
        const QVariant value =
            column("WoerterbuchFlat", "ID_Woerterbuch", ids.bare, QString::fromUtf8(field));
        EXPECT_FALSE(value.isNull()) << field;
        EXPECT_EQ(value.toString(), QString()) << field;
    }
    // The entry gains an attribute: the same row carries it.
    const qint64 genus =
        db->scalar(QStringLiteral("SELECT ID_WKategorie FROM WKategorie WHERE Kategorie = 'Genus'"))
            .toLongLong();
    addRow(*db, "relWoertWKat",
           {{"ID_Woerterbuch", ids.bare}, {"ID_WKategorie", genus}, {"KategorieWert", "f"}});
    ASSERT_EQ(UpdateWoerterbuchFlatRow(*db, ids.bare, countErrors), FlatRowOutcome::Written);
    EXPECT_EQ(countRows(*db, "WoerterbuchFlat", "ID_Woerterbuch", ids.bare), 1);
    EXPECT_EQ(column("WoerterbuchFlat", "ID_Woerterbuch", ids.bare, "AbkEigenschaftenZumBegriff").toString(),
              "g.: f");
}

TEST_F(FlatRowTest, AnIdWithoutEntryOrMeaningIsRefusedAndReported) {
    constexpr std::int32_t kNobody = 987654;
    QList<int> numbers;
    const lexo::database::FlatRowErrorHandler note = [&](const JetError& e) { numbers << e.number(); };
    EXPECT_EQ(UpdateWoerterbuchFlatRow(*db, kNobody, note), FlatRowOutcome::Failed);
    EXPECT_EQ(UpdateWortbedeutungFlatRow(*db, kNobody, note), FlatRowOutcome::Failed);
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(numbers[0], int(lexo::jet::ErrorCode::RelatedRecordRequired));
    EXPECT_EQ(countRows(*db, "WoerterbuchFlat", "ID_Woerterbuch", kNobody), 0);
    EXPECT_EQ(countRows(*db, "WortbedeutungFlat", "ID_Wortbedeutung", kNobody), 0);
}

struct ListCase {
    lexo::database::FlatListKind kind;
    std::vector<QVariant> items;
    const char* text;
};

TEST(FlatList, JoinsItemsByKind) {
    using lexo::database::FlatListKind;
    using lexo::database::flatUrlItem;
    const QVariant null;
    const std::vector<ListCase> cases = {
        {FlatListKind::Sparse, {"Chemie", null, "Physik"}, "Chemie, Physik"},
        {FlatListKind::Sparse, {null, null}, ""},
        {FlatListKind::SparseSkipEmpty, {"", "Baum", ""}, "Baum"},
        {FlatListKind::PerRow, {"a", ""}, "a, "},
        {FlatListKind::PerRowUrl,
         {flatUrlItem(null, "U1", null), flatUrlItem(null, "U2", "n")},
         "U1, : U2: n"},
        {FlatListKind::PerRowUrl, {flatUrlItem("", "", "")}, ""},
        {FlatListKind::PerRow, {}, ""},
    };
    for (const ListCase& c : cases) {
        lexo::database::FlatList list(c.kind);
        for (const QVariant& item : c.items)
            list.add(item);
        EXPECT_EQ(list.text(), QString::fromUtf8(c.text)) << c.text;
    }
}

} // namespace
