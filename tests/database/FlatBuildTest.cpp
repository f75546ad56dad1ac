// Full and delta builds of both flat tables, with one stamp for the pair.
#include "TestCollection.h"

#include "database/flat/FlatReportStamp.h"
#include "database/flat/FlatTableBuild.h"
#include "database/schema/NewLocalDB.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace lexo::database;
using lexo::jet::Database;

namespace {

constexpr const char* kStale = "stale";

class RecordingProgress : public FlatProgressSink {
public:
    void begin(FlatTable table, qint64 total) override { tables.push_back({table, total, 0}); }
    void step(qint64 done, qint64) override { tables.back().steps = done; }
    void end() override { ++ended; }

    struct Run {
        FlatTable table;
        qint64 total;
        qint64 steps;
    };
    std::vector<Run> tables;
    int ended = 0;
};

class FlatBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = NewLocalDB(TestCollections::newPath("FlatBuild.lxd"));
        addRow(*db, "Sprache", {{"UebersetzungVon", "Deutsch"}, {"ProjektTyp", 1}});
        genus = addRow(*db, "WKategorie", {{"Kategorie", "Genus"}});
        changed = addEntry("Neu", "2026-12-10 10:00:00");
        unchanged = addEntry("Alt", "2026-12-01 09:00:00");
    }

    qint64 addEntry(const QString& term, const QString& changedAt) {
        const qint64 id = addRow(
            *db, "Woerterbuch",
            {{"Begriff", term}, {"SortBegriff", term}, {"Ebene", 1}, {"DateTimeStampLastChange", changedAt}});
        addRow(*db, "relWoertWKat",
               {{"ID_Woerterbuch", id}, {"ID_WKategorie", genus}, {"KategorieWert", term}});
        const qint64 meaning =
            addRow(*db, "Wortbedeutung", {{"ID_Woerterbuch", id}, {"Wortbedeutung", term}});
        addRow(*db, "WortBedBsp", {{"ID_Wortbedeutung", meaning}, {"Beispiel", term}});
        meanings.push_back(meaning);
        return id;
    }

    FlatBuildOutcome build(FlatBuildMode mode) {
        return BuildFlatTables(*db, mode, progress, [this](const lexo::jet::JetError&) { ++rowErrors; });
    }

    void markAllStale() {
        db->execute(QStringLiteral("UPDATE WoerterbuchFlat SET EigenschaftenZumBegriff = 'stale'"));
        db->execute(QStringLiteral("UPDATE WortbedeutungFlat SET Beispiele = 'stale'"));
    }
    void setStamp(const QString& text) {
        db->execute(QStringLiteral("UPDATE Sprache SET LastReportTableUpdate = pStamp"),
                    {{QStringLiteral("pStamp"), text}});
    }
    QString entryText(qint64 id) {
        return db
            ->scalar(QStringLiteral(
                         "SELECT EigenschaftenZumBegriff FROM WoerterbuchFlat WHERE ID_Woerterbuch = pID"),
                     {{QStringLiteral("pID"), id}})
            .toString();
    }
    QString meaningText(qint64 id) {
        return db
            ->scalar(QStringLiteral("SELECT Beispiele FROM WortbedeutungFlat WHERE ID_Wortbedeutung = pID"),
                     {{QStringLiteral("pID"), id}})
            .toString();
    }
    qint64 rows(const QString& table) {
        return db->scalar(QStringLiteral("SELECT Count(*) FROM [%1]").arg(table)).toLongLong();
    }

    std::unique_ptr<Database> db;
    RecordingProgress progress;
    qint64 genus = 0, changed = 0, unchanged = 0;
    std::vector<qint64> meanings; // of changed, of unchanged
    int rowErrors = 0;
};

TEST_F(FlatBuildTest, FullBuildWritesOneRowPerEntryAndMeaningAndMovesTheStamp) {
    // A leftover second row of an entry goes with the full rebuild.
    addRow(*db, "WoerterbuchFlat", {{"ID_Woerterbuch", changed}, {"EigenschaftenZumBegriff", kStale}});
    const QDateTime before = reportStampNow();
    ASSERT_EQ(build(FlatBuildMode::Full), FlatBuildOutcome::Built);
    EXPECT_EQ(rows("WoerterbuchFlat"), 2);
    EXPECT_EQ(rows("WortbedeutungFlat"), 2);
    EXPECT_EQ(entryText(changed), "Genus: Neu");
    EXPECT_EQ(meaningText(meanings[1]), " 1. Alt\r\n");
    const auto stamp = readReportStamp(*db);
    ASSERT_TRUE(stamp);
    EXPECT_GE(*stamp, before);
    ASSERT_EQ(progress.tables.size(), 2u);
    EXPECT_EQ(progress.tables[0].table, FlatTable::Entries);
    EXPECT_EQ(progress.tables[1].steps, progress.tables[1].total);
    EXPECT_EQ(progress.ended, 2);
    EXPECT_EQ(rowErrors, 0);
}

