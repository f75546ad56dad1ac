// The HTML frame, the element fonts, the character sets and the output file.
#include "publish/ElementFonts.h"
#include "publish/EncodedFileSink.h"
#include "publish/HtmlFrame.h"
#include "publish/OutputCharsets.h"
#include "publish/PrintSurface.h"
#include "publish/PublishError.h"

#include "../browser/BrowserFixture.h"
#include "PrintFontRows.h"
#include "database/rows/PrintFonts.h"
#include "jet/Database.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace lexo::publish {
namespace {

using browser::testing::Collection;

HtmlFrameData frameData(std::int16_t kind, OptText von, OptText nach) {
    HtmlFrameData d;
    d.projektTyp = kind;
    d.programName = QStringLiteral("Lexomant");
    d.indexCaption = QStringLiteral("To the index");
    d.uebersetzungVon = std::move(von);
    d.uebersetzungNach = std::move(nach);
    d.kurzbeschreibung = QStringLiteral("Words & more");
    d.charset = QStringLiteral("UTF-8");
    d.outputFolder = QStringLiteral("/out");
    d.today = QDate(2026, 12, 27);
    d.web = {browser::LinkStyle::Relative, {}, QStringLiteral("DICT.LXD")};
    return d;
}

TEST(HtmlFrame, MetaTagsAndTitleByKind) {
    struct Case {
        std::int16_t kind;
        OptText von, nach;
        const char* title;
    };
    const Case cases[] = {
        {1, QStringLiteral("Deutsch"), QStringLiteral("Englisch"),
         "Lexomant Deutsch -&gt; Englisch, 27.12.2026\r\n"},
        {1, QString(), std::nullopt, "Lexomant\r\n"},
        {2, QStringLiteral("Deutsch"), QStringLiteral("Englisch"), "Lexomant\r\n"},
        {3, QString(), QString(), ""},
    };
    for (const Case& c : cases) {
        StringSink out;
        PrintHTMLMetaTagsAndTitle(frameData(c.kind, c.von, c.nach), out);
        EXPECT_EQ(out.text(),
                  QStringLiteral("<META charset=\"UTF-8\">\r\n<meta name=\"viewport\" content=\"width=device-"
                                 "width, initial-scale=1.0\">\r\n<TITLE>\r\n") +
                      QString::fromUtf8(c.title) + QStringLiteral("Words &amp; more            </TITLE>\r\n"))
            << c.kind;
    }
}

TEST(HtmlFrame, PageHeaderLinksTheIndexAndIndexHeaderDoesNot) {
    HtmlFrameData d = frameData(1, QString(), QString());
    d.filterCaption = QStringLiteral(" Filter: a  b ");
    QString base = QStringLiteral("/out/Name.htm");
    QString indexName;
    StringSink page;
    PrintHTMLHeader(d, FramePage::Page, base, indexName, page);
    EXPECT_EQ(base, QStringLiteral("/out/Name.htm"));
    EXPECT_EQ(indexName, QStringLiteral("Name_INDEX.HTM"));
    const QString head = QStringLiteral("<header>\r\n<a HREF=\"") + QLatin1String(kMakerWebAddress) +
                         QStringLiteral("\"> <img src=\"Images/LX_logo.jpg\" alt=\"Lexomant\"></a>\r\n");
    const QString body =
        QStringLiteral("Lexomant<BR>\r\nWords &amp; more            Filter: a  b - 27.12.2026\r\n");
    EXPECT_EQ(page.text(),
              head + QStringLiteral("<h1>\r\n") + body +
                  QStringLiteral("</h1>\r\n<a HREF=\"Name_INDEX.HTM\">To the index</a>\r\n<HR><BR>\r\n"
                                 "</header>\r\n"));
    StringSink index;
    QString other = QStringLiteral("/out/Name");
    PrintHTMLHeader(d, FramePage::Index, other, indexName, index);
    EXPECT_EQ(other, QStringLiteral("/out/Name"));
    EXPECT_EQ(index.text(), head + QStringLiteral("<H1>\r\n") + body +
                                QStringLiteral("</H1>\r\n<HR><BR>\r\n</header>\r\n"));

    StringSink footer;
    PrintHTMLFooter(footer);
    EXPECT_EQ(footer.text(), QStringLiteral("<footer>\r\n<BR>\r\n<BR>\r\n</footer>\r\n"));
    EXPECT_EQ(indexFileNameFor(QStringLiteral("/o/A")), QStringLiteral("A_INDEX.HTM"));
}

TEST(ElementFonts, LoadedFontsByKind) {
    Collection c;
    database::WriteDefaultPrintFonts(*c.db, {QStringLiteral("Arial"), QStringLiteral("Times"),
                                             QStringLiteral("Courier"), QStringLiteral("Symbol")});
    c.db->execute(
        QStringLiteral("UPDATE Druckschriften SET BemerkungSchriftFarbe = '255', URLSchriftUnterstrichen = "
                       "TRUE, URLSchriftgroesse = 13"));
    ElementFonts fonts;
    fonts.load(*c.db);
    const auto note = fonts.forKind(PrintFontKind::Note);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->colour, QColor(255, 0, 0));
    const auto url = fonts.forKind(PrintFontKind::UrlOrAttachment);
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->font.underline());
    EXPECT_EQ(url->font.pointSize(), 13);
    const auto fallback = fonts.forKind(PrintFontKind::Default);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->colour, QColor(Qt::black));
    EXPECT_FALSE(fonts.forKind(0));
    EXPECT_FALSE(fonts.forKind(9));
    EXPECT_EQ(colourFromWindowsRgb(QStringLiteral("16711680")), QColor(0, 0, 255));
}

