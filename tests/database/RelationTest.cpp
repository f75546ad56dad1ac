#include "TestCollection.h"

#include "database/schema/NewLocalDB.h"
#include "database/schema/RelationCatalogue.h"

#include <gtest/gtest.h>

#include <ostream>

using lexo::database::RelationDef;
using lexo::jet::Database;
using lexo::jet::ErrorCode;
using lexo::jet::JetError;
using lexo::jet::Params;

namespace {

void deleteWhere(Database& db, const QString& table, const QString& field, qint64 value) {
    db.execute(
        QStringLiteral("PARAMETERS pValue Long; DELETE FROM [%1] WHERE [%2] = pValue").arg(table, field),
        Params{{QStringLiteral("pValue"), value}});
}

} // namespace

namespace lexo::database {
void PrintTo(const RelationDef& r, std::ostream* os) {
    *os << r.name.toStdString();
}
} // namespace lexo::database

class Relation : public ::testing::TestWithParam<RelationDef> {};

TEST_P(Relation, RefusesOrphansAndCascadesTheDelete) {
    const RelationDef& r = GetParam();
    Database& db = TestCollections::empty();
    lexo::jet::Transaction t(db); // rolled back
    const qint64 parent = addRow(db, r.primaryTable, {});
    addRow(db, r.foreignTable, {{r.foreignField, parent}});
    EXPECT_EQ(countRows(db, r.foreignTable, r.foreignField, parent), 1);
    try {
        addRow(db, r.foreignTable, {{r.foreignField, parent + 1000}});
        ADD_FAILURE() << "an orphan was accepted";
    } catch (const JetError& e) {
        EXPECT_EQ(e.code(), ErrorCode::RelatedRecordRequired) << e.message().toStdString();
    }
    deleteWhere(db, r.primaryTable, r.primaryField, parent);
    EXPECT_EQ(countRows(db, r.foreignTable, r.foreignField, parent), 0);
}

INSTANTIATE_TEST_SUITE_P(CollectionFile, Relation, ::testing::ValuesIn(lexo::database::collectionRelations()),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST(CollectionFile, DeletingAnEntryRemovesItsRowsButNotItsSubEntries) {
    auto db = lexo::database::NewLocalDB(TestCollections::newPath("Cascade.lxd"));
    const FixtureIds ids = fillCollection(*db);
    deleteWhere(*db, "Woerterbuch", "ID_Woerterbuch", ids.main);

    for (const char* table :
         {"Wortbedeutung", "URL", "Attachment", "Querverweis", "relWoertWKat", "relWoertSachgebiet",
          "WoerterbuchFlat", "RelWoertregel", "ChangeHistory", "NewHistory"})
        EXPECT_EQ(countRows(*db, table, "ID_Woerterbuch", ids.main), 0) << table;
    for (const char* table : {"WortBedBsp", "relWortbedWKat", "relWortbedSachgebiet", "WortbedeutungFlat"})
        for (qint64 meaning : {ids.meaning1, ids.meaning2})
            EXPECT_EQ(countRows(*db, table, "ID_Wortbedeutung", meaning), 0) << table;

    // No relation on the main-entry link nor on the target of a cross-reference.
    EXPECT_EQ(countRows(*db, "Woerterbuch", "ID_Woerterbuch1", ids.main), 2);
    EXPECT_EQ(countRows(*db, "Wortbedeutung", "ID_Woerterbuch", ids.sub1), 1);
    EXPECT_EQ(countRows(*db, "Querverweis", "ID_WoerterbuchQV", ids.main), 1);
    EXPECT_EQ(countRows(*db, "FilterSelektion1", "ID_Woerterbuch", ids.main), 1);
    // The attribute list keeps its rows; deleting an attribute removes its assignments.
    deleteWhere(*db, "WKategorie", "ID_WKategorie", ids.attribute);
    EXPECT_EQ(countRows(*db, "RelRegelVariantenWKat", "ID_WKategorie", ids.attribute), 0);
    EXPECT_EQ(countRows(*db, "RelRegelVariantenWSachgebiet", "ID_Sachgebiet", ids.subject), 1);
}
