// Published files as the programs people take them to read them: xmllint for XML and RSS,
// Python's csv for delimited text, the bytes a browser decodes for HTML pages.
#include "publish/CollectionSource.h"
#include "publish/PublishRun.h"

#include "../browser/BrowserFixture.h"
#include "shell/SharedCodes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace lexo::publish {
namespace {

using browser::testing::addEntry;
using browser::testing::addRow;
using browser::testing::Collection;
using Mode = OutputKind;

const QString kFamily = QStringLiteral("Familie \U0001F469\u200D\U0001F469\u200D\U0001F467");
const QString kShalom = QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
const QString kThai = QStringLiteral("\u0E44\u0E17\u0E22 \u20AC \u201Cx\u201D");

struct Readers : ::testing::Test {
    Collection c;
    QTemporaryDir out;

    void SetUp() override {
        const qint64 family =
            addEntry(*c.db, kFamily, 0, {{"Bemerkung", "Zeile eins\r\nZeile zwei & drei\nvier"}});
        addRow(*c.db, "Wortbedeutung", {{"ID_Woerterbuch", family}, {"Wortbedeutung", kShalom}});
    }

    RunSettings settings(OutputKind mode, const QString& file, const QString& charset) {
        RunSettings s;
        s.mode = mode;
        s.outputPath = out.filePath(file);
        s.charset = charset;
        s.frame.projektTyp = 1;
        s.frame.programName = QStringLiteral("Lexomant");
        s.frame.today = QDate(2026, 12, 27);
        s.web = {browser::LinkStyle::Relative, QStringLiteral("http://a.org/my dict"),
                 QStringLiteral("dict.lxd")};
        s.authorUrl = QStringLiteral("http://a.org/my dict");
        s.fieldSeparator = QLatin1Char('^');
        s.recordSeparator = QLatin1Char('~');
        s.labelText = [](int n) { return QString::number(n); };
        return s;
    }

    RunResult run(const RunSettings& s) {
        CollectionSource collections(*c.db, {});
        return runPublication(*c.db, s, {}, collections);
    }

    QByteArray bytes(const QString& file) {
        QFile f(out.filePath(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll();
    }

    // What xmllint reads for an XPath expression; the file must parse.
    QString xmllint(const QString& file, const QString& xpath) {
        QProcess p;
        p.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), xpath, out.filePath(file)});
        EXPECT_TRUE(p.waitForFinished(120000)) << "xmllint (libxml2-utils) is needed";
        EXPECT_EQ(p.exitCode(), 0) << file.toStdString() << ": " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
};

} // namespace

TEST_F(Readers, Utf16FilesStartWithTheirMarkAndReadBack) {
    const struct {
        const char* charset;
        QByteArray mark;
    } sets[] = {{"UTF-16LE", QByteArray("\xFF\xFE", 2)}, {"UTF-16BE", QByteArray("\xFE\xFF", 2)}};
    for (const auto& set : sets) {
        const QString charset = QString::fromLatin1(set.charset);
        run(settings(Mode::Xml, "d.xml", charset));
        run(settings(Mode::Rss, "d.rss", charset));
        run(settings(Mode::Html, "d.htm", charset));
        run(settings(Mode::DelimitedText, "d.txt", charset));
        for (const char* file : {"d.xml", "d.rss", "d_1.HTM", "d_INDEX.HTM", "d.txt"})
            EXPECT_TRUE(bytes(QString::fromLatin1(file)).startsWith(set.mark)) << set.charset << " " << file;
        EXPECT_EQ(xmllint("d.xml", "string(//lexomantobject/object)"), kFamily) << set.charset;
        EXPECT_EQ(xmllint("d.rss", "string(//item/title)"), kFamily) << set.charset;
        // A browser goes by the mark.
        QStringDecoder html = QStringDecoder::decoderForHtml(bytes("d_1.HTM"));
        EXPECT_TRUE(QString(html(bytes("d_1.HTM"))).contains(kShalom)) << set.charset;
        // Python finds the byte order by the mark.
        QProcess p;
        p.start(QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import csv, sys\n"
                                "rows = list(csv.reader(open(sys.argv[1], encoding='utf-16', newline=''), "
                                "delimiter='^'))\n"
                                "sys.stdout.buffer.write(rows[0][0].encode('utf-8'))\n"),
                 out.filePath("d.txt")});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), kFamily)
            << p.readAllStandardError().toStdString();
    }
}

TEST_F(Readers, CharactersALegacySetLacksAreReferencesThatReadBackWhole) {
    addEntry(*c.db, kThai);
    for (const char* charset : {"ISO-8859-1", "windows-1252", "US-ASCII"}) {
        run(settings(Mode::Xml, "d.xml", QString::fromLatin1(charset)));
        EXPECT_EQ(xmllint("d.xml", "string(//lexomantobject[object[contains(., 'Familie')]]/object)"),
                  kFamily)
            << charset; // the joiners are kept: one picture, not three
        EXPECT_EQ(xmllint("d.xml", "string(//meaning)"), kShalom) << charset;
    }
    // Bytes of TIS-620 itself under its label: what the set lacks (the euro, quotes) is referenced.
    run(settings(Mode::Xml, "thai.xml", QStringLiteral("TIS-620")));
    EXPECT_EQ(xmllint("thai.xml", "string(//lexomantobject[2]/object)"), kThai);
    const QByteArray thai = bytes("thai.xml");
    EXPECT_TRUE(thai.contains("\xE4\xB7\xC2 &#8364; &#8220;x&#8221;")) << thai.toStdString();
}

