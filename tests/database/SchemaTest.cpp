#include "TestCollection.h"

#include "database/schema/FieldProperties.h"
#include "database/schema/SchemaStatements.h"
#include "database/schema/TableCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

using lexo::jet::Database;
using lexo::jet::ErrorCode;
using lexo::jet::JetError;

namespace {

QStringList catalogueTableNames() {
    QStringList names;
    for (const auto& t : lexo::database::collectionTables())
        names << t.name;
    return names;
}

// Runs fn and returns the engine's error code, or ErrorCode::None when it succeeded.
template <typename Fn> ErrorCode errorOf(Fn&& fn) {
    try {
        fn();
    } catch (const JetError& e) {
        return e.code();
    }
    return ErrorCode::None;
}

} // namespace

TEST(CollectionSchema, NewFileHoldsTheTablesAndFieldsInOrder) {
    Database& db = TestCollections::empty();
    EXPECT_EQ(db.tableNames(), catalogueTableNames());
    for (const auto& table : lexo::database::collectionTables()) {
        QStringList fields;
        for (const auto& f : table.fields)
            fields << f.name;
        EXPECT_EQ(db.fieldNames(table.name), fields) << table.name.toStdString();
    }
    const QStringList druck = db.fieldNames("Druckschriften");
    ASSERT_EQ(druck.size(), 60);
    EXPECT_EQ(druck.first(), "ObjektSchriftart");
    EXPECT_EQ(druck.last(), "QuerverweisSchriftFarbe");
    EXPECT_EQ(db.tableNames().size(), 35);
    EXPECT_EQ(db.fieldNames("Woerterbuch").size(), 17);
    EXPECT_EQ(db.fieldNames("Sprache").size(), 48);
    EXPECT_EQ(db.fieldNames("WZeit").size(), 22);
}

TEST(CollectionSchema, TableStatementsAreEngineDdlWithKeysAndRelations) {
    const auto& tables = lexo::database::collectionTables();
    const auto find = [&](const char* name) {
        return *std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t.name == name; });
    };
    EXPECT_EQ(lexo::database::tableStatements(find("Wortbedeutung")),
              QStringList({"CREATE TABLE [Wortbedeutung] ([ID_Wortbedeutung] COUNTER, [ID_Woerterbuch] LONG, "
                           "[Wortbedeutung] TEXT(250), [DatabaseName] LONGTEXT, "
                           "CONSTRAINT [PrimaryKey] PRIMARY KEY ([ID_Wortbedeutung]), "
                           "CONSTRAINT [WoerterbuchWortbedeutung] FOREIGN KEY ([ID_Woerterbuch]) "
                           "REFERENCES [Woerterbuch] ([ID_Woerterbuch]) ON UPDATE CASCADE ON DELETE CASCADE)",
                           "CREATE INDEX [Bedeutung] ON [Wortbedeutung] ([Wortbedeutung])",
                           "CREATE INDEX [ID_Woerterbuch] ON [Wortbedeutung] ([ID_Woerterbuch])"}));
    EXPECT_EQ(
        lexo::database::tableStatements(find("Vokabeltraining")).first(),
        "CREATE TABLE [Vokabeltraining] ([Begriff] TEXT(250) NOT NULL, [Wortbedeutung] TEXT(250) NOT NULL, "
        "[Richtig] LONG, [ZuletztRichtig] LONG, [ZuletztTrainiert] TEXT(50), [ZuletztTrainiertDatum] "
        "TEXT(12), "
        "CONSTRAINT [PrimaryKey] PRIMARY KEY ([Begriff], [Wortbedeutung]))");
    // 35 tables, the 19 indexes that are not primary keys, and 21 look-up indexes on the
    // foreign fields of relations, the flat tables' entry and meaning ids that no index covers
    // and the entries' level.
    EXPECT_EQ(lexo::database::schemaStatements().size(), 75);
    EXPECT_TRUE(lexo::database::tableStatements(find("Woerterbuch"))
                    .contains("CREATE INDEX [Woerterbuch_Ebene] ON [Woerterbuch] ([Ebene])"));
    EXPECT_TRUE(lexo::database::tableStatements(find("relWoertWKat"))
                    .contains("CREATE INDEX [WKategorieRelWoertWKat] ON [relWoertWKat] ([ID_WKategorie])"))
        << lexo::database::tableStatements(find("relWoertWKat")).join('\n').toStdString();
}

struct ZeroLengthCase {
    const char* table;
    const char* field;
    bool accepted;
};

