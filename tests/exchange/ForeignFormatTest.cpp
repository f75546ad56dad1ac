#include "exchange/export/ExportRun.h"
#include "exchange/foreign/AccessSource.h"
#include "exchange/foreign/DbfSource.h"
#include "exchange/foreign/ExchangeError.h"
#include "exchange/foreign/ForeignTextLimit.h"
#include "exchange/foreign/IsolatedSource.h"
#include "exchange/foreign/LotusSource.h"
#include "exchange/foreign/OdbcSource.h"
#include "exchange/foreign/ParadoxHeader.h"
#include "exchange/foreign/ParadoxSource.h"
#include "exchange/foreign/XlsSource.h"

#include "DbaseMemoFile.h"
#include "LotusFile.h"
#include "OdbcLibraries.h"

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

// Damage that makes pxlib loop without end, overrun its buffers or read outside the file is
// found in the header first, and the table is refused.
TEST(ParadoxSource, ADamagedHeaderIsRefusedBeforePxlibReadsIt) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("words.db");
    writeParadox(path);
    const QByteArray valid = readFile(path);
    const int headerSize = static_cast<quint8>(valid[2]) | static_cast<quint8>(valid[3]) << 8;
    const struct {
        const char* damage;
        int offset;
        char value;
    } cases[] = {
        {"encryption mark of the longer header", 94, 1},
        {"encryption mark of every header", 0x25, 1},
        {"a long field of 64 bytes", 0x78 + 3, 0x40},
        {"an alpha field longer than the record", 0x78 + 1, 30},
        {"a field of no known type", 0x78, 0x07},
        {"an index file", 0x04, 1},
        {"a version no writer made", 0x39, 0x20},
        {"no fields", 0x21, 0},
        {"more blocks than the file holds", 0x0C, 0x7F},
        {"first block past the last", 0x0E, 0x40},
        {"block size 0", 0x05, 0},
        {"a data block that links to itself", headerSize, 1},
    };
    for (const auto& k : cases) {
        QByteArray bytes = valid;
        bytes[k.offset] = k.value;
        writeFile(path, bytes);
        EXPECT_THROW(ParadoxSource(dir.path()).readTable("words.db"), ExchangeError) << k.damage;
    }
    writeFile(path, valid.left(valid.size() / 2));
    EXPECT_THROW(ParadoxSource(dir.path()).readTable("words.db"), ExchangeError) << "cut short";
}

// The header check accepts the form a Paradox writer gives each field type.
TEST(ParadoxHeader, ATableWithEveryFieldTypeAWriterMakesPasses) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("types.db");
    const struct {
        const char* name;
        char type;
        int length;
        int decimals;
    } types[] = {{"Alpha", pxfAlpha, 40, 0}, {"Datum", pxfDate, 4, 0},        {"Kurz", pxfShort, 2, 0},
                 {"Lang", pxfLong, 4, 0},    {"Geld", pxfCurrency, 8, 0},     {"Zahl", pxfNumber, 8, 0},
                 {"Ja", pxfLogical, 1, 0},   {"Notiz", pxfMemoBLOb, 20, 0},   {"Bild", pxfGraphic, 10, 0},
                 {"Zeit", pxfTime, 4, 0},    {"Stempel", pxfTimestamp, 8, 0}, {"Nummer", pxfAutoInc, 4, 0},
                 {"Dezimal", pxfBCD, 17, 2}, {"Bytes", pxfBytes, 16, 0}};
    pxdoc_t* doc = PX_new();
    const int count = static_cast<int>(std::size(types));
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, count * sizeof(pxfield_t), "fields"));
    for (int i = 0; i < count; ++i)
        fields[i] = {copyName(doc, types[i].name), types[i].type, types[i].length, types[i].decimals};
    ASSERT_GE(PX_create_file(doc, fields, count, QFile::encodeName(path).constData(), pxfFileTypNonIndexDB),
              0);
    PX_close(doc);
    PX_delete(doc);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const ParadoxHeader h = checkParadoxHeader(f, path);
    ASSERT_EQ(h.fields.size(), std::size(types));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(h.fields[i].type, static_cast<quint8>(types[i].type)) << types[i].name;
}

