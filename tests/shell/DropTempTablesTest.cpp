#include "TestApp.h"

#include "shell/DropTempTables.h"

#include "jet/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexo::shell;

namespace {

TEST(DropTempTablesTest, DropsOnlyTheStagingTablesThatExist) {
    QTemporaryDir dir;
    auto db = lexo::jet::Database::create(dir.filePath(QStringLiteral("c.lxd")));
    for (const char* table : {"Woerterbuch", "woertertemp", "URLtemp1", "AttachmentTemp", "Woertertemp2"})
        db->execute(QStringLiteral("CREATE TABLE [%1] ([ID] LONG)").arg(QLatin1String(table)));
    db->createQueryDef(QStringLiteral("WoerterTemp1"), QStringLiteral("SELECT * FROM Woerterbuch;"));

    EXPECT_EQ(dropStagingTables(*db), 4);
    EXPECT_EQ(db->tableNames().size(), 2);
    EXPECT_TRUE(db->hasTable(QStringLiteral("Woerterbuch")));
    EXPECT_TRUE(db->hasTable(QStringLiteral("Woertertemp2")));
    EXPECT_FALSE(db->hasQueryDef(QStringLiteral("woertertemp1")));
    EXPECT_EQ(dropStagingTables(*db), 0);
}

} // namespace
