#include "exchange/export/ExportRun.h"
#include "exchange/foreign/DelimitedTextSource.h"
#include "exchange/foreign/ExchangeError.h"
#include "exchange/foreign/ParadoxSource.h"

#include "ExchangeFixture.h"
#include "FileSizeLimit.h"

#include "filter/QueryRewriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

qint64 addEntry(jet::Database& db, const QString& term, const QString& meaning) {
    db.execute("PARAMETERS pTerm Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, "
               "Unterbegriff, "
               "DatabaseName, MetaSuche) VALUES (pTerm, pTerm, 1, 1, 0, 'x', pTerm)",
               {{"pTerm", term}});
    const qint64 id = db.lastInsertId();
    db.execute("PARAMETERS pId Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId",
               {{"pId", id}});
    db.execute("PARAMETERS pId Long, pText Text; INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) "
               "VALUES (pId, pText)",
               {{"pId", id}, {"pText", meaning}});
    return id;
}

// The filter's rewriting without any filter: the text as the program would pass it on.
QString rewrite(const QString& sql) {
    return filter::ApplyFilterToSQL(sql, filter::FilterContext{}, [](const QString&, const QString& m) {
        ADD_FAILURE() << m.toStdString();
    });
}

struct Target {
    QTemporaryDir dir;
    ExportTarget target;
    explicit Target(const char* name, const char* sep = ";", CharacterSet set = CharacterSet::Utf8) {
        target.path = QDir(dir.path()).filePath(name);
        target.layout.separator = sep;
        target.layout.characterSet = set;
    }
};

} // namespace

TEST(ExportRun, DictionaryRowsGoOutWithTheirColumnsAndSchema) {
    Collection c;
    addEntry(*c.db, "Baum", "tree");
    addEntry(*c.db, QString::fromUtf8("Äpfel \"rot\""), "apples");
    Target t("out.txt");
    EXPECT_EQ(runExport(*c.db, CollectionKind::Dictionary, t.target, rewrite), 2);

    const QStringList lines = QString::fromUtf8(readFile(t.target.path)).split("\r\n");
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("\"OBJECT\";\"PRONUNCIATION\";\"NOTE\";"));
    EXPECT_TRUE(lines[0].endsWith(
        "\"CATEGORIE_MEANINGVALUE\";\"FIELD_MEANING\";\"FIELD_MEANINGABR\";\"CROSSLINKS\""));
    EXPECT_EQ(lines[0].count(';'), 16);
    EXPECT_EQ(lines[1], QString::fromUtf8("\"Äpfel \"\"rot\"\"\";;;;;;;;\"apples\";;;;;;;;"));
    EXPECT_TRUE(lines[2].startsWith("\"Baum\";"));

    const auto schema = readSchemaIni(t.dir.path(), "out.txt");
    ASSERT_TRUE(schema);
    EXPECT_TRUE(schema->colNameHeader);
    EXPECT_EQ(schema->characterSet, CharacterSet::Utf8);
}

TEST(ExportRun, LinkCollectionAndTabSeparatedUnicode) {
    Collection c;
    c.db->execute(
        "INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet, Unterbegriff, MetaSuche) "
        "VALUES ('Site', 'Site', 1, 1, 0, 'x')");
    const qint64 id = c.db->lastInsertId();
    c.db->execute(
        "PARAMETERS pId Long; INSERT INTO URL (ID_Woerterbuch, URL, URLName) VALUES (pId, 'http://a', 'A')",
        {{"pId", id}});
    Target t("links.csv", " ", CharacterSet::Unicode);
    EXPECT_EQ(runExport(*c.db, CollectionKind::LinkCollection, t.target, rewrite), 1);
    const QByteArray bytes = readFile(t.target.path);
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    const QStringList lines = decodeText(bytes, CharacterSet::Unicode).split("\r\n");
    EXPECT_EQ(lines[0].split('\t').size(), 11);
    EXPECT_EQ(lines[1], "\"Site\"\t\t\t\t\t\t\t\"A\"\t\"http://a\"\t\t");
    EXPECT_EQ(readSchemaIni(t.dir.path(), "links.csv")->separator, "\t");
}