TEST(ElementFonts, NoRowFailsAndKindsKeepTheDefaultInBlack) {
    Collection c;
    c.db->execute(QStringLiteral("DELETE FROM Druckschriften"));
    ElementFonts fonts;
    EXPECT_THROW(fonts.load(*c.db), jet::JetError);
    const auto example = fonts.forKind(PrintFontKind::Example);
    ASSERT_TRUE(example);
    EXPECT_EQ(example->colour, QColor(Qt::black));
    EXPECT_THROW(colourFromWindowsRgb(QStringLiteral("rot")), PublishError);
}

// Printing refuses a Null with its own error naming the field. The font takes the fields read
// before it, the elements before it stay loaded, and the rest print in fresh fonts in black.
TEST(ElementFonts, ANullStopsTheLoadAtItsField) {
    using database::PrintFontElement;
    using database::PrintFontField;
    Collection c;
    database::WriteDefaultPrintFonts(*c.db, {QStringLiteral("Von"), QStringLiteral("Nach"),
                                             QStringLiteral("Bem"), QStringLiteral("Laut")});
    const QFont fresh;
    int readBefore = 0; // of name, bold, italic, underline and size
    for (const PrintFontField field : testsupport::kPrintFontFieldsInReadOrder) {
        const QString name = database::printFontFieldName(PrintFontElement::Beispiel, field);
        testsupport::storeExampleFont(*c.db, field);
        ElementFonts fonts;
        try {
            fonts.load(*c.db);
            ADD_FAILURE() << "a Null passed: " << name.toStdString();
        } catch (const PublishError& e) {
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("Druckschriften.") + name))
                << e.message().toStdString();
        }
        const QFont& f = fonts.font(PrintFontElement::Beispiel);
        EXPECT_EQ(f.family(), readBefore > 0 ? QStringLiteral("Satz") : fresh.family()) << name.toStdString();
        EXPECT_EQ(f.bold(), readBefore > 1) << name.toStdString();
        EXPECT_EQ(f.italic(), readBefore > 2) << name.toStdString();
        EXPECT_EQ(f.underline(), readBefore > 3) << name.toStdString();
        EXPECT_EQ(f.pointSize(), readBefore > 4 ? 13 : fresh.pointSize()) << name.toStdString();
        EXPECT_EQ(fonts.colourText(PrintFontElement::Beispiel), QStringLiteral("0")) << name.toStdString();
        EXPECT_EQ(fonts.font(PrintFontElement::Sachgebiet).family(), QStringLiteral("Arial"))
            << name.toStdString();
        EXPECT_EQ(fonts.font(PrintFontElement::Bemerkung).family(), fresh.family()) << name.toStdString();
        ++readBefore;
    }
}

