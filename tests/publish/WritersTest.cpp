// The element writers against small rows, byte for byte where the output is fixed.
#include "publish/AttachmentWriter.h"
#include "publish/ElementFonts.h"
#include "publish/EntryLists.h"
#include "publish/ExampleWriter.h"
#include "publish/OutputKind.h"
#include "publish/PrintSurface.h"
#include "publish/PublishError.h"
#include "publish/WebPaths.h"

#include "shell/SharedCodes.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace lexo::publish {
namespace {

using browser::LinkStyle;
using Mode = OutputKind;

struct Out {
    StringSink sink;
    ElementOutput out;
    explicit Out(OutputKind mode, qint64 id1 = 17) {
        out.mode = mode;
        out.sink = &sink;
        out.fieldSeparator = QLatin1Char('^');
        out.recordSeparator = QLatin1Char('~');
        out.entryId1 = id1;
        out.fontVon = QStringLiteral("Arial");
        out.fontNach = QStringLiteral("Times");
    }
};

// --- web paths ---

struct WebPathCase {
    LinkStyle style;
    WebPathKind kind;
    const char* path;
    const char* expected;
};

class WebPathTest : public ::testing::TestWithParam<WebPathCase> {};

TEST_P(WebPathTest, LinkByStyleAndKind) {
    const WebPathCase& c = GetParam();
    const WebPathContext ctx{c.style, QStringLiteral("http://my site.org"), QStringLiteral("My Words.LXD")};
    EXPECT_EQ(GetWebPath(QString::fromUtf8(c.path), c.kind, ctx), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, WebPathTest,
    ::testing::Values(
        WebPathCase{LinkStyle::Relative, WebPathKind::ProgramImage, "C:\\Out/Images/LX_logo.jpg",
                    "Images/LX_logo.jpg"},
        WebPathCase{LinkStyle::Relative, WebPathKind::Media, "/m/My Words/a b.jpg", "My%20Words/a%20b.jpg"},
        WebPathCase{LinkStyle::Relative, WebPathKind::StyleSheet, "/x/y.css", "Stylesheets/y.css"},
        WebPathCase{LinkStyle::Relative, WebPathKind::Page, "/out/NAME_3.HTM", "NAME_3.HTM"},
        WebPathCase{LinkStyle::WebSite, WebPathKind::Page, "/out/NAME_3.HTM",
                    "http://my%20site.org/NAME_3.HTM"},
        WebPathCase{LinkStyle::WebSite, WebPathKind::Media, "/m/a.jpg",
                    "http://my%20site.org/My%20Words/a.jpg"},
        WebPathCase{LinkStyle::AbsoluteFile, WebPathKind::Page, "C:\\My Out/NAME_2.HTM",
                    "file:///C:/My%20Out/NAME_2.HTM"},
        WebPathCase{LinkStyle::AbsoluteFile, WebPathKind::Media, "/home/u/My Words/a.jpg",
                    "file:///home/u/My%20Words/a.jpg"},
        WebPathCase{LinkStyle::None, WebPathKind::Page, "/out/NAME_3.HTM", ""},
        WebPathCase{LinkStyle::None, WebPathKind::Media, "/m/a.jpg", ""}));

TEST(PageNumbers, BlocksOfEntriesCountOnlyWrittenEntries) {
    PageNumbers pages(20);
    for (int id = 1; id <= 21; ++id)
        pages.add(QStringLiteral("dict.lxd"), id * 10);
    EXPECT_EQ(pages.pageOf(QStringLiteral("DICT.LXD"), 10), 1);
    EXPECT_EQ(pages.pageOf(QStringLiteral("DICT.LXD"), 200), 1);
    EXPECT_EQ(pages.pageOf(QStringLiteral("DICT.LXD"), 210), 2);
    EXPECT_EQ(pages.pageOf(QStringLiteral("OTHER.LXD"), 10), 0); // same id, other collection
    EXPECT_EQ(pages.pageOf(QStringLiteral("DICT.LXD"), 15), 0);  // not published
    EXPECT_EQ(pageFileName(QStringLiteral("NAME"), 3), QStringLiteral("NAME_3.HTM"));
}

// --- attribute and subject lists ---

PrintRow listRow(const char* kat, const char* wert, const char* abk, const char* sach = nullptr) {
    PrintRow r;
    r.id = 5;
    auto opt = [](const char* s) { return s ? OptText(QString::fromUtf8(s)) : std::nullopt; };
    r.kategorie = opt(kat);
    r.kategorieWert = opt(wert);
    r.abkObjKat = opt(abk);
    r.sachgebiet = opt(sach);
    r.abkObjSach = opt(sach ? "Sg" : nullptr);
    return r;
}

TEST(EntryLists, EachItemOnceComparedAsAWhole) {
    // Farbe: rot on the rows of two meanings; Rotwein before wein must not hide wein.
    const EntryRows rows{listRow("Farbe", "rot", "Fb"), listRow("Farbe", "rot", "Fb"),
                         listRow("Form", nullptr, nullptr), listRow("Rotwein", "", "Rw"),
                         listRow("wein", nullptr, "W")};
    EXPECT_EQ(gatherEntryList(EntryList::Attributes, rows, ListNaming::Names),
              QStringLiteral("Farbe: rot, Form, Rotwein, wein, "));
    // Abbreviations: no values, a Null abbreviation is not listed.
    EXPECT_EQ(gatherEntryList(EntryList::Attributes, rows, ListNaming::Abbreviations),
              QStringLiteral("Fb, Rw, W, "));
}

struct ListModeCase {
    OutputKind mode;
    EntryList list;
    ListLevel level;
    const char* expected;
};

class EntryListModeTest : public ::testing::TestWithParam<ListModeCase> {};

TEST_P(EntryListModeTest, WritesTheModesForm) {
    const ListModeCase& c = GetParam();
    const EntryRows rows{listRow("Farbe", "rot", "Fb", "Bot<any>"), listRow("Form", nullptr, nullptr)};
    Out o(c.mode);
    writeEntryList(c.list, c.level, rows, ListNaming::Names, QStringLiteral("H"), o.out);
    EXPECT_EQ(o.sink.text(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EntryListModeTest,
    ::testing::Values(ListModeCase{Mode::Html, EntryList::Attributes, ListLevel::MainEntry,
                                   "<H3>\r\nH Farbe: rot, Form\r\n</H3>\r\n"},
                      ListModeCase{Mode::DelimitedText, EntryList::Attributes, ListLevel::MainEntry,
                                   "Farbe: rot, Form^category_object^ 17~\r\n"},
                      ListModeCase{Mode::DelimitedText, EntryList::Subjects, ListLevel::SubEntry,
                                   "Bot<any>^field_object_secondlevel^ 17~\r\n"},
                      ListModeCase{Mode::Xml, EntryList::Subjects, ListLevel::MainEntry,
                                   "<fieldobject> Bot&lt;any&gt; </fieldobject>\r\n"},
                      ListModeCase{Mode::Xml, EntryList::Attributes, ListLevel::SubEntry,
                                   "<categoryobject> Farbe: rot, Form </categoryobject>\r\n"},
                      ListModeCase{Mode::Rss, EntryList::Attributes, ListLevel::MainEntry, ""}));

// --- examples ---

TEST(ExampleWriter, PublishedForms) {
    const std::vector<ExampleRow> rows{{QStringLiteral("a <b>"), std::nullopt},
                                       {std::nullopt, QStringLiteral("x & <y>")},
                                       {std::nullopt, std::nullopt}};
    Out xml(Mode::Xml);
    writeExamples(rows, ExampleLevel::SubEntry, QStringLiteral("Beispiele:"), xml.out);
    EXPECT_EQ(xml.sink.text(),
              QStringLiteral("<lexomantexample>\r\n<example> a &lt;b&gt; </example>\r\n"
                             "</lexomantexample>\r\n<lexomantexample>\r\n"
                             "<exampletranslation> x &amp; &lt;y&gt; </exampletranslation>\r\n"
                             "</lexomantexample>\r\n"));

    Out html(Mode::Html);
    writeExamples({rows[0]}, ExampleLevel::SubEntry, {}, html.out);
    EXPECT_EQ(html.sink.text(),
              QStringLiteral("<B style=\"font-family: Arial;\">\r\na &lt;b&gt;<BR>\r\n</B>\r\n"
                             "<I style=\"font-family: Times;\">\r\n<BR>\r\n</I>\r\n"));

    Out sub(Mode::DelimitedText, 77);
    writeExamples({{QStringLiteral("e"), QStringLiteral("t")}}, ExampleLevel::SubEntry, {}, sub.out);
    EXPECT_EQ(sub.sink.text(),
              QStringLiteral("e^example_secondlevel^ 77~\r\nt^example_translation_secondlevel^ 77~\r\n"));
    Out main(Mode::DelimitedText, 77);
    writeExamples({{QStringLiteral("e"), std::nullopt}}, ExampleLevel::MainEntry, {}, main.out);
    EXPECT_EQ(main.sink.text(), QStringLiteral("e^example^ 77~\r\n"));

    Out rss(Mode::Rss);
    writeExamples(rows, ExampleLevel::MainEntry, {}, rss.out);
    EXPECT_TRUE(rss.sink.text().isEmpty());
}

// Printed output as a list of steps: "font <family> <colour>", "line <column> <text>", "empty".
class RecordingSurface : public PrintSurface {
public:
    QStringList steps;
    void selectFont(const PrintFontChoice& c) override {
        steps << QStringLiteral("font %1%2 %3")
                     .arg(c.font.family(), c.font.underline() ? QStringLiteral("_u") : QString(),
                          c.colour.name());
    }
    void setBold(bool bold) override { steps << QStringLiteral("bold %1").arg(int(bold)); }
    void setUnderline(bool) override {}
    void printLine(int column, const QString& text) override {
        steps << QStringLiteral("line %1 %2").arg(column).arg(text);
    }
    void emptyLine() override { steps << QStringLiteral("empty"); }
    double textWidth(const QString& text) const override { return text.size() * 100.0; }
    double width() const override { return 6000.0; }
};

TEST(ExampleWriter, PrintedExamplesInTheirFontsAndOrder) {
    ElementFonts fonts; // new fonts in black
    RecordingSurface surface;
    ElementOutput out;
    out.mode = OutputKind::PrinterOrPreview;
    out.surface = &surface;
    out.fonts = &fonts;
    const QString f = QFont().family();
    writeExamples({{QStringLiteral("Ein Haus"), std::nullopt}, {std::nullopt, QStringLiteral("A house")}},
                  ExampleLevel::SubEntry, QStringLiteral("Beispiele:"), out);
    const QString black = QStringLiteral("#000000");
    EXPECT_EQ(
        surface.steps,
        (QStringList{QStringLiteral("bold 0"), QStringLiteral("empty"),
                     QStringLiteral("font %1_u %2").arg(f, black), QStringLiteral("line 10 Beispiele:"),
                     QStringLiteral("font %1 %2").arg(f, black), QStringLiteral("font %1 %2").arg(f, black),
                     QStringLiteral("line 10 Ein Haus"), QStringLiteral("font %1 %2").arg(f, black),
                     QStringLiteral("bold 0"), QStringLiteral("font %1 %2").arg(f, black),
                     QStringLiteral("font %1 %2").arg(f, black), QStringLiteral("line 10 A house"),
                     QStringLiteral("font %1 %2").arg(f, black), QStringLiteral("empty")}));
    // Long text wraps at a blank once a line is wider than the surface less 4000 twips.
    surface.steps.clear();
    PrintString(surface, fonts, QStringLiteral("aaaaaaaaaaaaaaaaaaaaa bb cc"), 10, PrintFontKind::Note);
    EXPECT_EQ(
        surface.steps.filter(QStringLiteral("line")),
        (QStringList{QStringLiteral("line 10 aaaaaaaaaaaaaaaaaaaaa"), QStringLiteral("line 10 bb cc")}));
}

// --- attachments ---

AttachmentContext attachmentContext(bool separate = false) {
    AttachmentContext c;
    c.web = {LinkStyle::Relative, QStringLiteral("http://a.org"), QStringLiteral("DICT.LXD")};
    c.mediaFolderPath = QStringLiteral("/data/DICT");
    c.authorUrl = QStringLiteral("http://a.org");
    c.showUrlSeparate = separate;
    c.term = QStringLiteral("Haus");
    c.entryId = 123;
    c.labelText = [](int n) { return QStringLiteral("T%1").arg(n); };
    return c;
}

TEST(AttachmentWriter, TypesByEndingInUpperCase) {
    auto types = [](const char* link) {
        QStringList t;
        for (const AttachmentType& a : attachmentTypesOf(QString::fromLatin1(link)))
            t << a.quotedType + QLatin1Char(' ') + QString::number(a.descriptionText);
        return t.join(QLatin1Char('|'));
    };
    EXPECT_EQ(types("x/clip.mpg"), QStringLiteral("\"audio/mpeg\" 613|\"video/mpeg\" 624"));
    EXPECT_EQ(types("Report.Docx"), QStringLiteral("\"application/msword\" 614"));
    EXPECT_EQ(types("a.jpeg"), QStringLiteral("\"image/jpeg\" 612"));
    EXPECT_EQ(types("page.shtml"), QStringLiteral("\"application/xhtml+xml\" 614"));
    EXPECT_EQ(types("notes"), QString());
}

TEST(AttachmentWriter, LinkOfBareNameAndOfPath) {
    const AttachmentContext c = attachmentContext();
    EXPECT_EQ(attachmentLink({{}, QStringLiteral("a b.pdf"), {}}, c), QStringLiteral("DICT/a%20b.pdf"));
    EXPECT_EQ(attachmentLink({{}, QStringLiteral("C:\\Docs\\a.pdf"), {}}, c),
              QStringLiteral("C:/Docs/a.pdf"));
    EXPECT_EQ(attachmentLink({{}, QStringLiteral("C:\\My Docs\\Liste #2.pdf"), {}}, c),
              QStringLiteral("C:/My%20Docs/Liste%20%232.pdf"));
}

TEST(AttachmentWriter, RssItemsCountTheirRows) {
    Out o(Mode::Rss);
    writeAttachments({{QStringLiteral("n"), QStringLiteral("clip.mpg"), {}},
                      {QStringLiteral("m"), QStringLiteral("notes"), {}}},
                     attachmentContext(), o.out);
    EXPECT_EQ(
        o.sink.text(),
        QStringLiteral("<item>\r\n<title> Haus </title>\r\n<description> T613 </description>\r\n"
                       "<enclosure url=\"DICT/clip.mpg\" length =\"100\" type=\"audio/mpeg\" />\r\n"
                       "<description> T624 </description>\r\n"
                       "<enclosure url=\"DICT/clip.mpg\" length =\"100\" type=\"video/mpeg\" />\r\n"
                       "<guid>http://a.org/1231A</guid>\r\n</item>\r\n"
                       "<item>\r\n<title> Haus </title>\r\n<guid>http://a.org/1232A</guid>\r\n</item>\r\n"));
}

TEST(AttachmentWriter, HtmlXmlAndDelimitedLines) {
    const std::vector<AttachmentRow> rows{
        {QStringLiteral("  "), QStringLiteral("a.pdf"), QStringLiteral("  ")}};
    Out html(Mode::Html);
    writeAttachments(rows, attachmentContext(), html.out);
    EXPECT_EQ(html.sink.text(),
              QStringLiteral("<H4>\r\n<A HREF=\"DICT/a.pdf\">a.pdf</A>\r\n</H4>\r\n<H5>\r\n</H5>\r\n"));

    Out separate(Mode::Html);
    writeAttachments({{QStringLiteral("N&M"), QStringLiteral("a.pdf"), QStringLiteral("note")}},
                     attachmentContext(true), separate.out);
    EXPECT_EQ(separate.sink.text(),
              QStringLiteral("<H4>\r\nN&amp;M\r\n</H4>\r\n<A HREF=\"DICT/a.pdf\">a.pdf</A><BR>\r\n"
                             "<H5>\r\nnote<BR>\r\n</H5>\r\n"));

    Out xml(Mode::Xml);
    writeAttachments({{QStringLiteral("n"), QStringLiteral("a.pdf"), std::nullopt}}, attachmentContext(),
                     xml.out);
    EXPECT_EQ(xml.sink.text(),
              QStringLiteral("<attachment_name> n </attachment_name>\r\n<attachment> DICT/a.pdf "
                             "</attachment>\r\n<attachment_note>  </attachment_note>\r\n"));

    Out text(Mode::DelimitedText, 77);
    writeAttachments({{QStringLiteral("n"), QStringLiteral("a b.pdf"), QStringLiteral("x")}},
                     attachmentContext(), text.out);
    EXPECT_EQ(text.sink.text(), QStringLiteral("n^attachment_name^ 77~\r\na b.pdf^attachment^ 77~\r\n"
                                               "x^attachment_note^ 77~\r\n"));
}

} // namespace

TEST(OutputKinds, EachMenuCodeHasItsKindAndNoOtherNumberHasOne) {
    const std::pair<std::int16_t, OutputKind> kinds[] = {
        {shell::OutputMode::PrinterOrPreview, OutputKind::PrinterOrPreview},
        {shell::OutputMode::Xml, OutputKind::Xml},
        {shell::OutputMode::Html, OutputKind::Html},
        {shell::OutputMode::DelimitedText, OutputKind::DelimitedText},
        {shell::OutputMode::Rss, OutputKind::Rss}};
    for (const auto& [code, kind] : kinds)
        EXPECT_EQ(outputKindOf(code), kind) << code;
    for (std::int16_t code : {0, 6, -1})
        EXPECT_THROW(outputKindOf(code), PublishError) << code;
}

} // namespace lexo::publish
