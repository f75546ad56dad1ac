#include "BrowserFixture.h"

#include "browser/CurrentEntryPage.h"
#include "browser/CurrentEntryReader.h"
#include "browser/ShownText.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::browser;
using namespace lexo::browser::testing;

namespace {

struct PageFixture {
    Collection c;
    qint64 haus = 0;
};

// Haus with a pronunciation, a remark over two lines, a picture, an attribute, a
// cross-reference, the meaning "house" with one example and "home" without, each with its
// flat row.
void fill(PageFixture& f) {
    jet::Database& db = *f.c.db;
    jet::Transaction t(db);
    const qint64 wohnung = addEntry(db, "Wohnung");
    f.haus = addEntry(
        db, "Haus", 0,
        {{"Aussprache", "haʊs"}, {"Bemerkung", "x\r\ny"}, {"Bild", "FOTO.Jpg"}, {"Klang", QVariant()}});
    const qint64 genus = addRow(db, "WKategorie", {{"Kategorie", "Genus"}, {"Abkuerzung", "G"}});
    addRow(db, "relWoertWKat",
           {{"ID_Woerterbuch", f.haus}, {"ID_WKategorie", genus}, {"KategorieWert", "n"}});
    const qint64 house =
        addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", f.haus}, {"Wortbedeutung", "house"}});
    const qint64 home = addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", f.haus}, {"Wortbedeutung", "home"}});
    addRow(db, "WortBedBsp",
           {{"ID_Wortbedeutung", house}, {"Beispiel", "das Haus"}, {"Beispieluebersetzung", "the house"}});
    addRow(db, "Querverweis",
           {{"ID_Woerterbuch", f.haus}, {"ID_WoerterbuchQV", wohnung}, {"Querverweis", "Wohnung"}});
    addRow(db, "WoerterbuchFlat",
           {{"ID_Woerterbuch", f.haus},
            {"EigenschaftenZumBegriff", "Genus: n"},
            {"AbkEigenschaftenZumBegriff", "G: n"},
            {"Querverweise", "Wohnung"}});
    addRow(db, "WortbedeutungFlat", {{"ID_Wortbedeutung", house}, {"SachgebieteZurWortbedeutung", "Bau"}});
    addRow(db, "WortbedeutungFlat", {{"ID_Wortbedeutung", home}});
    t.commit();
}

PageSettings settings(const QString& media) {
    PageSettings s;
    s.fontVon = "Arial";
    s.fontNach = "Times";
    s.fontLautschrift = "IPA";
    s.fontBemerkung = "Remark";
    s.enumMeaning = true;
    s.styleSheetPath = "/prog/lexomant1.css";
    s.appPath = "/prog";
    s.headings = {"Attributes:", "Subjects:", "M-Attributes:", "M-Subjects:", "See:", "Links:"};
    s.mediaFolder = media;
    s.browserWidthPx = 800;
    return s;
}

QString expectedPage(const QString& media) {
    const QString neutral = "<FONT\r\nFace=\"Arial Unicode MS\">\r\n</FONT>\r\n";
    return "<HTML lang=\"de\">\r\n<HEAD>\r\n"
           "<META http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">\r\n"
           "<link rel=\"stylesheet\" type=\"Text/CSS\" href=\"file:///prog/lexomant1.css\">\r\n"
           "</HEAD>\r\n<BODY>\r\n"
           "<H1>\r\n<FONT\r\nFace=\"Arial\">\r\nHaus</FONT>\r\n</H1>\r\n" +
           neutral + "<FONT\r\ncolor=#0000FF Face=\"IPA\">\r\n<EM>\r\n [haʊs]<BR>\r\n</EM>\r\n</FONT>\r\n" +
           neutral +
           "<P>Attributes:<A> Genus: n\r\n</A></P>\r\n"
           // "home" sorts first: a meaning without examples.
           "<H2>\r\n1. <FONT\r\nFace=\"Times\">\r\nhome\r\n</FONT>\r\n</H2>\r\n" +
           neutral + "<H2>\r\n2. <FONT\r\nFace=\"Times\">\r\nhouse</FONT>\r\n" + neutral +
           ": \r\n<B><FONT\r\nFace=\"Arial\">\r\ndas Haus\r\n</FONT>\r\n" + neutral +
           "</B>--> \r\n<I><FONT\r\nFace=\"Times\">\r\nthe house<BR>\r\n</FONT>\r\n</I>" + neutral +
           "</H2>\r\n" + neutral + "<P>M-Subjects:<A> Bau\r\n</A></P>\r\n" +
           "<H6>\r\n<FONT\r\nFace=\"Remark\">\r\nx\r<BR>y\r\n</FONT>\r\n" + neutral + "</H6>\r\n" +
           "<BR>\r\n<IMG SRC=\"file://" + media + "/FOTO.Jpg\"width= 615.384615384615>\r\n<BR>\r\n" +
           "<H4>\r\nSee: Wohnung\r\n</H4>\r\n</BODY>\r\n</HTML>\r\n";
}

TEST(CurrentEntryPageTest, WritesThePageByteForByte) {
    PageFixture f;
    fill(f);
    const QString media = f.c.dir.filePath("dict");
    const CurrentEntry entry = readCurrentEntry(*f.c.db, int(f.haus));
    const QString text = currentEntryPageText(entry, readPageMeanings(*f.c.db, int(f.haus)),
                                              readPageSections(*f.c.db, int(f.haus)), settings(media));
    const QString path = writeCurrentEntryPage(f.c.dir.path(), text);
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray expected = QByteArray("\xEF\xBB\xBF") + expectedPage(media).toUtf8();
    EXPECT_EQ(bytes.toStdString(), expected.toStdString());
}

// The user's text is text on the page: markup, ampersands and quotes in any field show as typed.
TEST(CurrentEntryPageTest, ShowsTheUsersMarkupAsText) {
    const QString hostile = QStringLiteral("<b>Fett</b> & \"x\" <img src=x>");
    const QString escaped = QStringLiteral("&lt;b&gt;Fett&lt;/b&gt; &amp; &quot;x&quot; &lt;img src=x&gt;");
    CurrentEntry entry;
    entry.woerterbuch.ID_Woerterbuch = 1;
    entry.woerterbuch.Begriff = hostile;
    entry.woerterbuch.Aussprache = hostile;
    entry.woerterbuch.Bemerkung = hostile;
    entry.flat.ID_Woerterbuch = 1;
    entry.flat.EigenschaftenZumBegriff = hostile;
    entry.flat.Querverweise = hostile;
    STURL url;
    url.URLName = hostile;
    url.URL = QStringLiteral("http://example.org/?a=1&b=\"2\"");
    url.URLNotiz = hostile;
    entry.urls.push_back(url);
    PageMeaningRow meaning;
    meaning.meaningId = 7;
    meaning.meaning = hostile;
    meaning.example = hostile;
    meaning.translation = hostile;
    for (int kind : {1, 2}) {
        PageSettings s = settings(QString());
        s.projektTyp = kind;
        // The fonts are the collection's settings: their names are text as well.
        s.fontVon = s.fontNach = s.fontLautschrift = s.fontBemerkung = hostile;
        const QString page = currentEntryPageText(entry, {meaning}, {}, s);
        SCOPED_TRACE(kind);
        EXPECT_FALSE(page.contains(QStringLiteral("<b>Fett"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("<img src=x>")));
        EXPECT_TRUE(page.contains(escaped));
        if (kind == 2) {
            EXPECT_TRUE(
                page.contains(QStringLiteral("HREF=\"http://example.org/?a=1&amp;b=&quot;2&quot;\"")));
        }
    }
}

// The value of every SRC or HREF attribute of the page, unescaped.
QStringList addressesOf(const QString& page) {
    QStringList found;
    static const QRegularExpression attribute(QStringLiteral("(?:SRC|HREF|href)=\"([^\"]*)\""));
    for (const QRegularExpressionMatch& m : attribute.globalMatch(page))
        found << m.captured(1)
                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return found;
}

// What the page loads are files named as URLs: a quote in a stored path ends no attribute, and a
// "#" or "%" in a folder or file name stays part of the name.
TEST(CurrentEntryPageTest, FilesItLoadsAreUrlsOfThoseFiles) {
    CurrentEntry entry;
    entry.woerterbuch.ID_Woerterbuch = 1;
    entry.woerterbuch.Begriff = QStringLiteral("Haus");
    entry.woerterbuch.Bild = QStringLiteral("Nr #1 100%.jpg");
    STURL url;
    url.URL = QStringLiteral("http://example.org/");
    url.Rating = 2;
    entry.urls.push_back(url);
    PageSettings s = settings(QStringLiteral("/data/Dict #2"));
    s.styleSheetPath = QStringLiteral("/prog/x.css\"><script>alert(1)</script>");
    s.appPath = QStringLiteral("/opt/Lexo #3");
    s.showRating = true;
    for (int kind : {1, 2}) {
        s.projektTyp = kind;
        const QString page = currentEntryPageText(entry, {}, {}, s);
        EXPECT_FALSE(page.contains(QStringLiteral("<script>"))) << page.toStdString();
        QStringList files;
        for (const QString& address : addressesOf(page))
            if (address.startsWith(QStringLiteral("file:")))
                files << QUrl(address).toLocalFile();
        QStringList expected{s.styleSheetPath, QStringLiteral("/data/Dict #2/Nr #1 100%.jpg")};
        if (kind == 2)
            expected << QStringLiteral("/opt/Lexo #3/Images/Rating.gif")
                     << QStringLiteral("/opt/Lexo #3/Images/Rating.gif");
        EXPECT_EQ(files, expected) << page.toStdString();
    }
}

// Only web and mail addresses are links on the page; another scheme's address is text. A link
// note keeps its line breaks as the remark does.
TEST(CurrentEntryPageTest, LinksFollowThePublishedPagesRule) {
    CurrentEntry entry;
    entry.woerterbuch.ID_Woerterbuch = 1;
    const QStringList live{QStringLiteral("http://example.org/a"), QStringLiteral("mailto:a@example.org"),
                           QStringLiteral("seite.htm")};
    const QStringList dead{QStringLiteral("javascript:alert(1)"),   QStringLiteral(" JaVaScRiPt:alert(2)"),
                           QStringLiteral("java\tscript:alert(3)"), QStringLiteral("data:text/html,<b>x</b>"),
                           QStringLiteral("file:///etc/passwd"),    QStringLiteral("vbscript:msgbox(4)")};
    for (const QString& address : live + dead) {
        STURL u;
        u.URLName = QStringLiteral("Name");
        u.URL = address;
        u.URLNotiz = QStringLiteral("eins\r\nzwei\nfrei");
        entry.urls.push_back(u);
    }
    for (bool separate : {false, true}) {
        PageSettings s = settings(QString());
        s.projektTyp = 2;
        s.showUrlSeparate = separate;
        const QString page = currentEntryPageText(entry, {}, {}, s);
        SCOPED_TRACE(separate);
        EXPECT_EQ(page.count(QStringLiteral("<A HREF=")), live.size()) << page.toStdString();
        for (const QString& address : live)
            EXPECT_TRUE(addressesOf(page).contains(address)) << address.toStdString();
        for (const QString& address : dead)
            EXPECT_FALSE(addressesOf(page).contains(address)) << address.toStdString();
        EXPECT_EQ(page.count(QStringLiteral("eins\r<BR>zwei<BR>frei<BR>")), live.size() + dead.size());
    }
}

// A text of many megabytes shows its beginning and a note that there is more.
TEST(CurrentEntryPageTest, ALongTextShowsItsBeginningAndSaysThereIsMore) {
    CurrentEntry entry;
    entry.woerterbuch.ID_Woerterbuch = 1;
    entry.woerterbuch.Begriff = QStringLiteral("Haus");
    entry.woerterbuch.Bemerkung = QStringLiteral("<Anfang>") + QString(3'000'000, QLatin1Char('x'));
    PageMeaningRow meaning;
    meaning.meaning = QString(3'000'000, QLatin1Char('m'));
    PageSettings s = settings(QString());
    s.longTextNote = QStringLiteral("[%1 of %2]");
    const QString page = currentEntryPageText(entry, {meaning}, {}, s);
    EXPECT_LT(page.size(), 3 * kShownTextLimit);
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;Anfang&gt;xxx")));
    const QLocale locale;
    EXPECT_TRUE(page.contains(
        QStringLiteral("[%1 of %2]").arg(locale.toString(kShownTextLimit), locale.toString(3'000'008))))
        << page.right(200).toStdString();
    EXPECT_TRUE(page.contains(
        QStringLiteral("[%1 of %2]").arg(locale.toString(kShownTextLimit), locale.toString(3'000'000))));
}

// Cut where the limit falls, a pair of surrogates never split; short texts stay whole.
TEST(ShownTextTest, CutsOnlyLongTextsAndNeverHalfACharacter) {
    const QString apple = QString::fromUtf8("\xF0\x9F\x8D\x8E");
    const struct {
        QString text;
        qsizetype limit;
        QString shown;
        bool cut;
    } cases[] = {
        {QString(), 3, QString(), false},
        {QStringLiteral("abc"), 3, QStringLiteral("abc"), false},
        {QStringLiteral("abcd"), 3, QStringLiteral("abc"), true},
        {QStringLiteral("ab") + apple, 3, QStringLiteral("ab"), true},
        {QStringLiteral("a") + apple + QStringLiteral("b"), 3, QStringLiteral("a") + apple, true},
    };
    for (const auto& c : cases) {
        const ShownText shown = shownText(c.text, c.limit);
        EXPECT_EQ(shown.text, c.shown) << c.text.toStdString();
        EXPECT_EQ(shown.cut, c.cut) << c.text.toStdString();
        EXPECT_EQ(shown.whole, c.text.size());
    }
    EXPECT_EQ(shownLine(QStringLiteral("abcd"), 3), QStringLiteral("abc") + QChar(0x2026));
    EXPECT_EQ(shownWithNote(QStringLiteral("abcd"), 2, QStringLiteral("%1/%2")), QStringLiteral("ab\n\n2/4"));
}

TEST(CurrentEntryReaderTest, ReadsNullsAsEmptyAndTheRowsOfEachList) {
    PageFixture f;
    fill(f);
    const CurrentEntry e = readCurrentEntry(*f.c.db, int(f.haus));
    EXPECT_EQ(e.woerterbuch.Begriff, "Haus");
    EXPECT_TRUE(e.woerterbuch.Klang.isEmpty());
    EXPECT_EQ(e.kategorien.size(), 1u);
    EXPECT_EQ(e.kategorien[0].Kategoriewert, "n");
    EXPECT_EQ(e.querverweise.size(), 1u);
    ASSERT_EQ(e.wortbedBeispiele.size(), 2u);
    EXPECT_EQ(e.flat.Querverweise, "Wohnung");
    EXPECT_THROW(readCurrentEntry(*f.c.db, 999), jet::JetError);
}

TEST(MediaFilePathTest, KeepsNamesInsideTheCompanionFolder) {
    EXPECT_EQ(mediaFilePath("/c/dict/", "a.jpg"), "/c/dict/a.jpg");
    EXPECT_EQ(mediaFilePath("/c/dict", "sub\\a.jpg"), "/c/dict/sub/a.jpg");
    EXPECT_TRUE(mediaFilePath("/c/dict", "../secret.jpg").isEmpty());
    EXPECT_TRUE(mediaFilePath("/c/dict", "").isEmpty());
}

} // namespace
