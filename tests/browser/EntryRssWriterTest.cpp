#include "browser/EntryRssWriter.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimeZone>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace lexo::browser;

namespace {

const QDateTime kMoment(QDate(2026, 3, 1), QTime(22, 30), Qt::UTC); // a Sunday

RssEntryContext contextFor(qint64 entryId) {
    RssEntryContext context;
    context.channel = rssChannelFrom({"W", "me@example.org", "Ann", "(c) Ann", "Tiere"}, kMoment);
    context.entryId = entryId;
    context.texts = {"LinkTxt", "PictureTxt", "SoundTxt", "DocumentTxt", "VideoTxt", "TextTxt"};
    context.collectionPath = "/data/Dict.LXD";
    context.linkStyle = LinkStyle::WebSite;
    return context;
}

QStringList linesOf(const QString& text) {
    EXPECT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    return lines;
}

const QStringList kHead{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                        "<rss version=\"2.0\">",
                        "<channel>",
                        "<title>Tiere</title>",
                        "<description>Tiere</description>",
                        "<link>W</link>",
                        "<language>de-de</language>",
                        "<copyright>(c) Ann</copyright>",
                        "<pubDate>Sun, 01 Mar 2026 22:30:00 UT</pubDate>",
                        "<item>"};

void expectWellFormed(const QString& doc) {
    QXmlStreamReader reader(doc);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

std::vector<DictionaryExportRow> twoMeanings() {
    DictionaryExportRow a{
        .begriff = "Hund", .meaningId = 4, .wortbedeutung = "dog", .crossReference = "Katze"};
    DictionaryExportRow b = a;
    b.meaningAttribute = "Numerus";
    DictionaryExportRow c{.begriff = "Hund", .meaningId = 9, .wortbedeutung = "hound"};
    return {a, b, c};
}

TEST(EntryRssWriter, DictionaryEntryLineForLine) {
    QStringList expected = kHead;
    expected << "<title>"
             << "Hund"
             << "</title>"
             << "<description>"
             << "dog "
             << "hound "
             << "</description>"
             << "<author>me@example.org(Ann)</author>"
             << "<guid>W/12</guid>"
             << "</item>"
             << "</channel>"
             << "</rss>";
    const QString doc = writeDictionaryEntryRss(contextFor(12), twoMeanings());
    EXPECT_EQ(linesOf(doc), expected);
    expectWellFormed(doc);
}

TEST(EntryRssWriter, DefaultsForEmptyPublisherAndDescription) {
    const RssChannel channel = rssChannelFrom({" ", "", "", "", "  "}, kMoment);
    EXPECT_EQ(channel.webAddress, kDefaultWebAddress);
    EXPECT_EQ(channel.email, kDefaultEmail);
    EXPECT_EQ(channel.publisherName, kDefaultPublisherName);
    EXPECT_EQ(channel.channelText, "Lexomant");
    EXPECT_TRUE(channel.copyright.isEmpty());
    // An address that would run a script counts as none.
    EXPECT_EQ(rssChannelFrom({" javascript:alert(1)", "", "", "", ""}, kMoment).webAddress,
              kDefaultWebAddress);
}

TEST(EntryRssWriter, DateIsUniversalTimeInEnglish) {
    const QDateTime east(QDate(2026, 3, 1), QTime(23, 30), QTimeZone(3600));
    EXPECT_EQ(rfc822Date(east), "Sun, 01 Mar 2026 22:30:00 UT");
}

TEST(EntryRssWriter, LinkCollectionItems) {
    LinkExportRow a{.begriff = "Suche", .bemerkung = "R", .urlName = "A", .url = "U1", .crossReference = "x"};
    LinkExportRow b = a;
    b.urlName = "B";
    b.url = "U2";
    QStringList expected = kHead;
    expected << "<title>"
             << "Suche"
             << "</title>"
             << "<description>"
             << "R"
             << "</description>"
             << "<author>me@example.org(Ann)</author>"
             << "<guid>W/5</guid>"
             << "</item>";
    for (const auto& [name, url] : {std::pair{"A", "U1"}, std::pair{"B", "U2"}})
        expected << "<item>"
                 << "<title>" << QString("Suche - ") + name << "</title>"
                 << "<description>"
                 << "LinkTxt</description>"
                 << "<link>" << url << "</link>"
                 << "</item>";
    expected << ""
             << ""
             << "</channel>"
             << "</rss>";
    EXPECT_EQ(linesOf(writeLinkEntryRss(contextFor(5), {a, a, b, b})), expected);

    LinkExportRow bare{.begriff = "Leer"};
    const QStringList lines = linesOf(writeLinkEntryRss(contextFor(5), {bare}));
    EXPECT_EQ(lines.mid(lines.size() - 5), (QStringList{"</item>", "", "", "</channel>", "</rss>"}));
}

TEST(EntryRssWriter, FileItemsWithEnclosures) {
    RssEntryContext context = contextFor(12);
    context.files = EntryFiles{EntryFile{"D12.JPG", 1234},
                               EntryFile{"D12.MP3", 99},
                               {EntryFile{"manual.pdf", 5}, EntryFile{"/docs/plan a.dwg", 0}}};
    const QStringList expected{
        "<item>",
        "<title> Hund </title>",
        "<description> PictureTxt </description>",
        "<enclosure url=\"W/Dict/D12.JPG\" length =\"1234\" type=\"image/jpeg\" />",
        "<guid>W/12B</guid>",
        "</item>",
        "<item>",
        "<title> Hund </title>",
        "<description> SoundTxt </description>",
        "<enclosure url=\"W/Dict/D12.MP3\" length =\"99\" type=\"audio/x-wav\" />",
        "<guid>W/12K</guid>",
        "</item>",
        "<item>",
        "<title> Hund </title><description> DocumentTxt </description>",
        "<enclosure url=\"W/Dict/manual.pdf\" length =\"5\" type=\"application/pdf\" />",
        "<guid>W/121A</guid>",
        "</item>",
        "<item>",
        "<title> Hund </title><description> DocumentTxt </description>",
        "<enclosure url=\"file:///docs/plan%20a.dwg\" length =\"0\" type=\"application/acad\" />",
        "<guid>W/122A</guid>",
        "</item>"};
    EXPECT_EQ(linesOf(writeRssFileItems("Hund", context)), expected);
    const QString doc = writeDictionaryEntryRss(context, twoMeanings());
    EXPECT_TRUE(doc.endsWith(writeRssFileItems("Hund", context) + "</channel>\r\n</rss>\r\n"));
    expectWellFormed(doc);

    context.files = EntryFiles{};
    EXPECT_EQ(writeDictionaryEntryRss(context, twoMeanings()),
              writeDictionaryEntryRss(contextFor(12), twoMeanings()));
}

TEST(EntryRssWriter, MarkupInTheDataStaysWellFormed) {
    RssEntryContext context = contextFor(3);
    context.channel =
        rssChannelFrom({"http://a.example/?x=1&y=<2>", "a&b", "<Ann>", "\"c\" & co", "R&D <x>"}, kMoment);
    context.files = EntryFiles{EntryFile{"a\"b&<c>.gif", 1}, std::nullopt, {EntryFile{"x&y \"z\".txt", 2}}};
    DictionaryExportRow row{
        .begriff = "Tom & <Jerry> \x01", .meaningId = 1, .wortbedeutung = "cat & mouse </x>"};
    const QString doc = writeDictionaryEntryRss(context, {row});
    EXPECT_TRUE(doc.contains("Tom &amp; &lt;Jerry&gt; \r\n"));
    expectWellFormed(doc);

    LinkExportRow link{.begriff = "A&B", .bemerkung = "<b>", .urlName = "n<", .url = "http://x/?a=1&b=2"};
    expectWellFormed(writeLinkEntryRss(context, {link}));
}

// What xmllint, a real XML reader, finds in the document for an XPath expression.
QString xpathOf(const QString& doc, const QString& xpath) {
    QTemporaryDir dir;
    QFile file(dir.filePath("feed.rss"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(doc.toUtf8());
    file.close();
    QProcess p;
    p.start("xmllint", {"--xpath", xpath, file.fileName()});
    EXPECT_TRUE(p.waitForFinished(30000)) << "xmllint (libxml2-utils) is needed";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The text of a description as a feed reader shows it: the XML's text read as HTML.
QString shownAsHtml(const QString& html) {
    QTextDocument page;
    page.setHtml(html);
    return page.toPlainText().trimmed();
}

// A feed reader takes a description as HTML: the stored text arrives as typed, a tag or a script
// in it as plain characters; a link that would run script is no link; the author's address has
// no raw blanks.
TEST(EntryRssWriter, FeedReadersShowTheStoredText) {
    const QString markup = "Ausgabe <Ausgaben> & &amp; <script>alert(1)</script>";
    RssEntryContext context = contextFor(7);
    context.channel = rssChannelFrom({" http://a.org/my dict ", "a@b.org", "Ann", "", markup}, kMoment);
    DictionaryExportRow meaning{.begriff = "Zeichen", .meaningId = 1, .wortbedeutung = markup};
    const QString dictionary = writeDictionaryEntryRss(context, {meaning});
    EXPECT_EQ(xpathOf(dictionary, "string(/rss/channel/link)"), "http://a.org/my%20dict");
    EXPECT_EQ(xpathOf(dictionary, "string(//item/guid)"), "http://a.org/my%20dict/7");
    for (const char* xpath : {"string(/rss/channel/description)", "string(//item/description)"}) {
        const QString description = xpathOf(dictionary, xpath);
        EXPECT_FALSE(description.contains("<script>")) << xpath;
        EXPECT_EQ(shownAsHtml(description), markup) << xpath;
    }
    EXPECT_EQ(xpathOf(dictionary, "string(/rss/channel/title)"), markup);

    LinkExportRow note{
        .begriff = "Seite", .bemerkung = markup, .urlName = "gut", .url = "http://x.org/?a=1&b=2"};
    LinkExportRow script = note;
    script.urlName = "böse";
    script.url = " JavaScript:alert(document.cookie)";
    const QString links = writeLinkEntryRss(context, {note, script});
    EXPECT_EQ(shownAsHtml(xpathOf(links, "string(/rss/channel/item[1]/description)")), markup);
    EXPECT_EQ(xpathOf(links, "string(//item[contains(title, 'gut')]/link)"), "http://x.org/?a=1&b=2");
    EXPECT_EQ(xpathOf(links, "count(//item[contains(title, 'böse')]/link)"), "0");
    EXPECT_TRUE(xpathOf(links, "string(//item[contains(title, 'böse')]/description)").contains("alert"));
}

TEST(EntryRssWriter, NoRowsNoDocument) {
    EXPECT_TRUE(writeDictionaryEntryRss(contextFor(1), {}).isEmpty());
    EXPECT_TRUE(writeLinkEntryRss(contextFor(1), {}).isEmpty());
}

} // namespace
