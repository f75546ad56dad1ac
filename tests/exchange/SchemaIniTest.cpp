#include "exchange/foreign/SchemaIni.h"

#include "ExchangeFixture.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

struct LinesCase {
    const char* name;
    TextLayout layout;
    const char* header;
    const char* format;
    const char* charset;
    const char* decimal;
};

TextLayout layout(const char* sep, bool header = true, CharacterSet set = CharacterSet::Ansi,
                  const char* dec = ".") {
    return TextLayout{"words.txt", header, QString::fromUtf8(sep), set, QString::fromUtf8(dec)};
}

void expectLines(const QStringList& lines, const LinesCase& c) {
    ASSERT_EQ(lines.size(), 6) << c.name;
    EXPECT_EQ(lines[0], "[words.txt]") << c.name;
    EXPECT_EQ(lines[1], c.header) << c.name;
    EXPECT_EQ(lines[2], c.format) << c.name;
    EXPECT_EQ(lines[3], "MaxScanRows = 0") << c.name;
    EXPECT_EQ(lines[4], c.charset) << c.name;
    EXPECT_EQ(lines[5], c.decimal) << c.name;
}

} // namespace

TEST(SchemaIni, ImportLinesFollowTheOptions) {
    const LinesCase cases[] = {
        {"defaults", layout(";"), "ColNameHeader = True", "Format=Delimited(;)", "CharacterSet = ANSI",
         "DecimalSymbol=."},
        {"empty separator", layout(""), "ColNameHeader = True", "Format=TabDelimited", "CharacterSet = ANSI",
         "DecimalSymbol=."},
        {"blank separator", layout("   ", false), "ColNameHeader = False", "Format=TabDelimited",
         "CharacterSet = ANSI", "DecimalSymbol=."},
        {"comma with blanks", layout(" , "), "ColNameHeader = True", "Format=CSVDelimited",
         "CharacterSet = ANSI", "DecimalSymbol=."},
        {"semicolon with blanks", layout(" ; "), "ColNameHeader = True", "Format=Delimited( ; )",
         "CharacterSet = ANSI", "DecimalSymbol=."},
        {"utf-8, no decimal", layout("|", true, CharacterSet::Utf8, ""), "ColNameHeader = True",
         "Format=Delimited(|)", "CharacterSet = 65001", "DecimalSymbol="},
        {"unicode", layout(";", true, CharacterSet::Unicode, ","), "ColNameHeader = True",
         "Format=Delimited(;)", "CharacterSet = Unicode", "DecimalSymbol=,"},
        {"oem", layout(";", true, CharacterSet::Oem), "ColNameHeader = True", "Format=Delimited(;)",
         "CharacterSet = OEM", "DecimalSymbol=."},
    };
    for (const LinesCase& c : cases)
        expectLines(importSchemaLines(c.layout), c);
}

TEST(SchemaIni, ExportLinesAlwaysHaveAHeaderAndNeverTheCsvForm) {
    const LinesCase cases[] = {
        {"comma", layout(",", false), "ColNameHeader = True", "Format=Delimited(,)", "CharacterSet = ANSI",
         "DecimalSymbol=."},
        {"blank", layout(" "), "ColNameHeader = True", "Format=TabDelimited", "CharacterSet = ANSI",
         "DecimalSymbol=."},
        {"blanks kept", layout(" ; ", true, CharacterSet::Utf8), "ColNameHeader = True",
         "Format=Delimited( ; )", "CharacterSet = 65001", "DecimalSymbol=."},
    };
    for (const LinesCase& c : cases)
        expectLines(exportSchemaLines(c.layout), c);
}

TEST(SchemaIni, WriteReplacesTheWholeFileAndReadFindsTheSection) {
    QTemporaryDir dir;
    writeFile(QDir(dir.path()).filePath("schema.ini"), "[other.txt]\r\nFormat=TabDelimited\r\n");
    TextLayout l = layout(" ; ", false, CharacterSet::Utf8, ",");
    l.fileName = QString::fromUtf8("Wörter.txt");
    writeSchemaIni(dir.path(), importSchemaLines(l));

    const QByteArray bytes = readFile(QDir(dir.path()).filePath("schema.ini"));
    EXPECT_EQ(bytes, QByteArray("[W\xF6rter.txt]\r\nColNameHeader = False\r\nFormat=Delimited( ; )\r\n"
                                "MaxScanRows = 0\r\nCharacterSet = 65001\r\nDecimalSymbol=,\r\n"));
    EXPECT_FALSE(readSchemaIni(dir.path(), "other.txt"));

    const auto read = readSchemaIni(dir.path(), QString::fromUtf8("wÖrter.TXT"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->colNameHeader);
    EXPECT_EQ(read->separator, " ; ");
    EXPECT_EQ(fieldSeparator(read->separator), QChar(';'));
    EXPECT_EQ(read->characterSet, CharacterSet::Utf8);
    EXPECT_EQ(read->decimalSymbol, ",");
}

TEST(SchemaIni, WriteIntoAMissingFolderThrows) {
    QTemporaryDir dir;
    EXPECT_ANY_THROW(writeSchemaIni(QDir(dir.path()).filePath("missing"), importSchemaLines(layout(";"))));
}