TEST(LotusSource, WorksheetCellsOfEachKindBecomeRowsUnderTheFirstRow) {
    testsupport::Wk1Writer sheet;
    sheet.row({"Wort", "Bedeutung", QVariant(), "Zahl"});
    sheet.row({"Bär", "bear", QVariant(), 7});
    sheet.row({"Fuß", QVariant(), QVariant(), 2.5});
    sheet.row({"Haus", "house", "x", -3});
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("words.wk1");
    writeFile(path, sheet.bytes());
    const LotusSource source(path);
    const QStringList sheets = source.tableNames(TableKind::Tables);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(source.tableNames(TableKind::Views).isEmpty());
    const ForeignTable t = source.readTable(sheets.front());
    EXPECT_EQ(t.columns, (QStringList{"Wort", "Bedeutung", "F3", "Zahl"}));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0], (QVariantList{"Bär", "bear", QVariant(), 7.0}));
    EXPECT_EQ(t.rows[1][0].toString(), "Fuß");
    EXPECT_TRUE(t.rows[1][1].isNull());
    EXPECT_DOUBLE_EQ(t.rows[1][3].toDouble(), 2.5);
    EXPECT_EQ(t.rows[2][2].toString(), "x");
    EXPECT_DOUBLE_EQ(t.rows[2][3].toDouble(), -3);

    EXPECT_THROW(source.readTable("no such sheet"), ExchangeError);
    writeFile(path, QByteArray(600, 'x'));
    EXPECT_THROW(source.tableNames(TableKind::Tables), ExchangeError);
}

// Date cells of every date format come as ISO dates, as dBASE and Excel dates come.
TEST(LotusSource, DateCellsOfEachDateFormatComeAsIsoDates) {
    for (const char format : {'\x72', '\x73', '\x74', '\x79', '\x7A'}) {
        SCOPED_TRACE(static_cast<int>(format));
        testsupport::Wk1Writer sheet;
        sheet.setDateFormat(format);
        sheet.row({"Wort", "Datum"});
        sheet.row({"Haus", QDate(2024, 3, 5)});
        sheet.row({"Baum", QDate(1999, 12, 31)});
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("dates.wk1");
        writeFile(path, sheet.bytes());
        const ForeignTable t = LotusSource(path).readTable("Sheet1");
        ASSERT_EQ(t.rows.size(), 2u);
        EXPECT_EQ(t.rows[0][1], QVariant("2024-03-05"));
        EXPECT_EQ(t.rows[1][1], QVariant("1999-12-31"));
    }
}

// A DOS release's file names no character set: it is read in the one given, in this process and
// in the reader's; a later release's file names its own.
TEST(LotusSource, TextOfAWk1FileIsReadInTheCharacterSetGiven) {
    testsupport::Wk1Writer sheet;
    sheet.setAnsiLabels();
    sheet.row({"Wort"});
    sheet.row({"Bär Fuß"});
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("ansi.wk1");
    writeFile(path, sheet.bytes());
    EXPECT_FALSE(LotusSource(path).namesCharacterSet());
    EXPECT_NE(LotusSource(path).readTable("Sheet1").rows.at(0).at(0).toString(), "Bär Fuß");
    EXPECT_EQ(LotusSource(path, "CP1252").readTable("Sheet1").rows.at(0).at(0).toString(), "Bär Fuß");
    IsolatedSource child(IsolatedFormat::Lotus, path);
    EXPECT_FALSE(child.namesCharacterSet());
    child.readIn("CP1252");
    EXPECT_EQ(child.readTable("Sheet1").rows.at(0).at(0).toString(), "Bär Fuß");

    testsupport::Wk3Writer later(0x1002);
    later.row({"Wort", "Zahl"});
    later.row({"Öl", 3.0});
    const QString laterPath = QDir(dir.path()).filePath("later.wk4");
    writeFile(laterPath, later.bytes());
    EXPECT_TRUE(IsolatedSource(IsolatedFormat::Lotus, laterPath).namesCharacterSet());
}

// Releases 3 and 4 address each cell by row, sheet and column and keep numbers as extended reals.
TEST(LotusSource, ReleaseThreeAndFourWorksheetsReadAsTheFirstOnes) {
    for (const auto& [version, file] : {std::pair{0x1000, "words.wk3"}, {0x1002, "words.wk4"}}) {
        SCOPED_TRACE(file);
        testsupport::Wk3Writer sheet(version);
        sheet.row({"Wort", "Zahl"});
        sheet.row({"Bär", 12.5});
        sheet.row({"Öl", -3.0});
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(file);
        writeFile(path, sheet.bytes());
        const LotusSource source(path);
        const QStringList sheets = source.tableNames(TableKind::Tables);
        ASSERT_EQ(sheets.size(), 1);
        const ForeignTable t = source.readTable(sheets.front());
        EXPECT_EQ(t.columns, (QStringList{"Wort", "Zahl"}));
        ASSERT_EQ(t.rows.size(), 2u);
        EXPECT_EQ(t.rows[0][0].toString(), "Bär");
        EXPECT_DOUBLE_EQ(t.rows[0][1].toDouble(), 12.5);
        EXPECT_EQ(t.rows[1][0].toString(), "Öl");
        EXPECT_DOUBLE_EQ(t.rows[1][1].toDouble(), -3);
    }
}