TEST_F(FlatBuildTest, DeltaRefreshesChangedEntriesAndTheirMeaningsWithOneStamp) {
    ASSERT_EQ(build(FlatBuildMode::Full), FlatBuildOutcome::Built);
    markAllStale();
    setStamp(QStringLiteral("2026-12-05 00:00:00"));
    progress.tables.clear();
    ASSERT_EQ(build(FlatBuildMode::Delta), FlatBuildOutcome::Built);
    EXPECT_EQ(entryText(changed), "Genus: Neu");
    EXPECT_EQ(entryText(unchanged), kStale);
    // The meaning build sees the same changed entry, although the entry build ran first.
    EXPECT_EQ(meaningText(meanings[0]), " 1. Neu\r\n");
    EXPECT_EQ(meaningText(meanings[1]), kStale);
    ASSERT_EQ(progress.tables.size(), 2u);
    EXPECT_EQ(progress.tables[0].total, 2);
    EXPECT_EQ(progress.tables[0].steps, 1);
    EXPECT_EQ(rows("WoerterbuchFlat"), 2);

    // A later delta finds nothing changed since the new stamp.
    markAllStale();
    ASSERT_EQ(build(FlatBuildMode::Delta), FlatBuildOutcome::Built);
    EXPECT_EQ(entryText(changed), kStale);
}

TEST_F(FlatBuildTest, DeltaWithABlankStampIsAFullBuild) {
    addRow(*db, "WoerterbuchFlat", {{"ID_Woerterbuch", changed}, {"EigenschaftenZumBegriff", kStale}});
    setStamp(QStringLiteral("   "));
    ASSERT_EQ(build(FlatBuildMode::Delta), FlatBuildOutcome::Built);
    EXPECT_EQ(rows("WoerterbuchFlat"), 2);
    EXPECT_EQ(entryText(unchanged), "Genus: Alt");
    EXPECT_EQ(meaningText(meanings[1]), " 1. Alt\r\n");
}

TEST_F(FlatBuildTest, ACollectionWithoutEntriesIsEmptiedWithoutProgressOrStamp) {
    setStamp(QStringLiteral("2026-12-05 00:00:00"));
    db->execute(QStringLiteral("delete * from Woerterbuch"));
    ASSERT_EQ(build(FlatBuildMode::Full), FlatBuildOutcome::NoRows);
    EXPECT_TRUE(progress.tables.empty());
    EXPECT_EQ(readReportStamp(*db), lexo::jet::parseJetDate(QStringLiteral("2026-12-05 00:00:00")));
}

// Entries and meanings with nothing to list, among others and with gaps in their ids: each
// gets one row of zero-length texts, in the order of the ids, and a second build adds none.
TEST_F(FlatBuildTest, RowsWithNothingToListGetZeroLengthTextsInTheOrderOfTheirIds) {
    const auto bare = [this](const QString& term) {
        const qint64 id = addRow(*db, "Woerterbuch",
                                 {{"Begriff", term},
                                  {"SortBegriff", term},
                                  {"Ebene", 1},
                                  {"DateTimeStampLastChange", "2026-12-10 10:00:00"}});
        addRow(*db, "Wortbedeutung", {{"ID_Woerterbuch", id}, {"Wortbedeutung", term}});
        return id;
    };
    std::vector<qint64> expected{changed, unchanged};
    for (const char* term : {"a", "b", "gone", "c"})
        expected.push_back(bare(QString::fromLatin1(term)));
    db->execute(QStringLiteral("DELETE FROM Woerterbuch WHERE Begriff = 'gone'"));
    expected.erase(expected.begin() + 4);
    const qint64 middle = addEntry("Mitte", "2026-12-10 10:00:00");
    expected.push_back(middle);
    expected.push_back(bare(QStringLiteral("d")));

    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        std::vector<qint64> ids;
        auto rs = db->openRecordset(QStringLiteral(
            "SELECT ID_Woerterbuch, SachgebieteZumBegriff, AbkSachgebieteZumBegriff, EigenschaftenZumBegriff,"
            " AbkEigenschaftenZumBegriff, Querverweise, URLs FROM WoerterbuchFlat ORDER BY "
            "ID_WoerterbuchFlat"));
        for (; !rs.eof(); rs.moveNext()) {
            ids.push_back(rs.value(0).toLongLong());
            const bool listed = ids.back() == changed || ids.back() == unchanged || ids.back() == middle;
            for (int c = 1; c <= 6; ++c) {
                EXPECT_FALSE(rs.value(c).isNull()) << ids.back() << " column " << c;
                if (!listed) {
                    EXPECT_EQ(rs.value(c).toString(), QString()) << ids.back() << " column " << c;
                }
            }
        }
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(rows("WortbedeutungFlat"), qint64(expected.size()));
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT Count(*) FROM WortbedeutungFlat WHERE Beispiele = ''"))
                      .toLongLong(),
                  qint64(expected.size()) - 3);
    };
    ASSERT_EQ(build(FlatBuildMode::Full), FlatBuildOutcome::Built);
    check("full");
    expected.push_back(bare(QStringLiteral("e")));
    setStamp(QStringLiteral("2026-12-05 00:00:00"));
    ASSERT_EQ(build(FlatBuildMode::Delta), FlatBuildOutcome::Built);
    check("delta");
    EXPECT_EQ(rowErrors, 0);
}

TEST(FlatProgressPercent, IsTheFractionOfTheQueryRows) {
    EXPECT_FLOAT_EQ(flatProgressPercent(3, 8), 37.5f);
    EXPECT_FLOAT_EQ(flatProgressPercent(8, 8), 100.0f);
}

} // namespace
