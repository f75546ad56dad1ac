// Collection files kept as an earlier version of the program left them open, and leave the
// open with their indexes rebuilt to what the program records today.
#include "OpenTestFixture.h"

#include "database/open/OpenCollection.h"
#include "database/open/OpenSchemaCheck.h"
#include "database/open/OpenTexts.h"
#include "database/schema/SearchIndexes.h"

#include "jet/TextIndex.h"

#include "RawSqlite.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace lexo::database;
using lexo::jet::Database;

TEST(EarlierFiles, OpenAndAreBroughtToTodaysRecords) {
    for (const char* name : {"VorDenStempeln.lxd", "Version2013.lxd", "AndereSortierung.lxd"}) {
        SCOPED_TRACE(name);
        lexo::shell::Shared& g = freshShared();
        const QString path = TestCollections::newPath(QStringLiteral("Earlier_") + QLatin1String(name));
        ASSERT_TRUE(QFile::copy(QStringLiteral(LEXO_EARLIER_FILES "/") + QLatin1String(name), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        FakePrompts prompts; // Yes to the moved-file question and to the upgrade
        prompts.openChoice = {path, false};
        FakeFrame frame;
        CollectionOpener(g, prompts, frame.hooks()).openLocalDB();
        ASSERT_TRUE(g.gDBOpen);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
        EXPECT_FALSE(prompts.messages.contains(g.gDialogTxt[texts::Dialog::ForeignSchema]));
        Database& db = *g.gDB;
        EXPECT_EQ(db.scalar("select Version from Info").toString(), "202301");
        EXPECT_FALSE(db.collatedIndexesStale());
        EXPECT_EQ(db.textIndexLayout(), searchIndexLayoutStamp());
        for (const lexo::jet::TextIndexLayout& indexed : searchIndexedTables())
            EXPECT_TRUE(db.hasTextIndex(indexed)) << indexed.table.toStdString();
        EXPECT_TRUE(db.integrityProblems().isEmpty())
            << db.integrityProblems().join(QLatin1Char(10)).toStdString();
        // Every term is found by its index, in the order the file's sort order gives.
        for (const char* term : {"cosa", "chico", "dama", "ciudad", "charla", "cuchara", "llave", "luz"})
            EXPECT_EQ(db.scalar("PARAMETERS t Text; select count(*) from Woerterbuch where Begriff = t",
                                {{"t", QString::fromLatin1(term)}})
                          .toInt(),
                      1)
                << term;
        EXPECT_EQ(db.scalar("select count(*) from Woerterbuch where Begriff Like '*uch*'").toInt(), 1);
        g.gDB.reset();
        g.gDBOpen = false;
        auto again = Database::open(path);
        EXPECT_EQ(checkCollectionSchema(*again).refusal, SchemaRefusal::None);
        EXPECT_FALSE(again->collatedIndexesStale());
    }
}

TEST(EarlierFiles, AnOrderThatMakesTwoKeysEqualIsLoggedAndTheFileOpens) {
    lexo::shell::Shared& g = freshShared();
    const QString path = TestCollections::newPath(QStringLiteral("EarlierEqualKeys.lxd"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEXO_EARLIER_FILES "/VorDenStempeln.lxd"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Kept apart by an order that told case apart; the program's order calls them one key.
    lexo::testsupport::rawExec(path, "INSERT INTO Vokabeltraining (Begriff, Wortbedeutung) VALUES ('Haus', "
                                     "'house'), ('haus', 'house')");
    FakePrompts prompts;
    prompts.openChoice = {path, false};
    FakeFrame frame;
    CollectionOpener(g, prompts, frame.hooks()).openLocalDB();
    ASSERT_TRUE(g.gDBOpen);
    EXPECT_EQ(prompts.errors.size(), 1) << prompts.errors.join('\n').toStdString();
    EXPECT_TRUE(g.gDB->collatedIndexesStale());
}
