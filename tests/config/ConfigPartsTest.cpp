#include "ConfigFixture.h"
#include "PrintFontRows.h"

#include "config/ArticleList.h"
#include "config/ElementFonts.h"
#include "config/InputRules.h"
#include "config/LanguageList.h"
#include "config/ReportGeometry.h"
#include "config/SortOrderList.h"

#include <gtest/gtest.h>

using namespace lexo::config;
using lexo::config::testing::ConfigCollection;

TEST(PrintFonts, ReadInDialogOrderWithThePronunciationLast) {
    ConfigCollection c;
    const PrintFontSet fonts = readPrintFonts(c.db());
    const PrintFontAttributes& pronunciation = fonts[int(lexo::database::PrintFontElement::Aussprache)];
    EXPECT_EQ(pronunciation.fontName, "Arial Unicode MS");
    EXPECT_TRUE(pronunciation.italic);
    EXPECT_EQ(pronunciation.color, "16711680");
    EXPECT_EQ(fonts[int(lexo::database::PrintFontElement::Bedeutung)].fontName, "Times New Roman");

    PrintFontSet changed = fonts;
    changed[int(lexo::database::PrintFontElement::Aussprache)].fontSize = 14;
    writePrintFonts(c.db(), changed);
    EXPECT_EQ(c.db().scalar("SELECT AusspracheSchriftgroesse FROM Druckschriften").toInt(), 14);
    EXPECT_EQ(c.db().scalar("SELECT ObjektSchriftgroesse FROM Druckschriften").toInt(), 10);
    EXPECT_EQ(c.count("Druckschriften"), 1);
}

// The dialog reads a Null field as empty text, 0 or False, and every other field as stored.
TEST(PrintFonts, ANullFieldReadsAsEmptyAndTheRestAsStored) {
    using lexo::database::PrintFontElement;
    using lexo::database::PrintFontField;
    ConfigCollection c;
    const QString note = readPrintFonts(c.db())[int(PrintFontElement::Bemerkung)].fontName;
    for (const PrintFontField field : lexo::testsupport::kPrintFontFieldsInReadOrder) {
        lexo::testsupport::storeExampleFont(c.db(), field);
        const PrintFontSet fonts = readPrintFonts(c.db());
        const PrintFontAttributes& f = fonts[int(PrintFontElement::Beispiel)];
        const std::string name =
            lexo::database::printFontFieldName(PrintFontElement::Beispiel, field).toStdString();
        EXPECT_EQ(f.fontName, field == PrintFontField::Schriftart ? QString() : QStringLiteral("Satz"))
            << name;
        EXPECT_EQ(f.fontSize, field == PrintFontField::Schriftgroesse ? 0 : 13) << name;
        EXPECT_EQ(f.bold, field != PrintFontField::SchriftFett) << name;
        EXPECT_EQ(f.italic, field != PrintFontField::SchriftKursiv) << name;
        EXPECT_EQ(f.underline, field != PrintFontField::SchriftUnterstrichen) << name;
        EXPECT_EQ(f.color, field == PrintFontField::SchriftFarbe ? QString() : QStringLiteral("255")) << name;
        EXPECT_EQ(fonts[int(PrintFontElement::Bemerkung)].fontName, note) << name;
    }
}

TEST(PrintFonts, ChosenFontIsKeptAsTheOldDialogKeptIt) {
    const std::pair<double, int> sizes[] = {{10.5, 10}, {11.5, 12}, {9.0, 9}, {8.4, 8}};
    for (const auto& [chosen, kept] : sizes) {
        PrintFontAttributes record;
        applyChosenFont(record, {"Arial", chosen, true, false, true, QColor(0, 0, 255)});
        EXPECT_EQ(record.fontSize, kept) << chosen;
        EXPECT_EQ(record.color, "16711680");
    }
    EXPECT_EQ(colourText(Qt::black), "0");
    EXPECT_EQ(colourFromText("255"), QColor(255, 0, 0));
    EXPECT_EQ(colourFromText("no number"), QColor(Qt::black));
}

TEST(PrintFonts, CaptionNamesFontSizeAndStyles) {
    lexo::shell::Shared& g = lexo::config::testing::freshShared();
    PrintFontAttributes f{"Arial", 10, true, false, true, "0"};
    EXPECT_EQ(printFontCaption(f, g.gLabelTxt),
              g.gLabelTxt[539] + ", Arial,  10, " + g.gLabelTxt[541] + ", " + g.gLabelTxt[543]);
}

