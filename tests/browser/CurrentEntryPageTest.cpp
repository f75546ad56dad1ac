#include "BrowserFixture.h"

#include "browser/CurrentEntryPage.h"
#include "browser/CurrentEntryReader.h"

#include <QFile>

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
           "<link rel=\"stylesheet\" type=\"Text/CSS\" href=\"/prog/lexomant1.css\">\r\n"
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
           "<BR>\r\n<IMG SRC=\"" + media + "/FOTO.Jpg\"width= 615.384615384615>\r\n<BR>\r\n" +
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
