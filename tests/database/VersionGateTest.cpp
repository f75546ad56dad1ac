#include "OpenTestFixture.h"

#include "database/open/OpenCollection.h"
#include "database/open/VersionGate.h"
#include "database/open/VersionGateUpgrade.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/SavedQueries.h"

#include <gtest/gtest.h>

using namespace lexo::database;
using lexo::jet::Database;

struct GateCase {
    const char* version;
    VersionVerdict verdict;
};

class VersionGateTable : public ::testing::TestWithParam<GateCase> {};

TEST_P(VersionGateTable, DecidesByTextComparison) {
    EXPECT_EQ(versionVerdict(QString::fromLatin1(GetParam().version)), GetParam().verdict)
        << GetParam().version;
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionGateTable,
    ::testing::Values(GateCase{"202301", VersionVerdict::Current}, GateCase{"2024", VersionVerdict::Current},
                      GateCase{"32-Bit", VersionVerdict::Current},
                      GateCase{"2012rV17", VersionVerdict::Refused},
                      GateCase{"2012rV5", VersionVerdict::Refused}, GateCase{"2012", VersionVerdict::Refused},
                      GateCase{"201", VersionVerdict::Refused}, GateCase{"", VersionVerdict::Refused},
                      GateCase{"2013", VersionVerdict::UpgradeOffered},
                      GateCase{"2022", VersionVerdict::UpgradeOffered},
                      GateCase{"2023", VersionVerdict::UpgradeOffered}));

namespace {

// A collection file as an earlier version left it: without the newer tables and settings
// fields, with a saved query of another name, and its version text.
std::unique_ptr<Database> olderCollectionAt(const QString& path, const QString& version) {
    auto db = NewLocalDB(path);
    addRow(*db, "Sprache", {{"ProjektTyp", 1}, {"SchriftVon", "Arial"}});
    for (const char* table : {"Kodierungen", "Umgebung", "FilterSelektion1", "WArtikel", "WZeit"})
        db->execute(QStringLiteral("drop table [%1]").arg(QLatin1String(table)));
    for (const char* field : {"SchriftBemerkung", "IgnoreAtSort"})
        db->execute(QStringLiteral("alter table [Sprache] drop column [%1]").arg(QLatin1String(field)));
    db->createQueryDef("OldQuery", "select * from Woerterbuch");
    db->execute("PARAMETERS v Text; UPDATE Info SET Version = v", {{"v", version}});
    return db;
}

std::unique_ptr<Database> olderCollection(const QString& name, const QString& version) {
    return olderCollectionAt(TestCollections::newPath(name), version);
}

} // namespace

TEST(VersionGateUpgrade, BringsAnOlderFileToTheCurrentSchemaAndASecondRunChangesNothing) {
    freshShared();
    auto res = Database::open(testResourceDb(), lexo::jet::OpenMode::ReadOnly);
    auto db = olderCollection("Older.lxd", "2013");
    const UpgradeSources sources{
        res.get(),
        [](Database& d) { d.execute("INSERT INTO Umgebung (Dateityp, Anwendung) VALUES ('JPG', 'x')"); },
        {}};
    for (int run = 0; run < 2; ++run) {
        UpdateFrom2012rV17ToCurrentVersion(*db, sources);
        EXPECT_EQ(db->scalar("select Version from Info").toString(), "202301");
        EXPECT_EQ(rowCount(*db, "Kodierungen"), rowCount(*res, "StandardKodierungen"));
        EXPECT_EQ(rowCount(*db, "WZeit"), rowCount(*res, "WZeit"));
        EXPECT_EQ(rowCount(*db, "Umgebung"), 1) << "run " << run;
        EXPECT_EQ(db->queryDefNames().size(), kSavedQueryCount);
        EXPECT_FALSE(db->hasQueryDef("OldQuery"));
        EXPECT_EQ(db->scalar("select SchriftBemerkung from Sprache").toString(), "Arial Unicode MS");
        EXPECT_EQ(db->scalar("select IgnoreAtSort from Sprache").toString(), upgradeIgnoreAtSort());
        EXPECT_TRUE(db->hasTable("WArtikel"));
        EXPECT_TRUE(db->hasTable("FilterSelektion1"));
    }
    EXPECT_EQ(upgradeIgnoreAtSort().size(), 37);
    EXPECT_EQ(db->scalar("select month_name_abbr from WZeit where date_key = 20000101").toString(),
              res->scalar("select month_name_abbreviation from WZeit where date_key = 20000101").toString());
}

TEST(VersionGateUpgrade, AFailureLeavesTheFileAsItWas) {
    freshShared();
    auto res = Database::open(testResourceDb(), lexo::jet::OpenMode::ReadOnly);
    auto db = olderCollection("OlderNoRow.lxd", "2013");
    db->execute("delete * from Sprache");
    EXPECT_THROW(UpdateFrom2012rV17ToCurrentVersion(*db, {res.get(), {}, {}}), lexo::jet::JetError);
    EXPECT_EQ(db->scalar("select Version from Info").toString(), "2013");
    EXPECT_FALSE(db->hasField("Sprache", "SchriftBemerkung"));
    EXPECT_TRUE(db->hasQueryDef("OldQuery"));
}

struct GateAnswerCase {
    const char* version;
    std::int32_t answer;
    bool opened;
    const char* versionAfter;
};

class VersionGateOnOpen : public ::testing::TestWithParam<GateAnswerCase> {};

TEST_P(VersionGateOnOpen, OpensUpgradesOrRefuses) {
    lexo::shell::Shared& g = freshShared();
    const GateAnswerCase c = GetParam();
    const QString path =
        TestCollections::newPath(QStringLiteral("Gate_%1_%2.lxd").arg(c.version).arg(c.answer));
    olderCollectionAt(path, c.version).reset();
    FakePrompts prompts;
    prompts.answers = {c.answer};
    prompts.openChoice = {path, false};
    FakeFrame frame;
    CollectionOpener(g, prompts, frame.hooks()).openLocalDB();
    EXPECT_EQ(g.gDBOpen, c.opened);
    EXPECT_EQ(g.gOpenDBCount, c.opened ? 1 : 0);
    EXPECT_EQ(frame.paths.size(), c.opened ? 1 : 0);
    EXPECT_EQ(frame.calls.contains("showWordInstance"), c.opened);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
    g.gDB.reset();
    auto reopened = Database::open(path);
    EXPECT_EQ(reopened->scalar("select Version from Info").toString(), c.versionAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, VersionGateOnOpen,
    ::testing::Values(GateAnswerCase{"2013", lexo::shell::MsgAnswer::Yes, true, "202301"},
                      GateAnswerCase{"2023", lexo::shell::MsgAnswer::No, false, "2023"},
                      GateAnswerCase{"2023", lexo::shell::MsgAnswer::Cancel, false, "2023"},
                      GateAnswerCase{"2012", lexo::shell::MsgAnswer::Ok, false, "2012"}));
