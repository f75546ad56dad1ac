// The schema comparison at open: what files of each version the program writes hold passes,
// anything the program does not make is refused before a row is touched.
#include "OpenTestFixture.h"

#include "database/open/MissingIndexes.h"
#include "database/open/OpenCollection.h"
#include "database/open/OpenSchemaCheck.h"
#include "database/open/VersionGateUpgrade.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/SearchIndexes.h"

#include "OlderCollection.h"
#include "RawSqlite.h"

#include "jet/TextIndex.h"

#include <gtest/gtest.h>

using namespace lexo::database;
using lexo::jet::Database;
using lexo::testsupport::rawExec;

namespace {

// A closed collection made by the program, with one entry and one meaning.
QString madeCollection(const QString& name) {
    const QString path = TestCollections::newPath(name);
    auto db = NewLocalDB(path);
    addRow(*db, "Sprache", {{"ProjektTyp", 1}});
    addRow(*db, "Woerterbuch", {{"Begriff", "Haus"}, {"SortBegriff", "haus"}, {"Ebene", 1}});
    return path;
}

// The file as an earlier version left it: without what the upgrade adds, and its version text.
void makeEarlier(const QString& path, const QString& version) {
    auto db = Database::open(path);
    for (const char* table : {"Kodierungen", "Umgebung", "FilterSelektion1", "WArtikel", "WZeit"})
        db->execute(QStringLiteral("drop table [%1]").arg(QLatin1String(table)));
    for (const char* field : {"SchriftBemerkung", "IgnoreAtSort"})
        db->execute(QStringLiteral("alter table [Sprache] drop column [%1]").arg(QLatin1String(field)));
    db->execute("PARAMETERS v Text; UPDATE Info SET Version = v", {{"v", version}});
}

SchemaVerdict verdictOf(const QString& path) {
    auto db = Database::open(path);
    return checkCollectionSchema(*db);
}

} // namespace

TEST(SchemaComparison, FilesOfEveryAcceptedVersionPass) {
    freshShared();
    auto res = Database::open(testResourceDb(), lexo::jet::OpenMode::ReadOnly);
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"Current", [](const QString&) {}},
        {"Earlier", [](const QString& p) { makeEarlier(p, "2013"); }},
        {"EarlierWithoutSearchIndex",
         [](const QString& p) {
             makeEarlier(p, "2022");
             lexo::testsupport::dropSearchIndexes(p);
         }},
        {"UpgradeStoppedPartWay",
         [](const QString& p) {
             makeEarlier(p, "2013");
             auto db = Database::open(p);
             db->execute("ALTER TABLE [Sprache] ADD COLUMN [SchriftBemerkung] TEXT(50) ");
             db->execute("CREATE TABLE [Kodierungen] ([ID_Code] COUNTER,[Code] TEXT(15),[Codebeschreibung] "
                         "TEXT(50))");
         }},
        {"Upgraded",
         [&res](const QString& p) {
             makeEarlier(p, "2013");
             auto db = Database::open(p);
             UpdateFrom2012rV17ToCurrentVersion(*db, {res.get(), {}, {}});
         }},
        {"WithoutRecordedStamps",
         [](const QString& p) {
             rawExec(p, "DELETE FROM __jet_settings WHERE key IN ('Collation', 'TextIndexLayout')");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = madeCollection(QStringLiteral("Accepted%1.lxd").arg(QLatin1String(c.name)));
        c.make(path);
        const SchemaVerdict v = verdictOf(path);
        EXPECT_EQ(v.refusal, SchemaRefusal::None) << v.object.toStdString();
        EXPECT_EQ(v.searchIndexes, SearchIndexState::Current);
    }
}