TEST(ExportRun, AFailedRunLeavesAnExistingFileAlone) {
    Collection c;
    addEntry(*c.db, "Baum", "tree");
    Target t("keep.txt");
    writeFile(t.target.path, "old");
    EXPECT_THROW(
        runExport(*c.db, CollectionKind::Dictionary, t.target, [](const QString&) { return QString(); }),
        ExchangeError);
    t.target.format = ExportFormat::Access;
    EXPECT_THROW(runExport(*c.db, CollectionKind::Dictionary, t.target, rewrite), ExchangeError);
    EXPECT_EQ(readFile(t.target.path), "old");
}

TEST(ExportRun, CharactersTheSetLacksAreCountedBeforeWriting) {
    Collection c;
    addEntry(*c.db, QString::fromUtf8("Äpfel"), QString::fromUtf8("яблоко")); // 6 Cyrillic letters
    addEntry(*c.db, QString::fromUtf8("単語"), "word");                       // 2 more
    const struct {
        CharacterSet set;
        ExportFormat format;
        qint64 missing;
    } cases[] = {
        {CharacterSet::Ansi, ExportFormat::Text, 8}, // Ä is in the page
        {CharacterSet::Oem, ExportFormat::Csv, 8},      {CharacterSet::Utf8, ExportFormat::Text, 0},
        {CharacterSet::Unicode, ExportFormat::Text, 0}, {CharacterSet::Ansi, ExportFormat::Excel, 0},
    };
    for (const auto& k : cases) {
        Target t("out.txt", ";", k.set);
        t.target.format = k.format;
        EXPECT_EQ(unwritableCharacters(*c.db, CollectionKind::Dictionary, t.target, rewrite), k.missing)
            << static_cast<int>(k.set);
        EXPECT_FALSE(QFile::exists(t.target.path));
    }
}

TEST(ExportRun, AFileNameOutsideTheAnsiPageImportsAgain) {
    Collection c;
    addEntry(*c.db, QString::fromUtf8("Straße"), "street");
    for (const char* name : {"単語.txt", "Wörter.txt"}) {
        Target t(name, ";", CharacterSet::Ansi);
        ASSERT_EQ(runExport(*c.db, CollectionKind::Dictionary, t.target, rewrite), 1);
        const QString fileName = QString::fromUtf8(name);
        const auto layout = readSchemaIni(t.dir.path(), fileName);
        ASSERT_TRUE(layout) << name;
        EXPECT_EQ(layout->fileName, fileName);
        EXPECT_EQ(layout->separator, ";");
        const ForeignTable back = DelimitedTextSource(t.dir.path(), fileName).readTable(fileName);
        ASSERT_EQ(back.rows.size(), 1u);
        EXPECT_EQ(back.rows[0][0].toString(), QString::fromUtf8("Straße"));
        EXPECT_EQ(back.columns.value(8), "MEANING");
    }
    // A name the page holds keeps schema.ini in the page, without a mark.
    Target plain("Wörter.txt", ";", CharacterSet::Ansi);
    runExport(*c.db, CollectionKind::Dictionary, plain.target, rewrite);
    EXPECT_TRUE(readFile(QDir(plain.dir.path()).filePath("schema.ini")).startsWith("[W\xF6rter.txt]"));
}

// A further collection holding the same entries under the same ids: the export writes each
// entry of each file once, unfiltered and through a filter's list of each file.
TEST(ExportRun, OverAFurtherCollectionOfTheSameIdsEachEntryGoesOutOnce) {
    Collection c;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("further.lxd");
    const auto fill = [](jet::Database& db, const char* own) {
        for (const char* term : {"Apfel", "Birne", "Citrus"}) {
            const qint64 id = addEntry(db, QString::fromLatin1(term), QStringLiteral("b meaning"));
            db.execute("PARAMETERS pId Long, pText Text; INSERT INTO Wortbedeutung (ID_Woerterbuch, "
                       "Wortbedeutung) VALUES (pId, pText)",
                       {{"pId", id}, {"pText", QString::fromLatin1(own)}});
        }
        db.execute("INSERT INTO FilterSelektion1 (ID_Woerterbuch) SELECT ID_Woerterbuch FROM Woerterbuch");
    };
    fill(*c.db, "d open");
    {
        auto further = testsupport::newCollection(path);
        fill(*further, "d further");
        further->execute("UPDATE Woerterbuch SET DatabaseName = 'further.lxd'");
    }
    for (const bool filtered : {false, true}) {
        SCOPED_TRACE(filtered);
        filter::FilterContext context;
        context.caller = filter::CallerWindow::Woerter;
        context.furtherCollections = {path};
        if (filtered)
            context.filter.setChecked(filter::FilterCheck::Remark, true);
        Target t("out.txt");
        const ExportQueryRewrite over = [context](const QString& sql) {
            return filter::rewriteQuery(sql, context).statement;
        };
        EXPECT_EQ(runExport(*c.db, CollectionKind::Dictionary, t.target, over), 12);
        const QString text = QString::fromUtf8(readFile(t.target.path));
        EXPECT_EQ(text.count("\"d open\""), 3);
        EXPECT_EQ(text.count("\"d further\""), 3);
        EXPECT_EQ(text.count("\"b meaning\""), 6);
    }
}

