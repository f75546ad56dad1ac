#include "OpenTestFixture.h"

#include "database/open/Corrections.h"
#include "database/open/OpenChecks.h"
#include "database/schema/EntryIndexes.h"
#include "database/schema/NewLocalDB.h"

#include "SqlPlan.h"

#include <gtest/gtest.h>

using namespace lexo::database;
using lexo::jet::Database;

namespace {

qint64 entry(Database& db, const QVariant& term, int level, const QVariant& group,
             const QVariant& sortKey = "k") {
    Row row{{"Begriff", term}, {"Ebene", level}, {"SortBegriff", sortKey}, {"MetaSuche", "m"}};
    if (!group.isNull())
        row.push_back({"ID_Woerterbuch1", group});
    return addRow(db, "Woerterbuch", row);
}

QVariant field(Database& db, qint64 id, const char* name) {
    return db.scalar(
        QStringLiteral("PARAMETERS pID Long; select [%1] from Woerterbuch where ID_Woerterbuch = pID")
            .arg(QLatin1String(name)),
        {{"pID", id}});
}

} // namespace

TEST(Corrections, RepairWrongGroupIdsDeleteTermlessRowsAndReportMissingKeys) {
    auto db = NewLocalDB(TestCollections::newPath("Corrections.lxd"));
    const qint64 good = entry(*db, "Haus", 1, QVariant());
    db->execute("PARAMETERS p Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = p WHERE ID_Woerterbuch = p",
                {{"p", good}});
    const qint64 sub = entry(*db, "Haus am See", 2, good);
    const qint64 wrongMain = entry(*db, "Baum", 1, good);
    const qint64 orphanSub = entry(*db, "Ast", 2, QVariant());
    entry(*db, QVariant(), 2, QVariant());
    entry(*db, "Blatt", 1, QVariant(), QVariant()); // no group id and no sort key
    addRow(*db, "FilterSelektion1", {{"ID_Woerterbuch", good}});

    const CorrectionReport report = ExecKorrekturen(*db);

    EXPECT_EQ(report.repairedTerms, QStringList({"Baum", "Ast", "Blatt"}));
    EXPECT_EQ(report.deletedRows, 1);
    EXPECT_TRUE(report.missingSortKeys);
    EXPECT_FALSE(report.missingSearchText);
    EXPECT_EQ(rowCount(*db, "Woerterbuch"), 5);
    EXPECT_EQ(rowCount(*db, "FilterSelektion1"), 0);
    for (qint64 id : {wrongMain, orphanSub}) {
        EXPECT_EQ(field(*db, id, "ID_Woerterbuch1").toLongLong(), id);
        EXPECT_EQ(field(*db, id, "Ebene").toInt(), 1);
        EXPECT_EQ(field(*db, id, "Unterbegriff").toInt(), 0);
    }
    EXPECT_EQ(field(*db, sub, "ID_Woerterbuch1").toLongLong(), good);
    EXPECT_EQ(field(*db, sub, "Ebene").toInt(), 2);

    const CorrectionReport again = ExecKorrekturen(*db);
    EXPECT_TRUE(again.repairedTerms.isEmpty());
    EXPECT_EQ(again.deletedRows, 0);
}

TEST(Corrections, CheckDatabaseDeletesLevelZeroEntriesAndMeaningsWithoutEntry) {
    auto db = NewLocalDB(TestCollections::newPath("CheckDatabase.lxd"));
    const qint64 kept = entry(*db, "Haus", 1, QVariant());
    entry(*db, "Null", 0, QVariant());
    addRow(*db, "Wortbedeutung", {{"ID_Woerterbuch", kept}, {"Wortbedeutung", "house"}});
    addRow(*db, "Wortbedeutung", {{"Wortbedeutung", "loose"}});
    const CheckDatabaseReport report = CheckDatabase(*db);
    EXPECT_EQ(report.entriesWithoutLevel, 1);
    EXPECT_EQ(report.meaningsWithoutEntry, 1);
    EXPECT_EQ(rowCount(*db, "Woerterbuch"), 1);
    EXPECT_EQ(rowCount(*db, "Wortbedeutung"), 1);
}

TEST(Corrections, AMovedFileHasItsStoredPathRewrittenAsABoundValue) {
    auto db = NewLocalDB(TestCollections::newPath("Moved.lxd"));
    const qint64 id = entry(*db, "Haus", 1, QVariant());
    addRow(*db, "Wortbedeutung", {{"ID_Woerterbuch", id}, {"Wortbedeutung", "house"}});
    EXPECT_FALSE(collectionWasMoved("/a/Moved.lxd", "/A/MOVED.LXD"));
    EXPECT_TRUE(collectionWasMoved("/b/Moved.lxd", "/a/Moved.lxd"));
    const QString path = "/data/O'Brien's/Moved.lxd";
    rewriteStoredPath(*db, path);
    EXPECT_EQ(storedCollectionPath(*db), path);
    EXPECT_EQ(db->scalar("select DatabaseName from Woerterbuch").toString(), path);
    EXPECT_EQ(db->scalar("select DatabaseName from Wortbedeutung").toString(), path);
}

// The checks at every open read indexes of the few rows they look for, never the whole table,
// in new files and in files made before those indexes, once opened.
TEST(Corrections, ChecksAtOpenReadNoWholeTable) {
    const QString path = TestCollections::newPath("CorrectionsPlans.lxd");
    {
        auto db = NewLocalDB(path);
        for (const char* index : {"UngroupedEntries", "NoSearchText", "EbeneSortBegriff"})
            db->execute(QStringLiteral("DROP INDEX %1 ON Woerterbuch").arg(QLatin1String(index)));
    }
    auto db = Database::open(path);
    ensureEntryIndexes(*db);
    const std::pair<QString, const char*> checks[] = {
        {QString::fromLatin1(kUngroupedEntriesSql), "INDEX Woerterbuch.UngroupedEntries"},
        {QString::fromLatin1(kEntryWithoutSearchTextSql), "INDEX Woerterbuch.NoSearchText"},
        {QStringLiteral("select top 1 ID_Woerterbuch from woerterbuch where sortbegriff is null"),
         "INDEX Woerterbuch.SortBegriff (SortBegriff=?)"},
    };
    for (const auto& [sql, index] : checks) {
        const QString plan = jetQueryPlan(*db, sql);
        EXPECT_TRUE(plan.contains(QLatin1String(index))) << plan.toStdString();
        EXPECT_FALSE(plan.contains(QLatin1String("MULTI-INDEX"))) << plan.toStdString();
    }
}
