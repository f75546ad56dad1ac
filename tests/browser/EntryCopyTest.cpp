#include "BrowserFixture.h"

#include "browser/EntryCopyCommands.h"
#include "browser/EntryExportReader.h"
#include "browser/UnicodeClipboard.h"
#include "database/schema/NewLocalDB.h"
#include "shell/Shared.h"

#include "jet/Database.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::browser;
using lexo::browser::testing::addRow;
using lexo::browser::testing::Row;

namespace {

// A main entry with the columns of the browser's fixture.
qint64 addEntry(jet::Database& db, const QString& term, const Row& more = {}) {
    return browser::testing::addEntry(db, term, 0, more);
}

struct Fixture {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<jet::Database> db;
    qint64 haus = 0;
    qint64 link = 0;
};

// A dictionary holding the entry Haus of the worked example, with a picture, a sound and two
// attachments, and an entry whose data a link collection would show.
void fill(Fixture& f) {
    jet::Database& db = *f.db;
    jet::Transaction t(db);
    const qint64 wohnung = addEntry(db, "Wohnung");
    f.haus = addEntry(db, "Haus", {{"Aussprache", "haus"}, {"Bild", "D12.JPG"}, {"Klang", "haus.wav"}});
    const qint64 genus = addRow(db, "WKategorie", {{"Kategorie", "Genus"}, {"Abkuerzung", "G"}});
    const qint64 numerus = addRow(db, "WKategorie", {{"Kategorie", "Numerus"}, {"Abkuerzung", "Num"}});
    const qint64 bau = addRow(db, "WSachgebiet", {{"Sachgebiet", "Bau"}, {"Abkuerzung", "B"}});
    addRow(db, "relWoertWKat",
           {{"ID_Woerterbuch", f.haus}, {"ID_WKategorie", genus}, {"KategorieWert", "n"}});
    addRow(db, "relWoertSachgebiet", {{"ID_Woerterbuch", f.haus}, {"ID_WSachgebiet", bau}});
    const qint64 house =
        addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", f.haus}, {"Wortbedeutung", "house"}});
    addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", f.haus}, {"Wortbedeutung", "home"}});
    addRow(db, "relWortbedWKat",
           {{"ID_Wortbedeutung", house}, {"ID_WKategorie", numerus}, {"KategorieWert", "sg"}});
    addRow(db, "WortBedBsp",
           {{"ID_Wortbedeutung", house}, {"Beispiel", "das Haus"}, {"Beispieluebersetzung", "the house"}});
    addRow(db, "Querverweis",
           {{"ID_Woerterbuch", f.haus}, {"ID_WoerterbuchQV", wohnung}, {"Querverweis", "Wohnung"}});
    addRow(db, "Attachment",
           {{"ID_Woerterbuch", f.haus}, {"AttachmentName", "Plan"}, {"Attachment", "plan a.pdf"}});
    addRow(db, "Attachment",
           {{"ID_Woerterbuch", f.haus},
            {"AttachmentName", "Elsewhere"},
            {"Attachment", f.dir.filePath("notes.txt")}});
    f.link = addEntry(db, "Suche", {{"Bemerkung", "R"}});
    for (const char* name : {"B", "A"})
        addRow(db, "URL",
               {{"ID_Woerterbuch", f.link}, {"URLName", name}, {"URL", QString("http://") + name}});
    addRow(db, "Autor",
           {{"Autorname", "Ann"}, {"AutorWebURL", "http://w.example"}, {"AutorEMail", "ann@w.example"}});
    addRow(db, "Sprache",
           {{"UebersetzungVon", "Deutsch"}, {"UebersetzungNach", "Englisch"}, {"ProjektTyp", 1}});
    t.commit();
}

void writeFile(const QString& path, int bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

Fixture& fixture() {
    static Fixture f;
    static const bool filled = [] {
        f.path = f.dir.filePath("Dict.LXD");
        f.db = database::NewLocalDB(f.path);
        fill(f);
        QDir().mkpath(f.dir.filePath("Dict"));
        writeFile(f.dir.filePath("Dict/D12.JPG"), 1234);
        writeFile(f.dir.filePath("Dict/plan a.pdf"), 10);
        writeFile(f.dir.filePath("notes.txt"), 3);
        return true;
    }();
    (void)filled;
    return f;
}

QStringList numberedTexts(const QString& prefix) {
    QStringList texts;
    for (int i = 0; i < 700; ++i)
        texts << prefix + QString::number(i);
    return texts;
}

// The shared state as the word browser leaves it when it shows the entry.
void showEntry(shell::Shared& state, const QString& path, qint64 entryId, std::int16_t kind) {
    state.gDB = jet::Database::open(path);
    state.gDBPath = path;
    state.gShownWortID = static_cast<std::int32_t>(entryId);
    state.gProjektTyp = kind;
    state.gLabelTxt = shell::TextList(numberedTexts("L"));
    state.gPrintTxt = shell::TextList(numberedTexts("P"));
    state.gUseWebSitePath = true;
}

QStringList linesOf(const QString& text) {
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    return lines;
}

QClipboard& clipboard() {
    if (!QGuiApplication::instance()) {
        static int argc = 1;
        static char name[] = "browser_tests";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
    return *QGuiApplication::clipboard();
}

TEST(EntryCopy, HausExampleFromTheCollection) {
    shell::Shared state;
    showEntry(state, fixture().path, fixture().haus, shell::DictionaryKind::Dictionary);
    const QStringList expected{"Haus",       "haus",
                               "",           "P0",
                               "Genus : n ", "P1",
                               "Bau ",       "",
                               "",           "home ",
                               "",           "house ",
                               "P2",         "Numerus : sg ",
                               "L304",       " das Haus  the house ",
                               "",           "",
                               "L385:",      "Wohnung "};
    EXPECT_EQ(linesOf(entryClipboardText(state)), expected);
}

TEST(EntryCopy, ReadersGiveNothingForAMissingEntry) {
    jet::Database& db = *fixture().db;
    EXPECT_TRUE(readDictionaryExport(db, 9999).empty());
    EXPECT_TRUE(readLinkExport(db, 9999).empty());
    const EntryFiles files = readEntryFiles(db, 9999, fixture().path);
    EXPECT_FALSE(files.picture);
    EXPECT_TRUE(files.attachments.empty());
}

TEST(EntryCopy, LinkCollectionRowsByLinkName) {
    const std::vector<LinkExportRow> rows = readLinkExport(*fixture().db, fixture().link);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].urlName, "A");
    EXPECT_EQ(rows[1].url, "http://B");
    EXPECT_EQ(rows[0].bemerkung, "R");
}

TEST(EntryCopy, RssWithTheEntrysFiles) {
    shell::Shared state;
    showEntry(state, fixture().path, fixture().haus, shell::DictionaryKind::Dictionary);
    state.gRSSWithFiles = true;
    const PublisherData publisher = readPublisher(*state.gDB);
    EXPECT_EQ(publisher.webAddress, "http://w.example");
    EXPECT_FALSE(rssWebAddressWarningDue(publisher, state));
    const QString doc = entryRssDocument(state, publisher, QDateTime::currentDateTimeUtc());
    const QString id = QString::number(fixture().haus);
    const QString notes =
        QUrl::fromLocalFile(fixture().dir.filePath("notes.txt")).toString(QUrl::EncodeSpaces);
    const QStringList pieces{
        "<title>Lexomant</title>",
        "\r\nhome \r\nhouse \r\n</description>",
        "url=\"http://w.example/Dict/D12.JPG\" length =\"1234\" type=\"image/jpeg\"",
        "url=\"http://w.example/Dict/haus.wav\" length =\"0\" type=\"audio/x-wav\"",
        "url=\"http://w.example/Dict/plan%20a.pdf\" length =\"10\" type=\"application/pdf\"",
        "url=\"" + notes + "\" length =\"3\" type=\"text/plain\"",
        "<guid>http://w.example/" + id + "B</guid>",
        "<guid>http://w.example/" + id + "2A</guid>"};
    for (const QString& expected : pieces)
        EXPECT_TRUE(doc.contains(expected)) << expected.toStdString();
    QXmlStreamReader reader(doc);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

TEST(EntryCopy, CommandsPlaceTheTextOnTheClipboard) {
    QClipboard& board = clipboard();
    shell::Shared& state = shell::shared();
    showEntry(state, fixture().path, fixture().haus, shell::DictionaryKind::Dictionary);

    CopyEntryToClipboard();
    EXPECT_EQ(board.text(), entryClipboardText(state));
    EXPECT_TRUE(board.text().startsWith("Haus\r\nhaus\r\n"));

    CopyEntryAsRSS();
    EXPECT_TRUE(
        board.text().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"2.0\">\r\n"));
    EXPECT_TRUE(board.text().endsWith("</channel>\r\n</rss>\r\n"));

    const QString manyScripts = QString::fromUtf8("Ωμέγα\r\nЖук\r\nسلام\r\n漢字 \U0001F600");
    PutUnicodeTextOnClipboard(manyScripts);
    EXPECT_EQ(board.text(), manyScripts);

    // Another kind or a missing entry: the clipboard is emptied and nothing is placed.
    state.gProjektTyp = 0;
    CopyEntryToClipboard();
    EXPECT_TRUE(board.text().isEmpty());
    board.setText("old");
    state.gProjektTyp = shell::DictionaryKind::Dictionary;
    state.gShownWortID = 9999;
    CopyEntryAsRSS();
    EXPECT_TRUE(board.text().isEmpty());
    state.gDB.reset();
}

} // namespace
