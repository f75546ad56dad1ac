// Whole runs over a small collection: every published mode is complete and well-formed.
#include "publish/PublishRun.h"
#include "publish/CollectionSource.h"
#include "publish/ElementFonts.h"
#include "publish/EntryLoop.h"
#include "publish/PrintRun.h"

#include "../browser/BrowserFixture.h"
#include "database/rows/PrintFonts.h"
#include "filter/QueryRewriter.h"
#include "jet/Database.h"
#include "shell/SharedCodes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lexo::publish {
namespace {

using browser::testing::addEntry;
using browser::testing::addRow;
using browser::testing::Collection;
using Mode = OutputKind;

// Three main entries (Apfel with a sub-entry, Birne, Citrus), meanings with examples, an
// attribute, an attachment and a cross-reference from Apfel to Citrus.
struct PublishFixture : ::testing::Test {
    Collection c;
    qint64 apfel = 0, birne = 0, citrus = 0, apfelbaum = 0;
    QTemporaryDir out;

    void SetUp() override {
        jet::Database& db = *c.db;
        apfel = addEntry(db, QStringLiteral("Apfel"), 0,
                         {{"Aussprache", "apfl"}, {"Bemerkung", "Obst & mehr"}, {"Bild", "a b.jpg"}});
        birne = addEntry(db, QStringLiteral("Birne"));
        citrus = addEntry(db, QStringLiteral("Citrus"));
        apfelbaum = addEntry(db, QStringLiteral("Apfelbaum"), apfel);
        const qint64 m1 =
            addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", apfel}, {"Wortbedeutung", "apple"}});
        addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", apfel}, {"Wortbedeutung", "pome <fruit>"}});
        addRow(db, "WortBedBsp",
               {{"ID_Wortbedeutung", m1}, {"Beispiel", "Ein Apfel"}, {"Beispieluebersetzung", "An apple"}});
        const qint64 m3 =
            addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", apfelbaum}, {"Wortbedeutung", "apple tree"}});
        addRow(db, "WortBedBsp", {{"ID_Wortbedeutung", m3}, {"Beispiel", "Der Baum"}});
        addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", citrus}, {"Wortbedeutung", "citrus"}});
        const qint64 k = addRow(db, "WKategorie", {{"Kategorie", "Farbe"}, {"Abkuerzung", "Fb"}});
        addRow(db, "relWoertWKat",
               {{"ID_Woerterbuch", apfel}, {"ID_WKategorie", k}, {"KategorieWert", "rot"}});
        addRow(db, "Attachment",
               {{"ID_Woerterbuch", apfel},
                {"AttachmentName", "Bild"},
                {"Attachment", "apfel.jpg"},
                {"AttachmentNotiz", "Note"}});
        addRow(db, "URL",
               {{"ID_Woerterbuch", birne}, {"URLName", "X"}, {"URL", "http://x.org"}, {"Rating", 2}});
        addRow(db, "Querverweis",
               {{"ID_Woerterbuch", apfel}, {"ID_WoerterbuchQV", citrus}, {"Querverweis", "Citrus"}});
    }

    RunSettings settings(OutputKind mode, const QString& file) {
        RunSettings s;
        s.mode = mode;
        s.outputPath = out.filePath(file);
        s.entriesPerPage = 2;
        s.texts = {QStringLiteral("Eigenschaften:"), QStringLiteral("Sachgebiete:"), {}, {},
                   QStringLiteral("Beispiele:"),     QStringLiteral("Querverweise")};
        s.frame.projektTyp = 1;
        s.frame.programName = QStringLiteral("Lexomant");
        s.frame.indexCaption = QStringLiteral("Index");
        s.frame.today = QDate(2026, 12, 27);
        s.web = {browser::LinkStyle::Relative, QStringLiteral("http://a.org"), QStringLiteral("dict.lxd")};
        s.authorUrl = QStringLiteral("http://a.org");
        s.mediaFolderPath = c.dir.filePath("dict");
        s.fieldSeparator = QLatin1Char('^');
        s.recordSeparator = QLatin1Char('~');
        s.labelText = [](int n) { return QString::number(n); };
        return s;
    }

