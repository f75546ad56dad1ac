#include "TestCollection.h"

#include "database/schema/CollectionFileError.h"
#include "database/schema/CreateTables.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/SavedQueries.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using lexo::database::CollectionFileError;
using lexo::database::CreationStep;
using lexo::jet::Database;
using lexo::jet::RecordsetType;

TEST(NewLocalDB, WritesTheInfoRowWithThePathAsPassed) {
    const QString path = TestCollections::newPath("MixedCase.Lxd");
    auto db = lexo::database::NewLocalDB(path);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(db->path(), path);
    lexo::jet::Recordset info = db->openRecordset("Info", RecordsetType::Snapshot);
    ASSERT_FALSE(info.eof());
    EXPECT_EQ(info.value("Version").toString(), "202301");
    EXPECT_EQ(info.value("DBPath").toString(), path);
    info.moveNext();
    EXPECT_TRUE(info.eof());
}

TEST(NewLocalDB, RecordsTheGeneralSortOrderInTheFile) {
    const QString path = TestCollections::newPath("Order.lxd");
    lexo::database::NewLocalDB(path).reset();
    auto reopened = Database::open(path);
    EXPECT_EQ(reopened->sortOrderLocale(), QString(lexo::database::kGeneralSortOrder));
}

TEST(NewLocalDB, RefusesAnExistingFileAndLeavesItAsItWas) {
    const QString path = TestCollections::newPath("Taken.lxd");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a collection");
    }
    try {
        lexo::database::NewLocalDB(path);
        ADD_FAILURE() << "an existing file was overwritten";
    } catch (const CollectionFileError& e) {
        EXPECT_EQ(e.step(), CreationStep::CreateFile);
        EXPECT_EQ(e.path(), path);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not a collection"));
}

TEST(CreateQueries, LeavesNothingHalfDoneWhenANameIsTaken) {
    const QString path = TestCollections::newPath("Taken.lxd");
    {
        auto db = Database::create(path);
        lexo::database::CreateTables(*db);
        db->createQueryDef("exportview1", "select * from woerterbuch;");
        EXPECT_THROW(lexo::database::CreateQueries(*db), lexo::jet::JetError);
        EXPECT_EQ(db->queryDefNames(), QStringList{"exportview1"});
    }
    auto reopened = Database::open(path);
    EXPECT_EQ(reopened->queryDefNames(), QStringList{"exportview1"});
    // After the old queries are gone, the catalogue goes in whole.
    reopened->deleteQueryDef("ExportView1");
    lexo::database::CreateQueries(*reopened);
    EXPECT_EQ(reopened->queryDefNames().size(), lexo::database::kSavedQueryCount);
}
