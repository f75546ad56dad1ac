// Files as other programs write them (tests/exchange/data, made by make-files.py there), read
// and imported, and compared with what an independent reader found in them (expected.json).
#include "exchange/foreign/DbfCodePage.h"
#include "exchange/foreign/DbfMemo.h"
#include "exchange/foreign/DbfSource.h"
#include "exchange/foreign/DelimitedTextSource.h"
#include "exchange/foreign/TextCodec.h"
#include "exchange/import/ImportRun.h"

#include "ExchangeFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

const QString kData = QStringLiteral(LEXO_EXCHANGE_DATA);

QJsonObject expected(const QString& file) {
    static const QJsonObject all = QJsonDocument::fromJson(readFile(kData + "/expected.json")).object();
    return all.value(file).toObject();
}

// dBASE keeps no difference between an empty text and none: both compare equal to "".
QString shown(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

void expectSameContent(const ForeignTable& t, const QJsonObject& want) {
    QStringList columns;
    for (const auto& c : want.value("columns").toArray())
        columns << c.toString();
    EXPECT_EQ(t.columns, columns);
    const QJsonArray rows = want.value("rows").toArray();
    ASSERT_EQ(t.rows.size(), static_cast<std::size_t>(rows.size()));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QJsonArray values = rows.at(r).toArray();
        ASSERT_EQ(t.rows[r].size(), values.size()) << "row " << r;
        for (qsizetype c = 0; c < values.size(); ++c)
            EXPECT_EQ(shown(t.rows[r][c]), values.at(c).toString()) << "row " << r << " column " << c;
    }
}

// A folder of its own with copies of the named data files.
struct Copies {
    QTemporaryDir dir;
    explicit Copies(const QStringList& files) {
        for (const QString& f : files)
            QFile::copy(kData + "/" + f, QDir(dir.path()).filePath(QFileInfo(f).fileName()));
    }
    QString path() const { return dir.path(); }
};

ImportRunSettings termAndMeaning(const Collection& c, int remark = -1) {
    ImportRunSettings s;
    s.columns.term = 0;
    s.columns.second = 1;
    s.columns.remark = remark;
    s.dbPath = c.path;
    s.now = QDateTime(QDate(2026, 12, 27), QTime(10, 0));
    return s;
}

} // namespace

TEST(ForeignFiles, DbaseTablesReadAsAnIndependentReaderReadsThem) {
    // Memo texts from the .dbt and the .fpt (one longer than a block, one with a line break),
    // texts in code pages 437 and 850, a file cut short in its fourth record, and a Visual FoxPro
    // table with its binary fields and hidden null flags.
    for (const char* file :
         {"dbase3memo.dbf", "foxmemo.dbf", "page437.dbf", "page850.dbf", "truncated.dbf", "vfp.dbf"}) {
        SCOPED_TRACE(file);
        const ForeignTable t = DbfSource(kData).readTable(file);
        expectSameContent(t, expected(file));
        const qint64 promised = expected(file).value("records_in_header").toInteger(t.rows.size());
        EXPECT_EQ(t.unreadRows, promised - static_cast<qint64>(t.rows.size()));
        EXPECT_TRUE(t.withheldColumns.isEmpty());
    }
}

TEST(ForeignFiles, AMemoColumnWithoutItsFileIsWithheldAndNamed) {
    for (const auto& [table, file, column] : {std::tuple{"dbase3memo.dbf", "dbase3memo.dbt", "AUTOR"},
                                              {"foxmemo.dbf", "foxmemo.fpt", "NOTIZ"},
                                              {"vfp.dbf", "vfp.fpt", "NOTIZ"}}) {
        Copies copy({table});
        const ForeignTable t = DbfSource(copy.path()).readTable(table);
        EXPECT_EQ(t.withheldColumns, QStringList{column});
        EXPECT_EQ(t.missingFile, file);
        const qsizetype at = t.columns.indexOf(column);
        ASSERT_GE(at, 0);
        for (const QVariantList& row : t.rows) {
            EXPECT_TRUE(row[at].isNull());
            EXPECT_FALSE(row[0].isNull());
        }
    }
}