TEST(OutputCharsets, ItemsInKeyOrderAndTheCodeOfAnItem) {
    Collection c;
    c.db->execute(QStringLiteral("DELETE FROM Kodierungen"));
    for (const char* code : {"UTF-8", "ISO-8859-1", "windows-1252"})
        c.db->execute(
            QStringLiteral("PARAMETERS pCode Text; INSERT INTO Kodierungen (Code, Codebeschreibung) VALUES "
                           "(pCode, 'x')"),
            jet::Params{{QStringLiteral("pCode"), QString::fromLatin1(code)}});
    const std::vector<CharsetItem> items = LoadKodierungen(*c.db);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].text(), QStringLiteral("ISO-8859-1 (x)"));
    EXPECT_EQ(charsetFromItemText(items[1].text()), QStringLiteral("ISO-8859-1"));
    EXPECT_EQ(charsetFromItemText(CharsetItem{QStringLiteral("UTF-8"), {}}.text()), QStringLiteral("UTF-8"));
    EXPECT_EQ(charsetFromItemText(QStringLiteral("XY(1) (d)")), QStringLiteral("X"));
    EXPECT_EQ(charsetFromItemText(QString()), QString());
    EXPECT_EQ(usableCharset(QStringLiteral("no-such-set")), QStringLiteral("UTF-8"));
}

TEST(EncodedFileSink, ConvertsAndAppearsOnlyOnCommit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.xml");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
    {
        EncodedFileSink abandoned(path, QStringLiteral("UTF-8"), Unmappable::NumericReference);
        abandoned.write(QStringLiteral("half"));
    }
    auto read = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    EXPECT_EQ(read(), QByteArray("old"));
    const auto onlyTarget = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); };
    EXPECT_EQ(onlyTarget(), QStringList{"out.xml"});
    EncodedFileSink latin(path, QStringLiteral("ISO-8859-1"), Unmappable::NumericReference);
    latin.line(QStringLiteral("\u00e9\u4e2d"));
    latin.commit();
    EXPECT_EQ(read(), QByteArray("\xe9&#20013;\r\n"));
    EncodedFileSink text(path, QStringLiteral("ISO-8859-1"), Unmappable::QuestionMark);
    text.write(QStringLiteral("\u4e2d"));
    text.commit();
    EXPECT_EQ(read(), QByteArray("?"));
    // Nothing but the target is left beside it, and it keeps its permissions.
    EXPECT_EQ(onlyTarget(), QStringList{"out.xml"});
    const QFile::Permissions kept = QFile::permissions(path);
    EXPECT_TRUE(kept.testFlag(QFile::ReadGroup));
    EXPECT_FALSE(kept.testFlag(QFile::ReadOther));
    EXPECT_THROW(EncodedFileSink(path, QStringLiteral("no-such-set"), Unmappable::QuestionMark),
                 PublishError);
}

TEST(PrintString, WrapsAtABlankPastTheWidthAndAtLineBreaks) {
    const auto measure = [](const QString& s) { return double(s.size()); };
    const std::vector<QString> lines = wrapPrintText(QStringLiteral("aaa bbb ccc\r\n d"), 4.0, measure);
    EXPECT_EQ(lines,
              (std::vector<QString>{QStringLiteral("aaa bbb"), QStringLiteral("ccc"), QStringLiteral("d")}));
}

} // namespace
} // namespace lexo::publish