    RunResult run(const RunSettings& s, SelectionRequest request = {}) {
        CollectionSource collections(*c.db, {});
        return runPublication(*c.db, s, request, collections);
    }

    // The print window's rewriting with a further open collection.
    static SelectionRequest overFurther(const QString& path) {
        filter::FilterContext context;
        context.caller = filter::CallerWindow::Print;
        context.furtherCollections = {path};
        SelectionRequest request;
        request.rewrite = [context](const QString& sql) {
            return filter::rewriteQuery(sql, context).statement;
        };
        return request;
    }

    QString read(const QString& file) {
        QFile f(out.filePath(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return QString::fromUtf8(f.readAll());
    }
};

void expectWellFormed(const QString& text) {
    QXmlStreamReader xml(text);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
}

TEST_F(PublishFixture, XmlHoldsEveryEntryOnceWithItsElements) {
    const RunResult r = run(settings(Mode::Xml, "dict.xml"));
    EXPECT_EQ(r.entries, 3);
    const QString xml = read("dict.xml");
    expectWellFormed(xml);
    EXPECT_TRUE(
        xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<lexomant>\r\n")));
    EXPECT_EQ(xml.count(QStringLiteral("<lexomantobject>")), 3);
    EXPECT_EQ(xml.count(QStringLiteral("<lexomantsubobject>")), 1);
    EXPECT_EQ(xml.count(QStringLiteral("<categoryobject> Farbe: rot </categoryobject>")), 1);
    EXPECT_EQ(xml.count(QStringLiteral("<example> Ein Apfel </example>")), 1);
    EXPECT_TRUE(xml.contains(QStringLiteral("<example> Der Baum </example>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<meaning> pome &lt;fruit&gt; </meaning>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<attachment> dict/apfel.jpg </attachment>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<picture> dict/a%20b.jpg </picture>")));
    EXPECT_LT(xml.indexOf(QStringLiteral("Apfel")), xml.indexOf(QStringLiteral("Birne")));
}

TEST_F(PublishFixture, HtmlPagesHoldTheirEntriesAndLinkAcrossPages) {
    RunSettings s = settings(Mode::Html, "Dict.htm");
    s.newIconPath = QStringLiteral("/app/images/neu.gif");
    s.newNumberOfDays = 30;
    s.showRating = true;
    const RunResult r = run(s);
    EXPECT_EQ(r.entries, 3);
    EXPECT_EQ(r.pages, 2);
    const QString page1 = read("Dict_1.HTM");
    const QString page2 = read("Dict_2.HTM");
    const QString index = read("Dict_INDEX.HTM");
    EXPECT_TRUE(page1.startsWith(
        QStringLiteral("<!doctype html>\r\n<HTML lang=\"de\">\r\n<HEAD>\r\n<META charset=")));
    EXPECT_TRUE(page1.contains(QStringLiteral("<H2>Apfel <IMG SRC=\"Images/neu.gif\"></H2>")));
    EXPECT_TRUE(page1.contains(QStringLiteral("<H2>Birne <IMG SRC=\"Images/neu.gif\"></H2>")));
    EXPECT_TRUE(
        page1.contains(QStringLiteral("<H4><A HREF=\"http://x.org\">X</A> <IMG SRC=\"Images/Rating.gif\"> "
                                      "<IMG SRC=\"Images/Rating.gif\"></H4>")));
    EXPECT_TRUE(page1.contains(
        QStringLiteral("<P>Obst &amp; mehr</P>\r\n<IMG SRC=\"dict/a%20b.jpg\" ALT=\"Apfel\"><BR>")));
    EXPECT_TRUE(page1.contains(QStringLiteral("<A HREF=\"Dict_2.HTM#E%1\">Citrus</A>").arg(citrus)));
    EXPECT_TRUE(page1.contains(QStringLiteral("<a HREF=\"Dict_INDEX.HTM\">Index</a>")));
    EXPECT_TRUE(page1.endsWith(QStringLiteral("</footer>\r\n</BODY>\r\n</HTML>\r\n")));
    EXPECT_TRUE(page2.contains(QStringLiteral("<H2>Citrus <IMG SRC=\"Images/neu.gif\"></H2>")));
    EXPECT_FALSE(page2.contains(QStringLiteral("Birne")));
    EXPECT_TRUE(index.contains(QStringLiteral("<a HREF=\"Dict_1.HTM\">Apfel - Birne</a><BR>")));
    EXPECT_TRUE(index.contains(QStringLiteral("<a HREF=\"Dict_2.HTM\">Citrus</a><BR>")));

    // The entries were made 26 days before the run: new while that is under the day limit.
    for (const auto& [days, isNew] : {std::pair{27, true}, std::pair{26, false}}) {
        SCOPED_TRACE(days);
        const QString base = QStringLiteral("New%1").arg(days);
        RunSettings n = settings(Mode::Html, base + QStringLiteral(".htm"));
        n.newIconPath = QStringLiteral("/app/images/neu.gif");
        n.newNumberOfDays = days;
        run(n);
        EXPECT_EQ(read(pageFileName(base, 1))
                      .contains(QStringLiteral("<H2>Apfel <IMG SRC=\"Images/neu.gif\"></H2>")),
                  isNew);
    }

    // Terms with markup characters on the first and last place of a page: the index line escapes them.
    addEntry(*c.db, QStringLiteral("Q&A <1>"));
    addEntry(*c.db, QStringLiteral("Q\"2\">"));
    RunSettings q = settings(Mode::Html, "Q.htm");
    q.letters.letter = QStringLiteral("Q");
    EXPECT_EQ(run(q).entries, 2);
    EXPECT_TRUE(
        read("Q_INDEX.HTM")
            .contains(QStringLiteral("<a HREF=\"Q_1.HTM\">Q&quot;2&quot;&gt; - Q&amp;A &lt;1&gt;</a><BR>")))
        << read("Q_INDEX.HTM").toStdString();
}

// Page boundaries: the last page ends with the last entry (no page after a full one), a
// sub-entry stands on its main entry's page, and a cross-reference names its target's page.
TEST_F(PublishFixture, HtmlPagesEndWithTheLastEntryAndLinksNameTheirPage) {
    struct Case {
        int perPage;
        int pages;
        int citrusPage;
    };
    for (const Case& k : {Case{1, 3, 3}, Case{2, 2, 2}, Case{3, 1, 1}, Case{4, 1, 1}}) {
        SCOPED_TRACE(k.perPage);
        const QString base = QStringLiteral("P%1").arg(k.perPage);
        RunSettings s = settings(Mode::Html, base + QStringLiteral(".htm"));
        s.entriesPerPage = k.perPage;
        const RunResult r = run(s);
        EXPECT_EQ(r.entries, 3);
        EXPECT_EQ(r.pages, k.pages);
        EXPECT_EQ(r.files.size(), k.pages + 1);
        EXPECT_FALSE(QFileInfo::exists(out.filePath(pageFileName(base, k.pages + 1))));
        const QString first = read(pageFileName(base, 1));
        EXPECT_TRUE(first.contains(QStringLiteral("Apfelbaum")));
        EXPECT_TRUE(first.contains(QStringLiteral("<A HREF=\"%1#E%2\">Citrus</A>")
                                       .arg(pageFileName(base, k.citrusPage))
                                       .arg(citrus)));
        const QString last = read(pageFileName(base, k.pages));
        EXPECT_TRUE(last.contains(QStringLiteral("<H2>Citrus")));
        EXPECT_TRUE(last.endsWith(QStringLiteral("</footer>\r\n</BODY>\r\n</HTML>\r\n")));
        EXPECT_EQ(read(base + QStringLiteral("_INDEX.HTM")).count(QStringLiteral("<a HREF=\"") + base + u'_'),
                  k.pages);
    }

    // A letter no term begins with: no page, and an index that links none.
    RunSettings none = settings(Mode::Html, QStringLiteral("None.htm"));
    none.letters.letter = QStringLiteral("Z");
    const RunResult r = run(none);
    EXPECT_EQ(r.entries, 0);
    EXPECT_EQ(r.pages, 0);
    EXPECT_EQ(r.files, QStringList{out.filePath(QStringLiteral("None_INDEX.HTM"))});
    EXPECT_FALSE(read(QStringLiteral("None_INDEX.HTM")).contains(QStringLiteral("None_1.HTM")));
}

// Read range of entries by range, the selection of one collection gives the rows of its whole
// statement: equal keys and case forms (in one block each, sorted: the order within equal keys
// is the plan's), umlauts, an entry without a sort key, sub-entries left to their own reading.
TEST_F(PublishFixture, RangedSelectionGivesTheRowsOfTheWholeStatement) {
    jet::Database& db = *c.db;
    addEntry(db, QStringLiteral("Birne"));
    const qint64 aepfel = addEntry(db, QString::fromUtf8("\xC3\x84pfel"));
    addEntry(db, QString::fromUtf8("\xC3\xA4pfel"));
    addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", aepfel}, {"Wortbedeutung", "apples"}});
    const qint64 keyless = addEntry(db, QStringLiteral("Ohne"));
    db.execute("PARAMETERS pId Long; UPDATE Woerterbuch SET SortBegriff = Null WHERE ID_Woerterbuch = pId",
               {{"pId", keyless}});
    for (const qint64 parent : {aepfel, keyless})
        addRow(
            db, "Wortbedeutung",
            {{"ID_Woerterbuch", addEntry(db, QStringLiteral("Unter"), parent)}, {"Wortbedeutung", "under"}});
    filter::FilterContext context;
    context.caller = filter::CallerWindow::Print;
    SelectionRequest request;
    request.rewrite = [context](const QString& sql) { return filter::rewriteQuery(sql, context).statement; };
    const auto blocks = [keyless](MainRows& rows) {
        std::vector<std::vector<std::string>> out;
        QString key = QStringLiteral("-");
        EntryWalker walker(rows, {});
        for (EntryRows entry = walker.next(); !entry.empty(); entry = walker.next())
            for (const PrintRow& r : entry) {
                const QString k = r.id == keyless ? QString() : r.begriff.value_or(QString()).toLower();
                if (out.empty() || k != key)
                    out.emplace_back();
                key = k;
                out.back().push_back(
                    QStringLiteral("%1|%2|%3|%4")
                        .arg(r.id)
                        .arg(r.meaningId.value_or(-1))
                        .arg(r.kategorie.value_or(QStringLiteral("~")), r.bemerkung.value_or(""))
                        .toStdString());
            }
        for (auto& b : out)
            std::sort(b.begin(), b.end());
        return out;
    };
    MainRows whole =
        db.openRecordset(request.rewrite(db.queryDefText(QStringLiteral("PrintBegriffeErsteEbene"))),
                         jet::RecordsetType::ForwardOnly);
    const auto expected = blocks(whole);
    ASSERT_GE(expected.size(), 5u);
    EXPECT_EQ(expected.front().size(), 1u); // the entry without a key comes first
    // The sub-entries, each row with its main entry, as the whole sub-entry statement gives them.
    const auto subRows = [](const SubEntryMap& map) {
        std::vector<std::string> out;
        for (const auto& [key, entries] : map)
            for (const EntryRows& e : entries)
                for (const PrintRow& r : e)
                    out.push_back(QStringLiteral("%1|%2|%3|%4")
                                      .arg(key.second)
                                      .arg(r.id)
                                      .arg(r.meaningId.value_or(-1))
                                      .arg(r.wortbedeutung.value_or("~"))
                                      .toStdString());
        std::sort(out.begin(), out.end());
        return out;
    };
    SubEntryMap wholeSubs;
    {
        jet::Recordset rs =
            db.openRecordset(request.rewrite(db.queryDefText(QStringLiteral("PrintBegriffeFolgeEbenen"))),
                             jet::RecordsetType::ForwardOnly);
        const PrintColumns columns = PrintColumns::of(rs);
        for (; !rs.eof(); rs.moveNext()) {
            PrintRow r = readPrintRow(rs, columns);
            wholeSubs[{r.dbName, r.id1}].push_back({r});
        }
    }
    const std::vector<std::string> expectedSubs = subRows(wholeSubs);
    ASSERT_GE(expectedSubs.size(), 3u);
    for (const int perRange : {1, 2, 256}) {
        request.entriesPerRange = perRange;
        PrintSelection ranged = PrintSelectbyLetter(db, request);
        EXPECT_EQ(blocks(ranged.mainRows), expected) << perRange;
        // Written entry by entry, each main entry has its sub-entries at hand.
        PrintSelection written = PrintSelectbyLetter(db, request);
        SubEntryMap seen;
        RunResult result;
        forEachEntry(written, {}, result, {}, [&](const EntryRows& rows, const std::vector<EntryRows>& subs) {
            if (!subs.empty())
                seen[{rows.front().dbName, rows.front().id}] = subs;
        });
        EXPECT_EQ(subRows(seen), expectedSubs) << perRange;
    }
}

TEST_F(PublishFixture, LetterSkipAndSingleEntrySelectTheEntries) {
    RunSettings s = settings(Mode::DelimitedText, "dict.txt");
    s.letters.letter = QStringLiteral("b");
    s.letters.equivalents = {QStringLiteral("C"), QStringLiteral(" ")};
    EXPECT_EQ(run(s).entries, 2);
    const QString text = read("dict.txt");
    EXPECT_TRUE(text.startsWith(QStringLiteral("Birne^object^ %1~\r\n").arg(birne)));
    EXPECT_FALSE(text.contains(QStringLiteral("Apfel")));

    RunSettings single = settings(Mode::DelimitedText, "one.txt");
    SelectionRequest request;
    request.singleEntry = true;
    request.shownEntryId = apfel;
    EXPECT_EQ(run(single, request).entries, 1);
    const QString one = read("one.txt");
    EXPECT_TRUE(one.contains(QStringLiteral("Farbe: rot^category_object^ %1~\r\n").arg(apfel)));
    EXPECT_TRUE(one.contains(QStringLiteral("Der Baum^example_secondlevel^ %1~\r\n").arg(apfel)));
    EXPECT_TRUE(one.contains(QStringLiteral("Bild^attachment_name^ %1~\r\n").arg(apfel)));
    EXPECT_FALSE(one.contains(QStringLiteral("Birne")));
}

// A further open collection: its rows come through the rewriting's union, and its examples
// are read from its own file, although its ids repeat those of the open collection.
TEST_F(PublishFixture, FurtherCollectionRowsReadTheirOwnFile) {
    Collection other;
    const qint64 banane =
        addEntry(*other.db, QStringLiteral("Banane"), 0, {{"DatabaseName", other.path.toUpper()}});
    const qint64 m =
        addRow(*other.db, "Wortbedeutung", {{"ID_Woerterbuch", banane}, {"Wortbedeutung", "banana"}});
    addRow(*other.db, "WortBedBsp", {{"ID_Wortbedeutung", m}, {"Beispiel", "Gelb"}});
    ASSERT_EQ(banane, apfel); // the same id in both files
    other.db.reset();

    const SelectionRequest request = overFurther(other.path);
    CollectionSource collections(*c.db, {other.path});
    const RunSettings s = settings(Mode::DelimitedText, "both.txt");
    EXPECT_EQ(runPublication(*c.db, s, request, collections).entries, 4);
    const QString text = read("both.txt");
    EXPECT_TRUE(text.contains(QStringLiteral("Banane^object^")));
    EXPECT_EQ(text.count(QStringLiteral("Gelb^example^")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Ein Apfel^example^")), 1);
    EXPECT_LT(text.indexOf(QStringLiteral("Apfel^object^")), text.indexOf(QStringLiteral("Banane^object^")));

    CollectionSource again(*c.db, {other.path});
    EXPECT_EQ(runPublication(*c.db, settings(Mode::Html, "Both.htm"), request, again).pages, 2);
    EXPECT_TRUE(read("Both_1.HTM").contains(QStringLiteral("<H2>Banane</H2>")));
}

// The sub-entries are read whenever one collection of the run holds any, here only the further
// one; with none anywhere the run writes its main entries alone.
TEST_F(PublishFixture, SubEntriesOfAFurtherCollectionAloneAreWritten) {
    c.db->execute("UPDATE Woerterbuch SET ID_Woerterbuch1 = ID_Woerterbuch, Ebene = 1");
    Collection other;
    const lexo::testsupport::Row file{{"DatabaseName", other.path.toUpper()}};
    const qint64 tor = addEntry(*other.db, QStringLiteral("Tor"), 0, file);
    const qint64 bogen = addEntry(*other.db, QStringLiteral("Torbogen"), tor, file);
    other.db.reset();

    const SelectionRequest request = overFurther(other.path);
    CollectionSource collections(*c.db, {other.path});
    EXPECT_EQ(runPublication(*c.db, settings(Mode::DelimitedText, "sub.txt"), request, collections).entries,
              5);
    EXPECT_TRUE(read("sub.txt").contains(QStringLiteral("Torbogen^object_secondlevel^ %1~").arg(tor)));

    auto again = jet::Database::open(other.path);
    again->execute("DELETE FROM Woerterbuch WHERE ID_Woerterbuch = pId", {{"pId", bogen}});
    again.reset();
    CollectionSource none(*c.db, {other.path});
    EXPECT_EQ(runPublication(*c.db, settings(Mode::DelimitedText, "none.txt"), request, none).entries, 5);
    EXPECT_FALSE(read("none.txt").contains(QStringLiteral("secondlevel")));
}

TEST_F(PublishFixture, RssIsAWellFormedFeedWithAttachmentItems) {
    run(settings(Mode::Rss, "dict.rss"));
    const QString rss = read("dict.rss");
    expectWellFormed(rss);
    EXPECT_EQ(rss.count(QStringLiteral("<item>")), 4);
    EXPECT_TRUE(rss.contains(QStringLiteral("<guid>http://a.org/") + QString::number(apfel) +
                             QStringLiteral("1A</guid>")));
    // Escaped for the HTML a reader makes of a description, then for the XML.
    EXPECT_TRUE(
        rss.contains(QStringLiteral("<description> apple; pome &amp;lt;fruit&amp;gt; </description>")));
}

TEST_F(PublishFixture, PrintedOutputRunsOverThePages) {
    database::WriteDefaultPrintFonts(*c.db, {QStringLiteral("Arial"), QStringLiteral("Arial"),
                                             QStringLiteral("Arial"), QStringLiteral("Arial")});
    ElementFonts fonts;
    fonts.load(*c.db);
    QPdfWriter pdf(out.filePath("print.pdf"));
    CollectionSource collections(*c.db, {});
    const RunResult r = runPrint(*c.db, settings(Mode::PrinterOrPreview, {}), {}, collections, fonts, pdf);
    EXPECT_EQ(r.entries, 3);
    EXPECT_GE(r.pages, 1);
}

TEST(CompanionFolders, CopyTheMediaFolderButNeverIntoItself) {
    QTemporaryDir root;
    const QString media = root.filePath("Dict");
    ASSERT_TRUE(QDir().mkpath(media + "/out"));
    QFile file(media + "/a.jpg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_TRUE(copyCompanionFolders({}, media, "Dict", root.filePath("site")).problems.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(root.filePath("site/Dict/a.jpg")));

    // The output folder inside the media folder: refused and said, not copied without end.
    EXPECT_EQ(copyCompanionFolders({}, media, "Dict", media + "/out").problems.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(media + "/out/Dict"));
}

// A received media folder: only its regular files and real sub-folders go beside the pages;
// links, a pipe and the browser's own page stay behind, and the left-out entries are named.
TEST(CompanionFolders, CopyOnlyRegularFilesNeverThroughALinkNorTheBrowsersPage) {
    QTemporaryDir root;
    const QString media = root.filePath("Dict");
    const QString secret = root.filePath("private/secret.txt");
    ASSERT_TRUE(QDir().mkpath(media + "/sub"));
    ASSERT_TRUE(QDir().mkpath(root.filePath("private")));
    for (const QString& path :
         {media + "/a.jpg", media + "/sub/b.jpg", media + "/CurrentEntry.HTM", secret}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    ASSERT_TRUE(QFile::link(secret, media + "/leak.jpg"));
    ASSERT_TRUE(QFile::link(root.filePath("private"), media + "/folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(media + "/pipe.jpg").constData(), 0600), 0);

    const CompanionCopy copied = copyCompanionFolders({}, media, "Dict", root.filePath("site"));
    EXPECT_TRUE(copied.problems.isEmpty()) << copied.problems.join(", ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(root.filePath("site/Dict/a.jpg")));
    EXPECT_TRUE(QFileInfo::exists(root.filePath("site/Dict/sub/b.jpg")));
    for (const char* absent : {"leak.jpg", "folder", "pipe.jpg", "CurrentEntry.HTM"})
        EXPECT_FALSE(QFileInfo(root.filePath("site/Dict/") + absent).exists() ||
                     QFileInfo(root.filePath("site/Dict/") + absent).isSymLink())
            << absent;
    QStringList skipped = copied.skipped;
    skipped.sort();
    EXPECT_EQ(skipped, QStringList({media + "/folder", media + "/leak.jpg", media + "/pipe.jpg"}));
}

// Printed to a PDF file, an entry's CJK, Arabic (a lam-alef among it), emoji sequence and flag
// read back as the entry holds them, and the emoji and the flag are drawn in colour.
TEST_F(PublishFixture, PrintedToAPdfTheTextReadsBackAndEmojiShowInColour) {
    const QString cjk = QStringLiteral("\u65E5\u672C \u4E00\u4EBA");
    const QString arabic =
        QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0633\u0644\u0627\u0645"); // lam-alef
    const QString emoji[] = {QStringLiteral("\U0001F469\u200D\U0001F467"),
                             QStringLiteral("\U0001F1E9\U0001F1EA")};
    const qint64 entry = addEntry(*c.db, QStringLiteral("Zeichen"), 0,
                                  {{"Bemerkung", cjk + QLatin1Char(' ') + emoji[0] + QLatin1Char(' ') +
                                                     emoji[1] + QLatin1Char(' ') + arabic}});
    addRow(*c.db, "Wortbedeutung", {{"ID_Woerterbuch", entry}, {"Wortbedeutung", "signs"}});
    database::WriteDefaultPrintFonts(*c.db, {QStringLiteral("Arial"), QStringLiteral("Arial"),
                                             QStringLiteral("Arial"), QStringLiteral("Arial")});
    ElementFonts fonts;
    fonts.load(*c.db);
    const QString path = out.filePath("print.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        CollectionSource collections(*c.db, {});
        runPrint(*c.db, settings(Mode::PrinterOrPreview, {}), {}, collections, fonts, printer);
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    QString read = QString::fromUtf8(text.readAllStandardOutput());
    read.remove(QChar(0x202B)).remove(QChar(0x202C));
    EXPECT_TRUE(read.contains(cjk)) << read.toStdString();
    EXPECT_TRUE(read.contains(arabic)) << read.toStdString();
    for (const QString& e : emoji)
        EXPECT_TRUE(read.contains(e)) << read.toStdString();
    QProcess picture;
    picture.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), path, out.filePath("page")});
    ASSERT_TRUE(picture.waitForFinished(60000));
    const QImage page(out.filePath("page.png"));
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor px = page.pixelColor(x, y);
            coloured +=
                std::max({px.red(), px.green(), px.blue()}) - std::min({px.red(), px.green(), px.blue()}) >
                60;
        }
    EXPECT_GT(coloured, 50);
}

// Pages are written as "<name>.part" first; a run cut short leaves them, and the next run into
// that folder removes them, never a user's file that merely ends alike.
TEST_F(PublishFixture, ARunRemovesThePartFilesThatCutShortRunsLeft) {
    const QStringList leftovers{"Alt_3.HTM.part", "Alt_INDEX.HTM.part", "dict.htm.part"};
    const QStringList kept{"Bericht.odt.part", "Kapitel.part", "Alt_3.HTM"};
    for (const QString& name : leftovers + kept) {
        QFile f(out.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    run(settings(OutputKind::Html, "dict.htm"));
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(out.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(out.filePath(name))) << name.toStdString();
}

} // namespace
} // namespace lexo::publish
