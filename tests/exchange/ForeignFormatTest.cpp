#include "exchange/AccessSource.h"
#include "exchange/DbfSource.h"
#include "exchange/ExchangeError.h"
#include "exchange/ExportRun.h"
#include "exchange/XlsSource.h"

#include "ExchangeFixture.h"

#include "filter/QueryRewriter.h"

#include <gtest/gtest.h>

#include <shapefil.h>

#include <QDir>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

void writeDbf(const QString& path) {
    DBFHandle h = DBFCreate(QFile::encodeName(path).constData());
    DBFAddField(h, "WORT", FTString, 40, 0);
    DBFAddField(h, "BEDEUTUNG", FTString, 40, 0);
    DBFWriteStringAttribute(h, 0, 0, "Haus");
    DBFWriteStringAttribute(h, 0, 1, "house");
    DBFWriteStringAttribute(h, 1, 0, "Baum");
    DBFWriteNULLAttribute(h, 1, 1);
    DBFClose(h);
}

} // namespace

TEST(DbfSource, ListsTheFolderTablesAndReadsRowsWithNulls) {
    QTemporaryDir dir;
    writeDbf(QDir(dir.path()).filePath("words.dbf"));
    writeFile(QDir(dir.path()).filePath("notes.txt"), "x");
    const DbfSource source(dir.path());
    EXPECT_EQ(source.tableNames(TableKind::Tables), QStringList{"words.dbf"});
    const ForeignTable t = source.readTable("words.dbf");
    EXPECT_EQ(t.columns, (QStringList{"WORT", "BEDEUTUNG"}));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0][1].toString(), "house");
    EXPECT_TRUE(t.rows[1][1].isNull());
    for (const char* name : {"../words.dbf", "notes.txt", "missing.dbf"})
        EXPECT_THROW(source.readTable(name), ExchangeError) << name;
}

TEST(ForeignSource, WorkbooksAndAccessFilesRefuseOtherFiles) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("other.bin");
    writeFile(path, QByteArray(4096, 'x'));
    EXPECT_THROW(XlsSource(path).tableNames(TableKind::Tables), ExchangeError);
    EXPECT_THROW(AccessSource(path).tableNames(TableKind::Tables), ExchangeError);
    EXPECT_THROW(AccessSource(QDir(dir.path()).filePath("missing.mdb")).readTable("t"), ExchangeError);
    EXPECT_TRUE(XlsSource(path).tableNames(TableKind::Views).isEmpty());
    EXPECT_TRUE(AccessSource(path).tableNames(TableKind::Views).isEmpty());
}

TEST(ExportRun, ExcelWorkbookReplacesTheFileOnlyWhenComplete) {
    Collection c;
    c.db->execute("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, Unterbegriff, MetaSuche) "
                  "VALUES ('Baum', 'Baum', 1, 1, 0, 'x')");
    QTemporaryDir dir;
    ExportTarget target;
    target.format = ExportFormat::Excel;
    target.path = QDir(dir.path()).filePath("out.xlsx");
    writeFile(target.path, "old");
    const auto rewrite = [](const QString& sql) {
        return filter::ApplyFilterToSQL(sql, filter::FilterContext{}, [](const QString&, const QString&) {});
    };
    EXPECT_THROW(runExport(*c.db, CollectionKind::Dictionary, target, [](const QString&) { return QString(); }),
                 ExchangeError);
    EXPECT_EQ(readFile(target.path), "old");
    EXPECT_EQ(runExport(*c.db, CollectionKind::Dictionary, target, rewrite), 1);
    EXPECT_TRUE(readFile(target.path).startsWith("PK")) << "an xlsx package";
    EXPECT_FALSE(QFile::exists(target.path + ".partial"));
}