namespace {

// Entries whose remarks do not compress, so every format's file outgrows a small limit.
void addLongEntries(jet::Database& db, int count) {
    quint32 seed = 7;
    for (int i = 0; i < count; ++i) {
        const qint64 id = addEntry(db, QStringLiteral("Wort%1").arg(i, 3, 10, QLatin1Char('0')), "meaning");
        QString note;
        for (int k = 0; k < 5000; ++k) {
            seed = seed * 1103515245u + 12345u;
            note += QChar(u'a' + (seed >> 16) % 26);
        }
        db.execute("PARAMETERS pId Long, pNote Text; UPDATE Woerterbuch SET Bemerkung = pNote "
                   "WHERE ID_Woerterbuch = pId",
                   {{"pId", id}, {"pNote", note}});
    }
}

} // namespace

// A table of many blocks reads back through pxlib with every row in its order.
TEST(ExportRun, AParadoxTableOfManyBlocksReadsBackInOrder) {
    Collection c;
    addLongEntries(*c.db, 50);
    Target t("woerter.db");
    t.target.format = ExportFormat::Paradox;
    EXPECT_EQ(runExport(*c.db, CollectionKind::Dictionary, t.target, rewrite), 50);
    const ForeignTable table = ParadoxSource(t.dir.path()).readTable("LexomantExportFile.db");
    ASSERT_EQ(table.rows.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(table.rows[i][0].toString(), QStringLiteral("Wort%1").arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(table.rows[i][2].toString().size(), kParadoxTextLength);
        EXPECT_EQ(table.rows[i][8].toString(), "meaning");
    }
}

// A write that fails part way (here at a file size limit, as on a full disk) ends the export in
// its error, and the older file of that name stays as it was, with no partial file beside it.
TEST(ExportRun, AFullDiskEndsTheExportAndKeepsTheOlderFile) {
    Collection c;
    addLongEntries(*c.db, 40);
    for (const auto& [format, name] :
         {std::pair{ExportFormat::Paradox, "LexomantExportFile.db"}, {ExportFormat::Excel, "woerter.xlsx"}}) {
        SCOPED_TRACE(name);
        Target t(name);
        t.target.format = format;
        writeFile(t.target.path, "the older export");
        {
            const testsupport::FileSizeLimit full(64 * 1024);
            EXPECT_THROW(runExport(*c.db, CollectionKind::Dictionary, t.target, rewrite), ExchangeError);
        }
        EXPECT_EQ(readFile(t.target.path), "the older export");
        EXPECT_EQ(QDir(t.dir.path()).entryList({"*.partial"}, QDir::Files), QStringList{});
        // With room the same export replaces it.
        EXPECT_EQ(runExport(*c.db, CollectionKind::Dictionary, t.target, rewrite), 40);
        EXPECT_NE(readFile(t.target.path), "the older export");
    }
}

// A workbook or table export cut short leaves "<name>.partial"; the next export into that
// folder removes those, and only those.
TEST(ExportRun, AnExportRemovesWhatCutShortExportsLeftInItsFolder) {
    Collection c;
    addEntry(*c.db, "Baum", "tree");
    Target t("woerter.xlsx");
    t.target.format = ExportFormat::Excel;
    const QStringList leftovers{"alt.xlsx.partial", "LexomantExportFile.db.partial", "ALT.XLSX.PARTIAL"};
    const QStringList kept{"Bericht.odt.partial", "Notiz.partial", "eigen.xlsx"};
    for (const QString& name : leftovers + kept) {
        QFile f(t.dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    EXPECT_EQ(runExport(*c.db, CollectionKind::Dictionary, t.target, rewrite), 1);
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(t.dir.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(t.dir.filePath(name))) << name.toStdString();
}
