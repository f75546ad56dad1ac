#include "exchange/AccessSource.h"
#include "exchange/DbfSource.h"
#include "exchange/ExchangeError.h"
#include "exchange/ExportRun.h"
#include "exchange/OdbcSource.h"
#include "exchange/ParadoxSource.h"
#include "exchange/XlsSource.h"

#include "ExchangeFixture.h"

#include "filter/QueryRewriter.h"

#include <gtest/gtest.h>

// pxlib's header has no C++ guard.
extern "C" {
#include <paradox.h>
}
#include <shapefil.h>

#include <cstring>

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

char* copyName(pxdoc_t* doc, const char* name) {
    auto* out = static_cast<char*>(doc->malloc(doc, std::strlen(name) + 1, "name"));
    std::strcpy(out, name);
    return out;
}

void writeParadox(const QString& path) {
    pxdoc_t* doc = PX_new();
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, 2 * sizeof(pxfield_t), "fields"));
    fields[0] = {copyName(doc, "Wort"), pxfAlpha, 20, 0};
    fields[1] = {copyName(doc, "Zahl"), pxfLong, 4, 0};
    PX_create_file(doc, fields, 2, QFile::encodeName(path).constData(), pxfFileTypNonIndexDB);
    char record[24] = {};
    PX_put_data_alpha(doc, record, 20, const_cast<char*>("Haus"));
    PX_put_data_long(doc, record + 20, 4, 7);
    PX_put_record(doc, record);
    PX_close(doc);
    PX_delete(doc);
}

} // namespace

TEST(ParadoxSource, ReadsTheTablesOfTheFolder) {
    QTemporaryDir dir;
    writeParadox(QDir(dir.path()).filePath("words.db"));
    const ParadoxSource source(dir.path());
    EXPECT_EQ(source.tableNames(TableKind::Tables), QStringList{"words.db"});
    const ForeignTable t = source.readTable("words.db");
    EXPECT_EQ(t.columns, (QStringList{"Wort", "Zahl"}));
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0][0].toString(), "Haus");
    EXPECT_EQ(t.rows[0][1].toInt(), 7);
    EXPECT_THROW(source.readTable("../words.db"), ExchangeError);
}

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
    c.db->execute(
        "INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, Unterbegriff, MetaSuche) "
        "VALUES ('Baum', 'Baum', 1, 1, 0, 'x')");
    QTemporaryDir dir;
    ExportTarget target;
    target.format = ExportFormat::Excel;
    target.path = QDir(dir.path()).filePath("out.xlsx");
    writeFile(target.path, "old");
    const auto rewrite = [](const QString& sql) {
        return filter::ApplyFilterToSQL(sql, filter::FilterContext{}, [](const QString&, const QString&) {});
    };
    EXPECT_THROW(
        runExport(*c.db, CollectionKind::Dictionary, target, [](const QString&) { return QString(); }),
        ExchangeError);
    EXPECT_EQ(readFile(target.path), "old");
    EXPECT_EQ(runExport(*c.db, CollectionKind::Dictionary, target, rewrite), 1);
    EXPECT_TRUE(readFile(target.path).startsWith("PK")) << "an xlsx package";
    EXPECT_FALSE(QFile::exists(target.path + ".partial"));
}

TEST(OdbcSource, ReadsATableThroughTheDriverManager) {
    Collection c;
    c.addAttribute("noun");
    c.addAttribute("it's \"quoted\"");
    c.db.reset();
    // A collection file is an SQLite file, so the SQLite driver reaches it without any DSN.
    std::unique_ptr<OdbcSource> source;
    try {
        source = std::make_unique<OdbcSource>("Driver=SQLite3;Database=" + c.path);
    } catch (const ExchangeError& e) {
        GTEST_SKIP() << "no SQLite ODBC driver: " << e.what();
    }
    EXPECT_TRUE(source->tableNames(TableKind::Tables).contains("WKategorie"));
    const ForeignTable t = source->readTable("WKategorie");
    EXPECT_TRUE(t.columns.contains("Kategorie"));
    const int k = static_cast<int>(t.columns.indexOf("Kategorie"));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1][k].toString(), "it's \"quoted\"");
    EXPECT_THROW(source->readTable("no\" table"), ExchangeError);
    EXPECT_THROW(OdbcSource("Driver=NoSuchDriver"), ExchangeError);
}
