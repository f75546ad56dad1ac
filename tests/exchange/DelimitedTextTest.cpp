#include "exchange/foreign/DelimitedText.h"
#include "exchange/foreign/DelimitedTextSource.h"
#include "exchange/foreign/ExchangeError.h"
#include "exchange/foreign/TextCodec.h"

#include "ExchangeFixture.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

// Rows written as text: "~" stands for Null, each row's fields joined by "|".
QString show(const std::vector<QVariantList>& rows) {
    QStringList out;
    for (const QVariantList& r : rows) {
        QStringList f;
        for (const QVariant& v : r)
            f << (v.isNull() ? QStringLiteral("~") : v.toString());
        out << f.join('|');
    }
    return out.join('/');
}

} // namespace

TEST(DelimitedText, ParsesQuotesNullsAndLineEnds) {
    const struct {
        const char* text;
        char sep;
        const char* rows;
    } cases[] = {
        {"a;b\r\nc;d\r\n", ';', "a|b/c|d"},
        {"a;;c\n", ';', "a|~|c"},
        {"a;\"\";c", ';', "a||c"},
        {"\"x;y\";\"say \"\"hi\"\"\"", ';', "x;y|say \"hi\""},
        {"\"two\nlines\",b\rlast,", ',', "two\nlines|b/last|~"},
        {" a \t b ", '\t', " a | b "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(parseDelimited(QString::fromUtf8(c.text), QChar(c.sep))), QString::fromUtf8(c.rows))
            << c.text;
}

TEST(DelimitedText, LinesQuoteTextsAndRoundTrip) {
    const QVariantList values{QString("a;\"b\""), QVariant(), 3, 2.5, QString()};
    const QString line = delimitedLine(values, ';', ",");
    EXPECT_EQ(line, "\"a;\"\"b\"\"\";;3;2,5;\"\"");
    const auto back = parseDelimited(delimitedLine({QString("x\ny"), QString("z")}, ',', "."), ',');
    EXPECT_EQ(show(back), "x\ny|z");
}

TEST(DelimitedText, TableTakesNamesFromTheHeaderAndFillsShortRows) {
    TextLayout withHeader;
    withHeader.separator = ";";
    ForeignTable t = tableFromText("Term;Meaning;\nHaus;house;x;extra\nBaum\n", withHeader);
    EXPECT_EQ(t.columns, (QStringList{"Term", "Meaning", "F3", "F4"}));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(show(t.rows), "Haus|house|x|extra/Baum|~|~|~");

    TextLayout noHeader = withHeader;
    noHeader.colNameHeader = false;
    t = tableFromText("Haus;house\n", noHeader);
    EXPECT_EQ(t.columns, (QStringList{"F1", "F2"}));
    EXPECT_EQ(t.rows.size(), 1u);
}

TEST(DelimitedText, CodecsRoundTripAndHonourAByteOrderMark) {
    const QString text = QString::fromUtf8("Straße € ä");
    for (CharacterSet set : {CharacterSet::Ansi, CharacterSet::Utf8, CharacterSet::Unicode})
        EXPECT_EQ(decodeText(byteOrderMark(set) + encodeText(text, set), set), text);
    EXPECT_EQ(encodeText(QString::fromUtf8("ä€"), CharacterSet::Ansi), QByteArray("\xE4\x80"));
    EXPECT_EQ(encodeText(QString::fromUtf8("ä"), CharacterSet::Oem), QByteArray("\x84"));
    // A decomposed accent is the composed letter the code page has, not a question mark.
    const QString decomposed = QStringLiteral("Cafe\u0301 a\u0308");
    EXPECT_EQ(encodeText(decomposed, CharacterSet::Ansi), QByteArray("Caf\xE9 \xE4"));
    EXPECT_EQ(encodeText(decomposed, CharacterSet::Oem), QByteArray("Caf\x82 \x84"));
    EXPECT_EQ(unwritableCount(decomposed, CharacterSet::Ansi), 0);
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBF") + text.toUtf8(), CharacterSet::Ansi), text);
}

TEST(DelimitedTextSource, ReadsTheFileThroughItsSchemaAndStaysInItsFolder) {
    QTemporaryDir dir;
    writeFile(QDir(dir.path()).filePath("schema.ini"),
              "[words.txt]\r\nColNameHeader = True\r\nFormat=Delimited(|)\r\nCharacterSet = 65001\r\n");
    writeFile(QDir(dir.path()).filePath("words.txt"),
              QString::fromUtf8("Wort|Bedeutung\nÄpfel|apples\n").toUtf8());
    writeFile(QDir(dir.path()).filePath("plain.csv"), "a,b\n1,2\n");

    const DelimitedTextSource source(dir.path(), "words.txt");
    EXPECT_EQ(source.tableNames(TableKind::Tables), QStringList{"words.txt"});
    EXPECT_TRUE(source.tableNames(TableKind::Views).isEmpty());
    ForeignTable t = source.readTable("words.txt");
    EXPECT_EQ(t.columns, (QStringList{"Wort", "Bedeutung"}));
    EXPECT_EQ(show(t.rows), QString::fromUtf8("Äpfel|apples"));

    t = source.readTable("plain.csv"); // no section: comma-separated with a header
    EXPECT_EQ(t.columns, (QStringList{"a", "b"}));

    for (const char* name : {"../words.txt", "sub/words.txt", "..", "", "missing.txt"})
        EXPECT_THROW(source.readTable(name), ExchangeError) << name;
}