TEST_F(Readers, HtmlPagesLabelHebrewAsLogicalOrderAndKeepANotesLineBreaks) {
    run(settings(Mode::Html, "d.htm", QStringLiteral("ISO-8859-8")));
    const QByteArray page = bytes("d_1.HTM");
    EXPECT_TRUE(page.contains("<META charset=\"ISO-8859-8-I\">")) << page.toStdString();
    EXPECT_TRUE(bytes("d_INDEX.HTM").contains("<META charset=\"ISO-8859-8-I\">"));
    EXPECT_TRUE(page.contains("\xF9\xEC\xE5\xED")); // in the order it is read
    EXPECT_TRUE(page.contains("<P>Zeile eins<BR>Zeile zwei &amp; drei<BR>vier</P>")) << page.toStdString();
}

TEST_F(Readers, RssLinksCarryTheAuthorsAddressPercentEncoded) {
    addRow(*c.db, "Attachment", {{"ID_Woerterbuch", 1}, {"AttachmentName", "Bild"}, {"Attachment", "a.jpg"}});
    RunSettings s = settings(Mode::Rss, "d.rss", QStringLiteral("UTF-8"));
    s.options.attachments = true;
    run(s);
    EXPECT_EQ(xmllint("d.rss", "string(/rss/channel/link)"), QStringLiteral("http://a.org/my%20dict"));
    EXPECT_EQ(xmllint("d.rss", "string(//item[1]/guid)"), QStringLiteral("http://a.org/my%20dict/1"));
    EXPECT_EQ(xmllint("d.rss", "string(//item[2]/guid)"), QStringLiteral("http://a.org/my%20dict/11A"));
}

// A reader takes a feed's description as HTML: what xmllint reads there is that HTML, and the
// HTML shows the text as stored, markup and a script as plain characters.
TEST_F(Readers, FeedDescriptionsShowMarkupAsTyped) {
    const QString markup = QStringLiteral("Ausgabe <Ausgaben> & &amp; <script>alert(1)</script>");
    const qint64 sign = addEntry(*c.db, QStringLiteral("Zeichen"), 0, {{"Bemerkung", markup}});
    addRow(*c.db, "Wortbedeutung", {{"ID_Woerterbuch", sign}, {"Wortbedeutung", markup}});
    addEntry(*c.db, QStringLiteral("Notiz"), 0, {{"Bemerkung", markup}});
    RunSettings s = settings(Mode::Rss, "d.rss", QStringLiteral("UTF-8"));
    s.frame.kurzbeschreibung = markup;
    run(s);
    for (const char* xpath :
         {"string(/rss/channel/description)", "string(//item[contains(title, 'Zeichen')]/description)",
          "string(//item[contains(title, 'Notiz')]/description)"}) {
        const QString description = xmllint("d.rss", QString::fromLatin1(xpath));
        EXPECT_FALSE(description.contains(QStringLiteral("<script>"))) << xpath;
        QTextDocument html;
        html.setHtml(description);
        EXPECT_EQ(html.toPlainText().trimmed(), markup) << xpath << ": " << description.toStdString();
    }
}