// The reader in its own process gives what the reader in this one gives; a damaged file, a
// reader that crashes and one that never ends each end in ExchangeError.
TEST(IsolatedSource, TheChildReadsTheRowsAndItsFailuresEndInAnError) {
    testsupport::Wk1Writer sheet;
    sheet.row({"Wort", "Zahl"});
    sheet.row({"Bär", 3});
    sheet.row({"Öl", QVariant()});
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("words.wk1");
    writeFile(path, sheet.bytes());
    const IsolatedSource child(IsolatedFormat::Lotus, path);
    const QStringList sheets = child.tableNames(TableKind::Tables);
    EXPECT_EQ(sheets, LotusSource(path).tableNames(TableKind::Tables));
    const ForeignTable t = child.readTable(sheets.value(0));
    const ForeignTable here = LotusSource(path).readTable(sheets.value(0));
    EXPECT_EQ(t.columns, here.columns);
    EXPECT_EQ(t.rows, here.rows);
    EXPECT_THROW(child.readTable("no such sheet"), ExchangeError);

    const QString workbook = QDir(dir.path()).filePath("damaged.xls");
    QByteArray bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    bytes += QByteArray(4096, '\x7F');
    writeFile(workbook, bytes);
    EXPECT_THROW(IsolatedSource(IsolatedFormat::Excel97, workbook).tableNames(TableKind::Tables),
                 ExchangeError);

    // Readers that stand for a library reading past its buffers or looping without end.
    const struct {
        const char* name;
        const char* script;
    } readers[] = {{"crashes", "#!/bin/sh\nkill -SEGV $$\n"},
                   {"never ends", "#!/bin/sh\nexec sleep 60\n"},
                   {"answers nonsense", "#!/bin/sh\necho nonsense\n"}};
    for (const auto& r : readers) {
        const QString program = QDir(dir.path()).filePath(r.name);
        writeFile(program, r.script);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const IsolatedSource source(IsolatedFormat::Lotus, path, program, std::chrono::milliseconds(500));
        EXPECT_THROW(source.readTable("Sheet1"), ExchangeError) << r.name;
    }
    // The reader's refusal of a table with too much text reaches the program as that refusal.
    const QString refusing = QDir(dir.path()).filePath("refuses");
    writeFile(refusing, "#!/bin/sh\nexit 3\n");
    QFile::setPermissions(refusing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_THROW(IsolatedSource(IsolatedFormat::Lotus, path, refusing).readTable("Sheet1"),
                 ForeignTableTooLarge);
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

// Records that all point at one memo share its text; once the rows would hold more text than a
// table may, the table is refused before the rest is read.
TEST(DbfSource, RowsOnOneMemoShareItsTextAndTooMuchTextIsRefused) {
    QTemporaryDir dir;
    const auto write = [&dir](int records, qsizetype memoSize) {
        testsupport::DbaseMemoWriter table;
        const int block = table.memo(QByteArray(memoSize, 'm'));
        for (int r = 0; r < records; ++r)
            table.record("Wort" + QByteArray::number(r), block);
        writeFile(QDir(dir.path()).filePath("memos.dbf"), table.table());
        writeFile(QDir(dir.path()).filePath("memos.dbt"), table.memoFile());
    };
    write(200, 100'000);
    const ForeignTable t = DbfSource(dir.path()).readTable("memos.dbf");
    ASSERT_EQ(t.rows.size(), 200u);
    EXPECT_EQ(t.rows[0][1].toString(), QString(100'000, 'm'));
    EXPECT_EQ(t.rows[199][0].toString(), "Wort199");
    EXPECT_EQ(t.rows[0][1].toString().constData(), t.rows[199][1].toString().constData()) << "one text";

    // 2,000 rows of 200,000 characters: 800 MB as the rows would hold them.
    write(2000, 200'000);
    EXPECT_THROW(DbfSource(dir.path()).readTable("memos.dbf"), ForeignTableTooLarge);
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

// The export's rows: a term outside code page 1252, a remark longer than a Paradox field.
struct ExportedCollection {
    Collection c;
    ExportedCollection() {
        c.db->execute(
            "INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, Unterbegriff, MetaSuche, "
            "Bemerkung) VALUES ('Grüße', 'Grüße', 1, 1, 0, 'x', 'kurz')");
        c.db->execute(
            "PARAMETERS pNote Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, "
            "Unterbegriff, MetaSuche, Bemerkung) VALUES ('Жук', 'Жук', 1, 1, 0, 'x', pNote)",
            {{"pNote", QString(300, 'n')}});
    }
    static QString rewrite(const QString& sql) {
        return filter::ApplyFilterToSQL(sql, filter::FilterContext{}, [](const QString&, const QString&) {});
    }
};

TEST(ExportRun, ParadoxTableReadsBackThroughTheParadoxReader) {
    ExportedCollection e;
    QTemporaryDir dir;
    ExportTarget target;
    target.format = ExportFormat::Paradox;
    target.path = QDir(dir.path()).filePath("woerter.db");
    // Three characters outside the page, and 45 cut from the long remark.
    EXPECT_EQ(unwritableCharacters(*e.c.db, CollectionKind::Dictionary, target, e.rewrite), 3 + 45);
    EXPECT_EQ(runExport(*e.c.db, CollectionKind::Dictionary, target, e.rewrite), 2);
    EXPECT_FALSE(QFile::exists(target.path)) << "the chosen name only picks the folder";
    const ForeignTable t = ParadoxSource(dir.path()).readTable("LexomantExportFile.db");
    EXPECT_EQ(t.columns, exportColumns(CollectionKind::Dictionary));
    ASSERT_EQ(t.rows.size(), 2u);
    const int note = static_cast<int>(t.columns.indexOf("NOTE"));
    EXPECT_EQ(t.rows[0][0].toString(), "Grüße");
    EXPECT_EQ(t.rows[0][note].toString(), "kurz");
    EXPECT_EQ(t.rows[1][note].toString(), QString(255, 'n'));
    EXPECT_TRUE(t.rows[0][1].isNull());
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("schema.ini")));

    // A table of that name is replaced only when the user chose it in the dialog.
    EXPECT_THROW(runExport(*e.c.db, CollectionKind::Dictionary, target, e.rewrite), ExchangeError);
    target.path = QDir(dir.path()).filePath("LexomantExportFile.db");
    EXPECT_EQ(runExport(*e.c.db, CollectionKind::Dictionary, target, e.rewrite), 2);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.partial"}, QDir::Files), QStringList{});
}

// A data source of its own: the SQLite ODBC driver (as its package registers it) on a new file,
// named in a user odbc.ini that the driver manager finds through ODBCINI.
struct TemporaryDataSource {
    QTemporaryDir dir;
    QString database = QDir(dir.path()).filePath("target.sqlite");
    TemporaryDataSource() {
        testsupport::keepOdbcLibrariesLoaded();
        writeFile(QDir(dir.path()).filePath("odbc.ini"),
                  "[LexoExport]\nDriver=SQLite3\nDatabase=" + QFile::encodeName(database) + "\n");
        qputenv("ODBCINI", QFile::encodeName(QDir(dir.path()).filePath("odbc.ini")));
    }
    ~TemporaryDataSource() { qunsetenv("ODBCINI"); }
};

TEST(ExportRun, OdbcTableReadsBackFromTheNamedDataSource) {
    ExportedCollection e;
    TemporaryDataSource source;
    ASSERT_TRUE(odbcDataSourceNames().contains("LexoExport"))
        << odbcDataSourceNames().join(",").toStdString();
    ExportTarget target;
    target.format = ExportFormat::Odbc;
    target.dataSource = "LexoExport";
    EXPECT_EQ(unwritableCharacters(*e.c.db, CollectionKind::Dictionary, target, e.rewrite), 0);
    EXPECT_EQ(runExport(*e.c.db, CollectionKind::Dictionary, target, e.rewrite), 2);
    const ForeignTable t = OdbcSource("DSN=LexoExport").readTable("LexomantExportFile");
    EXPECT_EQ(t.columns, exportColumns(CollectionKind::Dictionary));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1][0].toString(), "Жук");
    EXPECT_EQ(t.rows[1][t.columns.indexOf("NOTE")].toString(), QString(300, 'n'));
    EXPECT_TRUE(t.rows[1][1].isNull());
    EXPECT_FALSE(QFile::exists(QDir(source.dir.path()).filePath("schema.ini")));

    // The table exists now: a second export fails and leaves it as it was.
    EXPECT_THROW(runExport(*e.c.db, CollectionKind::Dictionary, target, e.rewrite), ExchangeError);
    EXPECT_EQ(OdbcSource("DSN=LexoExport").readTable("LexomantExportFile").rows.size(), 2u);
    // A name the driver manager does not know, or one that would add keywords of its own.
    for (const char* name : {"NoSuchSource", "LexoExport;Database=/tmp/x", "{LexoExport}"}) {
        target.dataSource = name;
        EXPECT_THROW(runExport(*e.c.db, CollectionKind::Dictionary, target, e.rewrite), ExchangeError)
            << name;
    }
}

TEST(OdbcSource, ReadsATableThroughTheDriverManager) {
    testsupport::keepOdbcLibrariesLoaded();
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