TEST(SchemaComparison, EveryObjectTheProgramDoesNotMakeIsRefused) {
    freshShared();
    const QString slow =
        QStringLiteral("glob('*' || printf('%.*c', 40000, 'a') || 'b', printf('%.*c', 60000, 'a'))");
    const struct {
        const char* name;
        QString sql;
        SchemaRefusal refusal;
    } cases[] = {
        {"Check",
         "DROP TABLE FilterSettings; CREATE TABLE FilterSettings (ID_Woerterbuch INTEGER CHECK (" + slow +
             "))",
         SchemaRefusal::ForeignObject},
        {"ExpressionIndex", "CREATE INDEX Ausdruck ON Woerterbuch (" + slow + ")",
         SchemaRefusal::ForeignObject},
        {"PartialIndex", "CREATE INDEX Teil ON Woerterbuch (Begriff) WHERE " + slow,
         SchemaRefusal::ForeignObject},
        {"OwnIndexChanged",
         "DROP INDEX \"Woerterbuch.Begriff\"; CREATE INDEX \"Woerterbuch.Begriff\" ON Woerterbuch (Begriff) "
         "WHERE " +
             slow,
         SchemaRefusal::ForeignObject},
        {"ForeignKey", "ALTER TABLE Sprache ADD COLUMN Ref INTEGER REFERENCES Woerterbuch ON DELETE CASCADE",
         SchemaRefusal::ForeignObject},
        {"GeneratedColumn",
         "ALTER TABLE Info ADD COLUMN Gross TEXT GENERATED ALWAYS AS (printf('%.*c', 60000000, 'x')) VIRTUAL",
         SchemaRefusal::ForeignObject},
        {"ExtraColumn", "ALTER TABLE Woerterbuch ADD COLUMN Extra TEXT", SchemaRefusal::ForeignObject},
        {"ExtraTable", "CREATE TABLE Neugier (x)", SchemaRefusal::ForeignObject},
        {"VirtualTable", "CREATE VIRTUAL TABLE Fremd USING fts5(x)", SchemaRefusal::ForeignObject},
        {"View", "CREATE VIEW Blick AS SELECT * FROM Woerterbuch", SchemaRefusal::ForeignObject},
        {"ExtraTrigger", "CREATE TRIGGER Fremd AFTER DELETE ON Woerterbuch BEGIN SELECT " + slow + "; END",
         SchemaRefusal::ForeignTrigger},
        {"TableMissing", "DROP TABLE WZeit", SchemaRefusal::TableMissing},
        {"QueryNamedLikeATable", "INSERT INTO __jet_queries (name, sql) VALUES ('Sprache', 'SELECT 1')",
         SchemaRefusal::NameShadowed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = madeCollection(QStringLiteral("Refused%1.lxd").arg(QLatin1String(c.name)));
        rawExec(path, c.sql);
        EXPECT_EQ(verdictOf(path).refusal, c.refusal);
    }
    // An earlier version without a table it already held is refused as well.
    const QString earlier = madeCollection(QStringLiteral("RefusedEarlierMissing.lxd"));
    makeEarlier(earlier, "2013");
    rawExec(earlier, "DROP TABLE Regeln");
    EXPECT_EQ(verdictOf(earlier).refusal, SchemaRefusal::TableMissing);
}

TEST(SchemaComparison, SearchIndexesOfAnEarlierLayoutAreBuiltAfresh) {
    lexo::shell::Shared& g = freshShared();
    const QString path = madeCollection(QStringLiteral("EarlierLayout.lxd"));
    // The entries' index as a layout without the remark and search text made it.
    const lexo::jet::TextIndexLayout earlier{"Woerterbuch", "ID_Woerterbuch", {"Begriff"}};
    QString sql = QStringLiteral(
        "DROP TABLE \"__jet_text2_Woerterbuch_Begriff\"; DROP TABLE "
        "\"__jet_text2_Woerterbuch_Bemerkung\"; DROP TABLE \"__jet_text2_Woerterbuch_MetaSuche\"; "
        "DROP TABLE \"__jet_textlog_Woerterbuch\"; ");
    for (const char kind : {'i', 'u', 'd'})
        sql += QStringLiteral("DROP TRIGGER \"__jet_text:Woerterbuch:%1\"; ").arg(QLatin1Char(kind));
    for (const QString& statement : lexo::jet::textIndexStatements(earlier))
        sql += statement + QStringLiteral("; ");
    rawExec(path, sql);
    // Recording today's layout over such objects is what a foreign file would do.
    EXPECT_EQ(verdictOf(path).refusal, SchemaRefusal::ForeignTextIndex);
    rawExec(path, "UPDATE __jet_settings SET value = 'ein-frueheres' WHERE key = 'TextIndexLayout'");
    EXPECT_EQ(verdictOf(path).searchIndexes, SearchIndexState::Earlier);

    FakePrompts prompts;
    prompts.openChoice = {path, false};
    FakeFrame frame;
    CollectionOpener(g, prompts, frame.hooks()).openLocalDB();
    ASSERT_TRUE(g.gDBOpen);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
    EXPECT_TRUE(frame.calls.contains("showProgress"));
    for (const lexo::jet::TextIndexLayout& indexed : searchIndexedTables())
        EXPECT_TRUE(g.gDB->hasTextIndex(indexed)) << indexed.table.toStdString();
    EXPECT_EQ(g.gDB->textIndexLayout(), searchIndexLayoutStamp());
    g.gDB.reset();
    const SchemaVerdict after = verdictOf(path);
    EXPECT_EQ(after.refusal, SchemaRefusal::None);
    EXPECT_EQ(after.searchIndexes, SearchIndexState::Current);
}

// A file whose indexes another program dropped gets each one of the program's own back, only on
// the tables it holds, in the form the schema comparison accepts.
TEST(SchemaComparison, MissingIndexesAreMadeAsTheProgramMakesThem) {
    freshShared();
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"Current", [](const QString&) {}},
        {"Earlier", [](const QString& p) { makeEarlier(p, "2013"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = madeCollection(QStringLiteral("Ohne%1.lxd").arg(QLatin1String(c.name)));
        c.make(path);
        QStringList names;
        for (const lexo::jet::SchemaEntry& o : Database::open(path)->schemaObjects())
            if (o.type == QLatin1String("index") && !o.sql.isEmpty() && !lexo::jet::isTextIndexName(o.name))
                names << o.name;
        ASSERT_FALSE(names.isEmpty());
        QString drops;
        for (const QString& name : names)
            drops += QStringLiteral("DROP INDEX \"%1\";").arg(name);
        rawExec(path, drops);
        auto db = Database::open(path);
        const std::vector<lexo::jet::SchemaEntry> missing = missingIndexes(*db);
        QStringList missed;
        for (const lexo::jet::SchemaEntry& o : missing)
            missed << o.name;
        names.sort();
        missed.sort();
        EXPECT_EQ(missed, names);
        EXPECT_TRUE(createMissingIndexes(*db, missing).empty());
        EXPECT_TRUE(missingIndexes(*db).empty());
        EXPECT_EQ(checkCollectionSchema(*db).refusal, SchemaRefusal::None);
    }
}