// Line breaks of link and attachment notes stand in the page as breaks, as a remark's do.
TEST_F(Readers, HtmlPagesKeepTheLineBreaksOfLinkAndAttachmentNotes) {
    addRow(*c.db, "URL",
           {{"ID_Woerterbuch", 1},
            {"URLName", "Seite"},
            {"URL", "http://a.org/x"},
            {"URLNotiz", "eins\r\nzwei < drei\nvier"}});
    addRow(*c.db, "Attachment",
           {{"ID_Woerterbuch", 1},
            {"AttachmentName", "Bild"},
            {"Attachment", "a.jpg"},
            {"AttachmentNotiz", "fuenf\r\nsechs\rsieben"}});
    RunSettings s = settings(Mode::Html, "d.htm", QStringLiteral("UTF-8"));
    s.options.attachments = true;
    run(s);
    const QString page = QString::fromUtf8(bytes("d_1.HTM"));
    EXPECT_TRUE(page.contains(QStringLiteral("eins<BR>zwei &lt; drei<BR>vier"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("fuenf<BR>sechs<BR>sieben"))) << page.toStdString();
}

TEST_F(Readers, DelimitedTextAsksBeforeWritingCharactersAsQuestionMarks) {
    qint64 asked = -1;
    RunSettings s = settings(Mode::DelimitedText, "d.txt", QStringLiteral("ISO-8859-1"));
    s.confirmReplaced = [&asked](qint64 replaced) {
        asked = replaced;
        return false;
    };
    const RunResult refused = run(s);
    EXPECT_EQ(asked, 5 + 4); // the family with its joiners, and the Hebrew meaning
    EXPECT_EQ(refused.replacedCharacters, 9);
    EXPECT_FALSE(QFile::exists(out.filePath("d.txt")));
    s.confirmReplaced = [](qint64) { return true; };
    run(s);
    EXPECT_TRUE(bytes("d.txt").startsWith("Familie ?????^object^ 1~"));
}

// A UTF-16 page or document links a sheet written in ASCII or UTF-8: the copy beside it says
// its own set, which a browser takes before the page's; a sheet that says it already, and one
// in a set that is not UTF-8, are copied as they are.
TEST_F(Readers, StyleSheetsOfUtf16PagesDeclareTheirOwnCharacterSet) {
    QTemporaryDir sheets;
    const struct {
        const char* name;
        QByteArray content;
        QByteArray copied;
    } cases[] = {
        {"plain.css", "h2 { color: red; }\n", "@charset \"UTF-8\";\nh2 { color: red; }\n"},
        {"utf8.css", "h2::before { content: \"\xC3\xA4\"; }\n",
         "@charset \"UTF-8\";\nh2::before { content: \"\xC3\xA4\"; }\n"},
        {"said.css", "@charset \"UTF-8\";\nh2 {}\n", "@charset \"UTF-8\";\nh2 {}\n"},
        {"marked.css", "\xEF\xBB\xBFh2 {}\n", "\xEF\xBB\xBFh2 {}\n"},
        {"latin1.css", "h2::before { content: \"\xE4\"; }\n", "h2::before { content: \"\xE4\"; }\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const QString sheet = sheets.filePath(QString::fromLatin1(k.name));
        QFile f(sheet);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(k.content);
        f.close();
        for (const Mode mode : {Mode::Html, Mode::Xml}) {
            RunSettings s =
                settings(mode, mode == Mode::Html ? "d.htm" : "d.xml", QStringLiteral("UTF-16LE"));
            (mode == Mode::Html ? s.styleSheetPath : s.xmlStyleSheetPath) = sheet;
            s.programFolder = sheets.path(); // a sheet is copied from the program's folders
            EXPECT_TRUE(run(s).problems.isEmpty());
            EXPECT_EQ(bytes(QStringLiteral("Stylesheets/") + QString::fromLatin1(k.name)), k.copied);
        }
        QFile original(sheet);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(original.readAll(), k.content); // the chosen sheet itself is left alone
    }
}

// Addresses with a non-ASCII host and query in pages of legacy sets go where they say: the
// host in its ASCII form, the rest percent-encoded from UTF-8, whatever the page's set.
TEST_F(Readers, LinksOfLegacyPagesCarryTheirAddressInUtf8) {
    addRow(*c.db, "URL",
           {{"ID_Woerterbuch", 1},
            {"URLName", "Suche"},
            {"URL", QString::fromUtf8("http://b\xC3\xBC"
                                      "cher.example/s\xC3\xA4"
                                      "tze?q=\xC3\xA4&x=%41")},
            {"Rating", 0}});
    for (const char* charset : {"windows-1252", "Shift_JIS", "EUC-JP", "KOI8-R", "UTF-8"}) {
        SCOPED_TRACE(charset);
        run(settings(Mode::Html, "d.htm", QString::fromLatin1(charset)));
        QProcess p;
        p.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--xpath"),
                                            QStringLiteral("string(//h4/a/@href)"), out.filePath("d_1.HTM")});
        ASSERT_TRUE(p.waitForFinished(30000)) << "xmllint (libxml2-utils) is needed";
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                  QStringLiteral("http://xn--bcher-kva.example/s%C3%A4tze?q=%C3%A4&x=%41"));
    }
}

// Accents written as a letter and a combining mark come out as the set's own letter, not "?".
TEST_F(Readers, DecomposedAccentsBecomeTheLettersOfALegacySet) {
    addEntry(*c.db, QStringLiteral("Cafe\u0301 Cre\u0300me"));
    RunSettings s = settings(Mode::DelimitedText, "d.txt", QStringLiteral("windows-1252"));
    qint64 asked = -1;
    s.confirmReplaced = [&asked](qint64 replaced) {
        asked = replaced;
        return true;
    };
    addRow(*c.db, "Wortbedeutung", {{"ID_Woerterbuch", 2}, {"Wortbedeutung", "Nin\u0303o"}});
    run(s);
    const QByteArray text = bytes("d.txt");
    EXPECT_TRUE(text.contains("Caf\xE9 Cr\xE8me^object^")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ni\xF1o^meaning")) << text.toStdString();
    EXPECT_EQ(asked, 9); // only the family and the Hebrew meaning of the fixture
    run(settings(Mode::Xml, "d.xml", QStringLiteral("ISO-8859-1")));
    EXPECT_TRUE(bytes("d.xml").contains("Caf\xE9 Cr\xE8me"));
    EXPECT_EQ(xmllint("d.xml", "string(//object[contains(., 'Caf')])"),
              QStringLiteral("Caf\u00E9 Cr\u00E8me"));
}

} // namespace lexo::publish