// A Visual FoxPro table laid out by hand: a varchar field whose length bit says its length is
// in its last byte, nullable fields whose null bits come after the varchar's own, and the hidden
// _NullFlags field, which is no column.
TEST(ForeignFiles, VisualFoxProVarcharAndNullBitsFollowTheFieldOrder) {
    struct Field {
        const char* name;
        char type;
        int size;
        quint8 flags;
    };
    const Field fields[] = {{"WORT", 'V', 10, 0x02}, {"ZAHL", 'I', 4, 0x02}, {"_NullFlags", '0', 1, 0x05}};
    const int headerLength = 32 + 3 * 32 + 1 + 263;
    const int recordLength = 1 + 10 + 4 + 1;
    QByteArray bytes(headerLength, '\0');
    bytes[0] = 0x30;
    bytes[4] = 3; // records
    bytes[8] = static_cast<char>(headerLength & 0xFF);
    bytes[9] = static_cast<char>(headerLength >> 8);
    bytes[10] = recordLength;
    bytes[29] = 3; // code page 1252
    int offset = 1;
    for (int i = 0; i < 3; ++i) {
        QByteArray d(32, '\0');
        d.replace(0, static_cast<qsizetype>(qstrlen(fields[i].name)), fields[i].name);
        d[11] = fields[i].type;
        d[12] = static_cast<char>(offset);
        d[16] = static_cast<char>(fields[i].size);
        d[18] = static_cast<char>(fields[i].flags);
        bytes.replace(32 + i * 32, 32, d);
        offset += fields[i].size;
    }
    bytes[32 + 3 * 32] = 0x0D;
    // Bits: 0 the varchar's length, 1 its null, 2 the integer's null.
    const auto record = [](const QByteArray& text, qint32 number, quint8 flags) {
        QByteArray r(" ");
        r += text.leftJustified(10, '\0', true);
        r += QByteArray(reinterpret_cast<const char*>(&number), 4);
        r += static_cast<char>(flags);
        return r;
    };
    QByteArray shortText("Haus");
    shortText = shortText.leftJustified(9, ' ') + char(4);
    bytes += record(shortText, 7, 0x01);
    bytes += record("Gartenhaus", 0, 0x04);
    bytes += record("", 9, 0x02);
    bytes += '\x1A';
    QTemporaryDir dir;
    writeFile(QDir(dir.path()).filePath("v.dbf"), bytes);
    const ForeignTable t = DbfSource(dir.path()).readTable("v.dbf");
    EXPECT_EQ(t.columns, (QStringList{"WORT", "ZAHL"}));
    ASSERT_EQ(t.rows.size(), 3U);
    EXPECT_EQ(t.rows[0], (QVariantList{"Haus", qlonglong(7)}));
    EXPECT_EQ(t.rows[1][0].toString(), "Gartenhaus");
    EXPECT_TRUE(t.rows[1][1].isNull());
    EXPECT_TRUE(t.rows[2][0].isNull());
    EXPECT_EQ(t.rows[2][1].toLongLong(), 9);
}

TEST(ForeignFiles, ATableWithoutACodePageMarkIsReadInTheChosenFallback) {
    Copies copy({"page850.dbf"});
    const QString path = QDir(copy.path()).filePath("page850.dbf");
    QByteArray bytes = readFile(path);
    bytes[29] = 0; // no language driver
    writeFile(path, bytes);
    const DbfSource ansi(copy.path());
    EXPECT_FALSE(ansi.namedCodePage("page850.dbf"));
    EXPECT_EQ(DbfSource(copy.path(), "ibm-850").readTable("page850.dbf").rows[0][0].toString(), "Äpfel");
    // A .cpg file beside the table names its page too.
    writeFile(QDir(copy.path()).filePath("page850.cpg"), "850\n");
    EXPECT_EQ(ansi.readTable("page850.dbf").rows[1][0].toString(), "Straße");
}

TEST(ForeignFiles, CodePageMarksNameTheirConverters) {
    // The letter that each page writes with its own byte.
    const struct {
        const char* mark;
        const char* converter;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"LDID/1", "ibm-437", "\x8e\xe1", "Äß"},   {"LDID/2", "ibm-850", "\x8e\xe1", "Äß"},
        {"LDID/100", "ibm-852", "\xac", "Č"},      {"LDID/101", "ibm-866", "\x80", "А"},
        {"LDID/200", "windows-1250", "\x8a", "Š"}, {"LDID/201", "windows-1251", "\xc0", "А"},
        {"LDID/3", "windows-1252", "\xc4", "Ä"},   {"LDID/203", "windows-1253", "\xc1", "Α"},
        {"LDID/202", "windows-1254", "\xde", "Ş"}, {"1251", "windows-1251", "\xc0", "А"},
        {"CP1252", "windows-1252", "\x80", "€"},   {"ANSI 1250", "windows-1250", "\x8a", "Š"},
        {"OEM 866", "ibm-866", "\x80", "А"},       {"UTF-8", "UTF-8", "\xc3\x84", "Ä"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        const auto converter = dbfCodePage(c.mark);
        ASSERT_TRUE(converter);
        EXPECT_EQ(*converter, c.converter);
        EXPECT_EQ(decodeWith(c.bytes, *converter), c.text);
    }
    for (const char* unknown : {"", "LDID/0", "LDID/255", "no such page"})
        EXPECT_FALSE(dbfCodePage(unknown)) << unknown;
}

TEST(ForeignFiles, ALatinOneTextDeclaredUtf8IsFoundBeforeTheRun) {
    DelimitedTextSource source(kData + "/latin1", "latin1.txt");
    const auto problem = source.declaredUtf8Problem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->offset, 16); // the Ä of the first row, after the header line and its CR LF
    EXPECT_EQ(problem->proposal, "ISO-8859-1");
    source.readAs(problem->proposal);
    expectSameContent(source.readTable("latin1.txt"), expected("latin1/latin1.txt"));
    EXPECT_FALSE(DelimitedTextSource(kData + "/blank", "blank.txt").declaredUtf8Problem());
}