TEST(SortOrders, ListedInTheDialogOrderAndFoundByTrimmedName) {
    lexo::shell::Shared& g = lexo::config::testing::freshShared();
    const QStringList names = sortOrderNames(g.gLabelTxt);
    ASSERT_EQ(names.size(), 20);
    EXPECT_EQ(names[0], g.gLabelTxt[255]);
    EXPECT_EQ(names[1], g.gLabelTxt[107]);
    EXPECT_EQ(names[19], g.gLabelTxt[666]);
    EXPECT_EQ(sortOrderRow(names, "  " + g.gLabelTxt[256] + " "), 2);
    EXPECT_EQ(sortOrderRow(names, g.gLabelTxt[256].toUpper()), -1);
    EXPECT_EQ(sortOrderRow(names, ""), -1);
}

TEST(Articles, AddedAsTypedWithBoundValues) {
    ConfigCollection c;
    EXPECT_FALSE(addArticle(c.db(), "   "));
    EXPECT_TRUE(addArticle(c.db(), " der "));
    EXPECT_TRUE(addArticle(c.db(), " der "));
    EXPECT_TRUE(addArticle(c.db(), "l'\"a"));
    EXPECT_THROW(addArticle(c.db(), QString(kMaxArticleLength + 1, QChar('a'))), lexo::jet::JetError);
    EXPECT_EQ(c.db().scalar("SELECT Count(*) FROM WArtikel WHERE Artikel = ' der '").toInt(), 2);
    EXPECT_EQ(c.db().scalar("SELECT Count(*) FROM WArtikel WHERE Artikel = pA", {{"pA", "l'\"a"}}).toInt(),
              1);
    EXPECT_EQ(c.count("WArtikel"), 3);
}

TEST(Languages, FlagsStayInTheFlagsFolderAndNamesAreKeptAsTyped) {
    ConfigCollection c;
    c.db().execute("DELETE FROM Sprachen");
    addLanguage(c.db(), "  Zulu");
    addLanguage(c.db(), "Baskisch");
    c.db().execute("UPDATE Sprachen SET Flagge = '../../secret/es.png' WHERE Sprache = 'Baskisch'");
    const auto rows = readLanguages(c.db(), c.g.gAppPath);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, "Baskisch");
    EXPECT_TRUE(rows[1].flagPath.endsWith("/es.png"));
    EXPECT_FALSE(rows[1].flagPath.contains(".."));
    EXPECT_TRUE(rows[0].flagPath.isEmpty());
    EXPECT_EQ(languageRow(rows, "Zulu "), 0);
    EXPECT_EQ(languageRow(rows, "baskisch"), -1);
    EXPECT_THROW(addLanguage(c.db(), QString(256, QChar('x'))), lexo::jet::JetError);
}

TEST(ReportGeometry, ShortOrLongTablesEndAsTheTemplate) {
    ConfigCollection c;
    auto resources = lexo::jet::Database::open(c.g.gResDBPath, lexo::jet::OpenMode::ReadOnly);
    const qint64 template_ = resources->scalar("SELECT Count(*) FROM Standardreports").toLongLong();
    for (const char* change : {"DELETE FROM StandardReports WHERE ID_StandardReports > 40",
                               "INSERT INTO StandardReports (Objekt, Eigenschaft, Eigenschaftswert) "
                               "VALUES ('x', 'Left', 1)"}) {
        c.db().execute("UPDATE StandardReports SET Eigenschaftswert = 999");
        c.db().execute(change);
        copyStandardReportGeometry(c.db(), *resources);
        EXPECT_EQ(c.count("StandardReports"), template_) << change;
        EXPECT_EQ(c.db().scalar("SELECT Count(*) FROM StandardReports WHERE Eigenschaftswert = 999").toInt(),
                  0);
    }
    EXPECT_EQ(c.db().scalar("SELECT Sum(Eigenschaftswert) FROM StandardReports").toLongLong(),
              resources->scalar("SELECT Sum(Eigenschaftswert) FROM Standardreports").toLongLong());
}

TEST(InputRules, DigitsAndSeparators) {
    for (QChar c : QStringLiteral("0123456789\b"))
        EXPECT_TRUE(acceptsCharacter(KeyRule::Digits, c));
    for (QChar c : QStringLiteral("a -.٣"))
        EXPECT_FALSE(acceptsCharacter(KeyRule::Digits, c));
    for (QChar c : QStringLiteral("%$§|;:,-_+*~#'\\{[]}&<>^°@\b"))
        EXPECT_TRUE(acceptsCharacter(KeyRule::Separators, c)) << QString(c).toStdString();
    for (QChar c : QStringLiteral("a1 .\t!"))
        EXPECT_FALSE(acceptsCharacter(KeyRule::Separators, c));
}