class ZeroLength : public ::testing::TestWithParam<ZeroLengthCase> {};

TEST_P(ZeroLength, OnlyListedTextFieldsAcceptTheEmptyString) {
    const ZeroLengthCase c = GetParam();
    Database& db = TestCollections::empty();
    lexo::jet::Transaction t(db); // rolled back
    const ErrorCode code = errorOf([&] { addRow(db, c.table, {{c.field, QString("")}}); });
    EXPECT_EQ(code, c.accepted ? ErrorCode::None : ErrorCode::ZeroLengthNotAllowed);
    EXPECT_EQ(db.fieldProperty(c.table, c.field, "AllowZeroLength").toBool(), c.accepted);
    // Null is accepted everywhere outside a key.
    EXPECT_EQ(errorOf([&] { addRow(db, c.table, {{c.field, QVariant()}}); }), ErrorCode::None);
}

INSTANTIATE_TEST_SUITE_P(CollectionSchema, ZeroLength,
                         ::testing::Values(ZeroLengthCase{"Woerterbuch", "Begriff", false},
                                           ZeroLengthCase{"Woerterbuch", "SortBegriff", false},
                                           ZeroLengthCase{"Woerterbuch", "Bemerkung", true},
                                           ZeroLengthCase{"Woerterbuch", "PraefixBegriff", true},
                                           ZeroLengthCase{"RegelVarianten", "VoranStellText", true},
                                           ZeroLengthCase{"Sprache", "LautschriftZeichenIpaPhon", true},
                                           ZeroLengthCase{"Sprache", "XMLStyleSheetPath", false},
                                           ZeroLengthCase{"URL", "URL", false},
                                           ZeroLengthCase{"URL", "URLNotiz", true},
                                           ZeroLengthCase{"WKategorie", "Kategorie", false}),
                         [](const auto& info) {
                             return std::string(info.param.table) + "_" + info.param.field;
                         });

namespace {

// How many fields of the file carry the property with the value True.
int fieldsWithProperty(Database& db, const QString& property) {
    int count = 0;
    for (const QString& table : db.tableNames())
        for (const QString& field : db.fieldNames(table))
            try {
                count += db.fieldProperty(table, field, property).toBool() ? 1 : 0;
            } catch (const JetError& e) {
                EXPECT_EQ(e.code(), ErrorCode::ItemNotFound);
            }
    return count;
}

} // namespace

TEST(CollectionSchema, FieldPropertiesAreSetOnTheListedFieldsOnly) {
    Database& db = TestCollections::empty();
    EXPECT_EQ(fieldsWithProperty(db, "AllowZeroLength"), 46);
    EXPECT_EQ(fieldsWithProperty(db, "UnicodeCompression"), 33);
    EXPECT_TRUE(db.fieldProperty("WortBedBsp", "Beispieluebersetzung", "UnicodeCompression").toBool());
    EXPECT_TRUE(db.fieldProperty("Sprache", "Sortierreihenfolge", "UnicodeCompression").toBool());
}

TEST(CollectionSchema, KeysAndDuplicates) {
    Database& db = TestCollections::empty();
    lexo::jet::Transaction t(db); // rolled back
    const Row pair{{"Begriff", "Haus"}, {"Wortbedeutung", "house"}};
    EXPECT_EQ(errorOf([&] { addRow(db, "Vokabeltraining", pair); }), ErrorCode::None);
    EXPECT_EQ(errorOf([&] { addRow(db, "Vokabeltraining", pair); }), ErrorCode::DuplicateKey);
    EXPECT_NE(errorOf([&] { addRow(db, "Vokabeltraining", {{"Wortbedeutung", "home"}}); }), ErrorCode::None);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(errorOf([&] { addRow(db, "Woerterbuch", {{"Begriff", "Haus"}}); }), ErrorCode::None);
        EXPECT_EQ(errorOf([&] { addRow(db, "FilterSelektion1", {{"ID_Woerterbuch", 7}}); }), ErrorCode::None);
        EXPECT_EQ(errorOf([&] { addRow(db, "FilterSettings", {{"ID_Woerterbuch", 7}}); }), ErrorCode::None);
    }
}

TEST(CollectionSchema, SetTablePropertiesReportsAMissingTable) {
    auto db = Database::create(TestCollections::newPath("NoTables.lxd"));
    EXPECT_EQ(errorOf([&] { lexo::database::SetTableProperties(*db); }), ErrorCode::ObjectNotFound);
}