TEST(ForeignFiles, BlankTermsAreSkippedAndCountedNotFatal) {
    Collection c;
    const ForeignTable t = DelimitedTextSource(kData + "/blank", "blank.txt").readTable("blank.txt");
    expectSameContent(t, expected("blank/blank.txt"));
    SilentImportRunHost host;
    const ImportOutcome o = runImport(*c.db, t, termAndMeaning(c), host);
    EXPECT_EQ(o.end, ImportEnd::Finished);
    EXPECT_EQ(o.read, 4);
    EXPECT_EQ(o.stored, 2);
    EXPECT_EQ(o.skippedNoTerm, 2);
    EXPECT_EQ(c.count("SELECT Count(*) FROM Woerterbuch"), 2);
    EXPECT_EQ(c.db->scalar("SELECT Wortbedeutung FROM Wortbedeutung WHERE Wortbedeutung = 'tree'").toString(),
              "tree");
}

TEST(ForeignFiles, MemoTextsAndTruncatedFilesImportAndAreCounted) {
    Collection c;
    SilentImportRunHost host;
    // The memo column as the remark: the author, not its block number.
    const ImportOutcome memo =
        runImport(*c.db, DbfSource(kData).readTable("dbase3memo.dbf"), termAndMeaning(c, 2), host);
    EXPECT_EQ(memo.stored, 4);
    EXPECT_EQ(c.db->scalar("SELECT Bemerkung FROM Woerterbuch WHERE Begriff = 'Buch'").toString(),
              "Artymiak, Jacek");
    const ImportOutcome cut =
        runImport(*c.db, DbfSource(kData).readTable("truncated.dbf"), termAndMeaning(c), host);
    EXPECT_EQ(cut.end, ImportEnd::Finished);
    EXPECT_EQ(cut.total, 10);
    EXPECT_EQ(cut.read, 3);
    EXPECT_EQ(cut.stored, 3);
    EXPECT_EQ(cut.unread, 7);
}

TEST(ForeignFiles, MemoBlocksOfEachLayoutAndDamagedOnes) {
    // dBASE III: 512-byte blocks, the text ended by 0x1A.
    QByteArray dbt3(1024, '\0');
    dbt3.replace(512, 9, "Haus\x1A\x1A\0\0\0", 9);
    // dBASE IV: blocks of the header's size (64 here), each led by FF FF 08 00 and the length
    // with those eight bytes; the second memo claims more than the file holds.
    QByteArray dbt4(192, '\0');
    dbt4[20] = 64;
    dbt4.replace(64, 12,
                 QByteArray("\xFF\xFF\x08\x00\x0C\x00\x00\x00"
                            "Baum",
                            12));
    dbt4.replace(128, 12,
                 QByteArray("\xFF\xFF\x08\x00\xFF\xFF\x00\x00"
                            "Rest",
                            12));
    // FoxPro: big-endian header and memo lengths, 64-byte blocks.
    QByteArray fpt(192, '\0');
    fpt[7] = 64;
    fpt.replace(64, 15,
                QByteArray("\x00\x00\x00\x01\x00\x00\x00\x07"
                           "Straße",
                           15));
    fpt.replace(128, 8, QByteArray("\x00\x00\x00\x01\x7F\xFF\xFF\xFF", 8));
    const struct {
        const char* name;
        DbfMemo memo;
        quint32 block;
        QByteArray text;
    } cases[] = {
        {"dBASE III", DbfMemo(dbt3, DbfMemo::Layout::Dbt), 1, "Haus"},
        {"dBASE III block 0", DbfMemo(dbt3, DbfMemo::Layout::Dbt), 0, ""},
        {"dBASE III past the end", DbfMemo(dbt3, DbfMemo::Layout::Dbt), 9, ""},
        {"dBASE IV", DbfMemo(dbt4, DbfMemo::Layout::Dbt), 1, "Baum"},
        {"dBASE IV length past the end", DbfMemo(dbt4, DbfMemo::Layout::Dbt), 2,
         QByteArray("Rest") + QByteArray(52, '\0')},
        {"FoxPro", DbfMemo(fpt, DbfMemo::Layout::Fpt), 1, "Straße"},
        {"FoxPro length past the end", DbfMemo(fpt, DbfMemo::Layout::Fpt), 2, QByteArray(56, '\0')},
        {"FoxPro huge block", DbfMemo(fpt, DbfMemo::Layout::Fpt), 0xFFFFFFFF, ""},
        {"empty file", DbfMemo({}, DbfMemo::Layout::Fpt), 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.memo.text(c.block), c.text) << c.name;

    for (const auto& [field, block] : {std::pair<QByteArray, quint32>{"         2", 2},
                                       {"0000000017", 17},
                                       {"          ", 0},
                                       {QByteArray("\x05\x01\x00\x00", 4), 261},
                                       {"   x7     ", 0}})
        EXPECT_EQ(memoBlockNumber(field), block) << field.toHex().constData();
}
