#include "ServicesHubFixture.h"

#include "services/SortKeyRebuild.h"

#include <gtest/gtest.h>

namespace lexo::services {
namespace {

using namespace testing;

struct PrefixCase {
    const char* name;
    const char* ignored;
    const char* term;
    const char* prefix;
    const char* key;
};

class MainEntryKey : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(MainEntryKey, SplitsAtMostThreeLeadingIgnoredCharacters) {
    Collection c;
    const qint64 id = addEntry(*c.db, QString::fromUtf8(GetParam().term));
    SilentRebuildProgress quiet;
    rebuildSortKeys(*c.db, QString::fromUtf8(GetParam().ignored), quiet);
    EXPECT_EQ(entryValue(*c.db, id, "PraefixBegriff").toString(), QString::fromUtf8(GetParam().prefix));
    EXPECT_EQ(entryValue(*c.db, id, "SortBegriff").toString(), QString::fromUtf8(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Cases, MainEntryKey,
                         ::testing::Values(PrefixCase{"NothingIgnored", "", "'Haus", "", "'Haus"},
                                           PrefixCase{"TwoApostrophes", "'", "''x", "''", "x"},
                                           PrefixCase{"OnlyAnApostrophe", "'", "'", "'", ""},
                                           PrefixCase{"FourthStaysInKey", "'", "''''x", "'''", "'x"},
                                           PrefixCase{"SecondOnlyGivesNone", "'", "a'x", "", "a'x"},
                                           PrefixCase{"CaseCounts", "a", "Ab", "", "Ab"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SortKeyRebuild, SubEntriesFollowTheirMainEntrysFinalKey) {
    Collection c;
    jet::Database& db = *c.db;
    addRow(db, "WArtikel", {{"Artikel", "das"}});
    // The old keys put the sub-entries before their main entry in the walk order.
    const qint64 main = addEntry(db, "das Haus", 0, {{"SortBegriff", "zzz"}});
    const qint64 sub1 = addEntry(db, "Tür", main, {{"SortBegriff", "a"}, {"Prioritaet", 1}});
    const qint64 subNeg = addEntry(db, "Dach", main, {{"SortBegriff", "b"}, {"Prioritaet", -1}});

    SilentRebuildProgress quiet;
    QStringList terms;
    const SortKeyRebuildResult r = rebuildSortKeys(db, "", quiet, [&](const QString& t) { terms << t; });
    EXPECT_EQ(r.written, 3);
    EXPECT_EQ(terms.size(), 3);
    EXPECT_EQ(entryValue(db, main, "SortBegriff").toString(), "Haus");
    EXPECT_EQ(entryValue(db, main, "PraefixBegriff").toString(), "");
    EXPECT_EQ(entryValue(db, sub1, "SortBegriff").toString(), QString::fromUtf8("Haus 1Tür"));
    EXPECT_EQ(entryValue(db, subNeg, "SortBegriff").toString(), "Haus-1Dach");
    EXPECT_EQ(entryValue(db, main, "DateTimeStampLastChange").toString(), "2026-12-01 09:00:00");
}

TEST(SortKeyRebuild, OrphansAreDeletedOnlyOnTheSecondLevel) {
    Collection c;
    jet::Database& db = *c.db;
    const qint64 main = addEntry(db, "Haus");
    const qint64 orphan = addEntry(db, "Tür", main, {{"SortBegriff", "old1"}});
    const qint64 stray = addEntry(db, "Weg", main, {{"SortBegriff", "old2"}, {"Ebene", 1}});
    addMeaning(db, orphan, "door");
    db.execute(
        "PARAMETERS pId Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = 9999 WHERE ID_Woerterbuch = pId",
        jet::Params{{"pId", orphan}});
    db.execute(
        "PARAMETERS pId Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = 9999 WHERE ID_Woerterbuch = pId",
        jet::Params{{"pId", stray}});

    SilentRebuildProgress quiet;
    const SortKeyRebuildResult r = rebuildSortKeys(db, "", quiet);
    EXPECT_EQ(r.deletedOrphans, 1);
    EXPECT_TRUE(entryValue(db, orphan, "Begriff").isNull());
    EXPECT_EQ(count(db, "Wortbedeutung"), 0); // went with its entry
    EXPECT_EQ(entryValue(db, stray, "SortBegriff").toString(), "old2");
}

TEST(SortKeyRebuild, NullTermsAndOverlongKeysDoNotStopTheWalk) {
    Collection c;
    jet::Database& db = *c.db;
    const QString longTerm(200, QChar(u'x'));
    const qint64 main = addEntry(db, longTerm);
    const qint64 sub = addEntry(db, longTerm, main);
    const qint64 nullTerm = addEntry(db, QVariant());

    SilentRebuildProgress quiet;
    const SortKeyRebuildResult r = rebuildSortKeys(db, "", quiet);
    EXPECT_EQ(r.written, 3);
    EXPECT_EQ(r.shortened, 1);
    EXPECT_EQ(entryValue(db, sub, "SortBegriff").toString().size(), kSortKeyWidth);
    EXPECT_EQ(entryValue(db, nullTerm, "SortBegriff").toString(), "");
}

// The walk goes in the order of the stored keys: main entries first, then the others, each chain
// of waiting parents from the top; the observer and the list of deleted orphans see that order. A
// parent not keyed (kept as a stray, or met again in a loop of parents) lends its stored key.
TEST(SortKeyRebuild, WalkOrderAndStoredKeysOfParentsNotKeyed) {
    Collection c;
    jet::Database& db = *c.db;
    const auto reparent = [&db](qint64 id, qint64 parent) {
        db.execute("PARAMETERS pId Long, pParent Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pParent "
                   "WHERE ID_Woerterbuch = pId",
                   jet::Params{{"pId", id}, {"pParent", parent}});
    };
    const qint64 alpha = addEntry(db, "Alpha", 0, {{"SortBegriff", "m"}});
    const qint64 beta = addEntry(db, "Beta", 0, {{"SortBegriff", "c"}});
    const qint64 sub = addEntry(db, "Sub", beta, {{"SortBegriff", "a"}});
    const qint64 orphan1 = addEntry(db, "O1", beta, {{"SortBegriff", "b"}});
    const qint64 orphan2 = addEntry(db, "O2", beta, {{"SortBegriff", "d"}});
    const qint64 orphanChild = addEntry(db, "OC", orphan1, {{"SortBegriff", "e"}});
    const qint64 stray = addEntry(db, "X", beta, {{"SortBegriff", "f"}, {"Ebene", 3}});
    const qint64 strayChild = addEntry(db, "Kind", stray, {{"SortBegriff", "g"}});
    const qint64 loop1 = addEntry(db, "Eins", beta, {{"SortBegriff", "h"}});
    const qint64 loop2 = addEntry(db, "Zwei", loop1, {{"SortBegriff", "i"}});
    reparent(orphan1, 9999);
    reparent(orphan2, 9998);
    reparent(stray, 9997);
    reparent(loop1, loop2);

    SilentRebuildProgress quiet;
    QStringList terms;
    const SortKeyRebuildResult r = rebuildSortKeys(db, "", quiet, [&](const QString& t) { terms << t; });
    EXPECT_EQ(terms.join(' '), "Beta Alpha Sub O1 O2 OC X Kind Zwei Eins");
    QStringList orphans;
    for (const SortKeyRebuildResult::Orphan& o : r.orphans)
        orphans << QStringLiteral("%1>%2").arg(o.term).arg(o.parentId);
    EXPECT_EQ(orphans.join(' '), QStringLiteral("O1>9999 O2>9998 OC>%1").arg(orphan1));
    EXPECT_EQ(r.deletedOrphans, 3);
    EXPECT_EQ(entryValue(db, alpha, "SortBegriff").toString(), "Alpha");
    EXPECT_EQ(entryValue(db, sub, "SortBegriff").toString(), "Beta 1Sub");
    EXPECT_TRUE(entryValue(db, orphanChild, "Begriff").isNull());
    EXPECT_EQ(entryValue(db, stray, "SortBegriff").toString(), "f");
    EXPECT_EQ(entryValue(db, strayChild, "SortBegriff").toString(), "f 1Kind");
    EXPECT_EQ(entryValue(db, loop2, "SortBegriff").toString(), "h 1Zwei");
    EXPECT_EQ(entryValue(db, loop1, "SortBegriff").toString(), "h 1Zwei 1Eins");
}

// Rows are found by their ids in two ways, by place where the ids lie close together and by a
// search where they lie far apart: sub-entries and orphans come out the same either way.
TEST(SortKeyRebuild, ParentsAreFoundWhetherIdsLieCloseOrFarApart) {
    for (const qint64 start : {qint64(0), qint64(9000000)}) {
        Collection c;
        jet::Database& db = *c.db;
        const qint64 first = addEntry(db, "Anfang");
        const qint64 main =
            start ? addEntry(db, "Haus", 0, {{"ID_Woerterbuch", start}}) : addEntry(db, "Haus");
        const qint64 sub = addEntry(db, QString::fromUtf8("Tür"), main, {{"Prioritaet", 2}});
        const qint64 orphan = addEntry(db, "Weg", main);
        db.execute("PARAMETERS pId Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pId + 7 WHERE "
                   "ID_Woerterbuch = pId",
                   jet::Params{{"pId", orphan}});

        SilentRebuildProgress quiet;
        const SortKeyRebuildResult r = rebuildSortKeys(db, "", quiet);
        SCOPED_TRACE(start);
        EXPECT_EQ(entryValue(db, first, "SortBegriff").toString(), "Anfang");
        EXPECT_EQ(entryValue(db, sub, "SortBegriff").toString(), QString::fromUtf8("Haus 2Tür"));
        EXPECT_EQ(r.deletedOrphans, 1);
        EXPECT_TRUE(entryValue(db, orphan, "Begriff").isNull());
    }
}

} // namespace
} // namespace lexo::services
