// The selection joined range by range from the tables gives the rows of the saved statements
// and, written, the same files.
#include "publish/CollectionSource.h"
#include "publish/EntryLoop.h"
#include "publish/PublishRun.h"

#include "../browser/BrowserFixture.h"
#include "filter/QueryRewriter.h"
#include "jet/Database.h"
#include "jet/JetError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace lexo::publish {
namespace {

using browser::testing::addEntry;
using browser::testing::addRow;
using browser::testing::Collection;

std::string text(const OptText& t) {
    return t ? "'" + t->toStdString() : "~";
}

std::string rowText(const PrintRow& r) {
    return std::to_string(r.id) + "|" + std::to_string(r.id1) + "|" + std::to_string(r.prioritaet) + "|" +
           r.dbName.toStdString() + "|" + text(r.begriff) + "|" + text(r.aussprache) + "|" +
           text(r.bemerkung) + "|" + text(r.bild) + "|" + text(r.klang) + "|" +
           r.created.toString(Qt::ISODate).toStdString() + "|" +
           (r.meaningId ? std::to_string(*r.meaningId) : "~") + "|" + text(r.wortbedeutung) + "|" +
           text(r.kategorie) + "|" + text(r.kategorieWert) + "|" + text(r.abkObjKat) + "|" +
           text(r.sachgebiet) + "|" + text(r.abkObjSach) + "|" + text(r.meaningKategorie) + "|" +
           text(r.meaningKategorieWert) + "|" + text(r.meaningAbkKat) + "|" + text(r.meaningSachgebiet) +
           "|" + text(r.meaningAbkSach);
}

// Entries with equal keys (case forms), umlauts, a Null key, sub-entries, several attributes
// and subject areas (linked twice, and two of the same name), meanings of equal text,
// examples of equal text, and the meanings' own assignments.
struct JoinedFixture : ::testing::Test {
    Collection c;
    qint64 lower = 0, lowerBirne = 0;

    void SetUp() override {
        jet::Database& db = *c.db;
        const qint64 farbe = addRow(db, "WKategorie", {{"Kategorie", "Farbe"}, {"Abkuerzung", "Fb"}});
        const qint64 form = addRow(db, "WKategorie", {{"Kategorie", "Form"}, {"Abkuerzung", "Fo"}});
        const qint64 obst = addRow(db, "WSachgebiet", {{"Sachgebiet", "Obst"}, {"Abkuerzung", "O"}});
        const qint64 bau = addRow(db, "WSachgebiet", {{"Sachgebiet", "Bäume"}, {"Abkuerzung", "B"}});
        const qint64 obst2 = addRow(db, "WSachgebiet", {{"Sachgebiet", "Obst"}, {"Abkuerzung", "O"}});
        const qint64 apfel =
            addEntry(db, QStringLiteral("Apfel"), 0, {{"Aussprache", "apfl"}, {"Prioritaet", 2}});
        const qint64 upper = addEntry(db, QString::fromUtf8("\xC3\x84pfel"), 0, {{"Bemerkung", "gross"}});
        lower = addEntry(db, QString::fromUtf8("\xC3\xA4pfel"));
        const qint64 birne = addEntry(db, QStringLiteral("Birne"));
        lowerBirne = addEntry(db, QStringLiteral("birne"));
        const qint64 keyless = addEntry(db, QStringLiteral("Ohne"));
        db.execute(
            "PARAMETERS pId Long; UPDATE Woerterbuch SET SortBegriff = Null WHERE ID_Woerterbuch = pId",
            {{"pId", keyless}});
        const qint64 baum = addEntry(db, QStringLiteral("Apfelbaum"), apfel);
        addEntry(db, QStringLiteral("Apfelkern"), apfel);
        const qint64 unter = addEntry(db, QStringLiteral("Unter"), keyless);
        for (const auto& [entry, subject] : std::vector<std::pair<qint64, qint64>>{
                 {apfel, obst}, {apfel, obst}, {apfel, bau}, {apfel, obst2}, {baum, bau}, {birne, obst}})
            addRow(db, "relWoertSachgebiet", {{"ID_Woerterbuch", entry}, {"ID_WSachgebiet", subject}});
        for (const auto& [entry, attribute, value] :
             std::vector<std::tuple<qint64, qint64, const char*>>{{apfel, farbe, "rot"},
                                                                  {apfel, form, "rund"},
                                                                  {apfel, farbe, "grün"},
                                                                  {apfel, farbe, "ROT"},
                                                                  {lower, form, ""},
                                                                  {unter, form, "x"}})
            addRow(db, "relWoertWKat",
                   {{"ID_Woerterbuch", entry}, {"ID_WKategorie", attribute}, {"KategorieWert", value}});
        const auto meaning = [&db](qint64 entry, const char* text) {
            return addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", entry}, {"Wortbedeutung", text}});
        };
        const qint64 m1 = meaning(apfel, "pome");
        const qint64 m2 = meaning(apfel, "Apple");
        const qint64 m3 = meaning(apfel, "apple");
        meaning(upper, "apples");
        meaning(lower, "Zz");
        meaning(birne, "pear");
        const qint64 m4 = meaning(baum, "tree");
        meaning(keyless, "none");
        meaning(unter, "under");
        for (const auto& [m, example, translation] :
             std::vector<std::tuple<qint64, const char*, const char*>>{{m1, "Ein Apfel", "An apple"},
                                                                       {m1, "Ein Apfel", "An apple"},
                                                                       {m1, "EIN APFEL", "an apple"},
                                                                       {m1, "Zwei", "Two"},
                                                                       {m2, "Drei", ""},
                                                                       {m2, "Straße", ""},
                                                                       {m2, "STRASSE", ""},
                                                                       {m4, "Der Baum", "The tree"}})
            addRow(db, "WortBedBsp",
                   {{"ID_Wortbedeutung", m}, {"Beispiel", example}, {"Beispieluebersetzung", translation}});
        addRow(db, "WortBedBsp", {{"ID_Wortbedeutung", m3}});
        for (const auto& [m, attribute, value] : std::vector<std::tuple<qint64, qint64, const char*>>{
                 {m1, farbe, "gelb"}, {m1, form, "oval"}, {m4, form, "hoch"}})
            addRow(db, "relWortbedWKat",
                   {{"ID_Wortbedeutung", m}, {"ID_WKategorie", attribute}, {"KategorieWert", value}});
        for (const auto& [m, subject] : std::vector<std::pair<qint64, qint64>>{
                 {m1, obst}, {m1, obst}, {m1, bau}, {m1, obst2}, {m2, bau}})
            addRow(db, "relWortbedSachgebiet", {{"ID_Wortbedeutung", m}, {"ID_Sachgebiet", subject}});
        addRow(db, "URL",
               {{"ID_Woerterbuch", birne}, {"URLName", "X"}, {"URL", "http://x.org"}, {"Rating", 2}});
        addRow(db, "URL",
               {{"ID_Woerterbuch", baum}, {"URLName", "Baum"}, {"URL", "http://b.org"}, {"Rating", 1}});
        addRow(db, "Querverweis",
               {{"ID_Woerterbuch", apfel}, {"ID_WoerterbuchQV", birne}, {"Querverweis", "Birne"}});
        addRow(db, "Querverweis",
               {{"ID_Woerterbuch", unter}, {"ID_WoerterbuchQV", apfel}, {"Querverweis", "Apfel"}});
        addRow(db, "Attachment",
               {{"ID_Woerterbuch", keyless},
                {"AttachmentName", "Bild"},
                {"Attachment", "o.jpg"},
                {"AttachmentNotiz", "N"}});
    }

    // The print window's rewriting without a filter: the statements stay as saved.
    static SelectionRequest plain() {
        filter::FilterContext context;
        context.caller = filter::CallerWindow::Print;
        SelectionRequest request;
        request.rewrite = [context](const QString& sql) {
            return filter::rewriteQuery(sql, context).statement;
        };
        return request;
    }
    // The same statements with a condition that keeps every row, so they are read as statements.
    static SelectionRequest asStatements() {
        SelectionRequest request = plain();
        request.rewrite = [inner = request.rewrite](const QString& sql) {
            return inner(sql).replace(QStringLiteral("WHERE (("), QStringLiteral("WHERE (1 = 1) AND (("));
        };
        return request;
    }
};

// Blocks of rows of equal sort key, each sorted: within equal keys the statement's order is its
// plan's. Sub-entries by main entry, each one's rows sorted likewise.
struct Selected {
    std::vector<std::vector<std::string>> blocks;
    std::map<std::string, std::vector<std::vector<std::string>>> subEntries;
    bool operator==(const Selected&) const = default;
};

Selected selected(jet::Database& db, const SelectionRequest& request) {
    PrintSelection s = PrintSelectbyLetter(db, request);
    Selected out;
    QString key = QStringLiteral("-");
    RunResult result;
    forEachEntry(s, {}, result, {}, [&](const EntryRows& rows, const std::vector<EntryRows>& subs) {
        const QString k = rows.front().begriff.value_or(QString()).toCaseFolded() +
                          (rows.front().begriff == QStringLiteral("Ohne") ? QStringLiteral("*") : QString());
        if (out.blocks.empty() || k != key)
            out.blocks.emplace_back();
        key = k;
        for (const PrintRow& r : rows)
            out.blocks.back().push_back(rowText(r));
        for (const EntryRows& sub : subs) {
            std::vector<std::string> lines;
            for (const PrintRow& r : sub)
                lines.push_back(rowText(r));
            std::sort(lines.begin(), lines.end());
            out.subEntries[std::to_string(rows.front().id)].push_back(lines);
        }
    });
    for (auto& b : out.blocks)
        std::sort(b.begin(), b.end());
    return out;
}

// The request's rows joined range by range, with ranges of one, two and many entries.
void expectJoinedRows(jet::Database& db, const SelectionRequest& request, const Selected& expected) {
    for (const int perRange : {1, 2, 256}) {
        SelectionRequest r = request;
        r.entriesPerRange = perRange;
        const Selected joined = selected(db, r);
        EXPECT_EQ(joined.blocks, expected.blocks) << perRange;
        EXPECT_EQ(joined.subEntries, expected.subEntries) << perRange;
    }
}

TEST_F(JoinedFixture, JoinedRowsAreTheRowsOfTheSavedStatements) {
    jet::Database& db = *c.db;
    ASSERT_TRUE(joinsByRange(db, plain()));
    ASSERT_FALSE(joinsByRange(db, asStatements()));
    const Selected expected = selected(db, asStatements());
    ASSERT_EQ(expected.blocks.size(), 4u); // Ohne (no key), Apfel, Äpfel and äpfel, Birne and birne
    EXPECT_EQ(expected.subEntries.size(), 2u);
    expectJoinedRows(db, plain(), expected);
}

// A filter's list keeps main entries (one without a key, with its sub-entry) and a sub-entry,
// which keeps nothing of its own: the joined rows are those of the filtered statements.
TEST_F(JoinedFixture, AFilterListKeepsTheJoinedRowsToThoseOfTheFilteredStatements) {
    jet::Database& db = *c.db;
    db.execute("INSERT INTO FilterSelektion1 (ID_Woerterbuch) SELECT ID_Woerterbuch FROM Woerterbuch WHERE "
               "Begriff IN ('Apfel', 'Ohne', 'Apfelbaum', 'birne')");
    db.execute("PARAMETERS pId Long; INSERT INTO FilterSelektion1 (ID_Woerterbuch) VALUES (pId)",
               {{"pId", lower}});
    filter::FilterContext context;
    context.caller = filter::CallerWindow::Print;
    context.filter.setChecked(filter::FilterCheck::Remark, true);
    SelectionRequest filtered = plain();
    filtered.rewrite = [context](const QString& sql) { return filter::rewriteQuery(sql, context).statement; };
    SelectionRequest asStatements = filtered;
    asStatements.rewrite = [inner = filtered.rewrite](const QString& sql) {
        return inner(sql).replace(QStringLiteral("WHERE (("), QStringLiteral("WHERE (1 = 1) AND (("));
    };
    EXPECT_EQ(selectionJoin(db, filtered), SelectionJoin::FilterList);
    EXPECT_EQ(selectionJoin(db, asStatements), SelectionJoin::None);

    const Selected expected = selected(db, asStatements);
    ASSERT_EQ(expected.blocks.size(), 4u); // Ohne, Apfel, äpfel, birne
    EXPECT_EQ(expected.subEntries.size(), 2u);
    expectJoinedRows(db, filtered, expected);
}

// A meaning with many examples (case forms and a sharp s among them), and entries made at
// different times, one without a time, read in between those of the same time.
TEST_F(JoinedFixture, ManyExamplesAndTimesGiveTheRowsOfTheSavedStatements) {
    jet::Database& db = *c.db;
    const qint64 kirsche = addEntry(db, QStringLiteral("Kirsche"));
    const qint64 m = addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", kirsche}, {"Wortbedeutung", "cherry"}});
    for (int i = 0; i < 12; ++i) {
        const QString n = QString::number(i % 7);
        for (const QString& example : {QStringLiteral("Kirsche ") + n, QStringLiteral("KIRSCHE ") + n})
            addRow(db, "WortBedBsp",
                   {{"ID_Wortbedeutung", m}, {"Beispiel", example}, {"Beispieluebersetzung", "Straße"}});
    }
    addRow(db, "WortBedBsp",
           {{"ID_Wortbedeutung", m}, {"Beispiel", "kirsche 1"}, {"Beispieluebersetzung", "STRASSE"}});
    addRow(db, "WortBedBsp", {{"ID_Wortbedeutung", m}, {"Beispiel", "kirsche 1"}});
    const struct {
        qint64 entry;
        QVariant time;
    } times[] = {{lower, QDateTime(QDate(2025, 3, 1), QTime(8, 30))},
                 {lowerBirne, QVariant()},
                 {kirsche, QDateTime(QDate(2024, 7, 9), QTime(23, 59, 59))}};
    for (const auto& [entry, time] : times)
        db.execute("PARAMETERS pId Long, pTime DateTime; UPDATE Woerterbuch SET DateTimeStamp = pTime WHERE "
                   "ID_Woerterbuch = pId",
                   {{"pId", entry}, {"pTime", time}});
    const Selected expected = selected(db, asStatements());
    for (const int perRange : {1, 256}) {
        SelectionRequest request = plain();
        request.entriesPerRange = perRange;
        const Selected joined = selected(db, request);
        EXPECT_EQ(joined.blocks, expected.blocks) << perRange;
        EXPECT_EQ(joined.subEntries, expected.subEntries) << perRange;
    }
}

// Every file of a run, by name; RSS without its date of publication, which is the clock's.
std::map<QString, QByteArray> publish(jet::Database& db, OutputKind mode, const SelectionRequest& request,
                                      const QStringList& further = {}, int entries = 4) {
    QTemporaryDir dir;
    RunSettings s;
    s.mode = mode;
    s.outputPath = dir.filePath(QStringLiteral("Dict.htm"));
    s.entriesPerPage = 2;
    s.texts = {QStringLiteral("Eigenschaften:"), QStringLiteral("Sachgebiete:"),
               QStringLiteral("Bedeutung:"),     QStringLiteral("Gebiet:"),
               QStringLiteral("Beispiele:"),     QStringLiteral("Querverweise")};
    s.options.enumMeaning = true;
    s.frame.projektTyp = 1;
    s.frame.today = QDate(2026, 12, 27);
    s.web = {browser::LinkStyle::Relative, QStringLiteral("http://a.org"), QStringLiteral("dict.lxd")};
    s.fieldSeparator = QLatin1Char('^');
    s.recordSeparator = QLatin1Char('~');
    s.labelText = [](int n) { return QString::number(n); };
    CollectionSource collections(db, further);
    const RunResult r = runPublication(db, s, request, collections);
    EXPECT_EQ(r.entries, entries);
    std::map<QString, QByteArray> files;
    for (QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        const qsizetype date = bytes.indexOf("<pubDate>");
        if (date >= 0)
            bytes.remove(date, bytes.indexOf("</pubDate>", date) - date);
        files[QDir(dir.path()).relativeFilePath(f.fileName())] = bytes;
    }
    return files;
}

// Written, the order within equal keys shows: here without them.
TEST_F(JoinedFixture, JoinedRunsWriteTheFilesOfTheSavedStatements) {
    for (const qint64 id : {lower, lowerBirne})
        c.db->execute("PARAMETERS pId Long; DELETE FROM Woerterbuch WHERE ID_Woerterbuch = pId",
                      {{"pId", id}});
    for (const OutputKind mode :
         {OutputKind::Html, OutputKind::Xml, OutputKind::DelimitedText, OutputKind::Rss}) {
        const auto expected = publish(*c.db, mode, asStatements());
        EXPECT_GE(expected.size(), 1u);
        EXPECT_EQ(publish(*c.db, mode, plain()), expected) << int(mode);
    }
}

// The print window's rewriting with a further open collection.
SelectionRequest overFurther(const QString& path, int entriesPerRange = SelectionRequest::kEntriesPerRange) {
    filter::FilterContext context;
    context.caller = filter::CallerWindow::Print;
    context.furtherCollections = {path};
    SelectionRequest request;
    request.rewrite = [context](const QString& sql) { return filter::rewriteQuery(sql, context).statement; };
    request.entriesPerRange = entriesPerRange;
    return request;
}

// The same rewriting with a condition that keeps every row: the union is read as a statement.
SelectionRequest asUnionStatement(SelectionRequest request) {
    request.rewrite = [inner = request.rewrite](const QString& sql) {
        return inner(sql).replace(QStringLiteral("WHERE (("), QStringLiteral("WHERE (1 = 1) AND (("));
    };
    return request;
}

// Every row of the selection in the order it gives them, each entry's sub-entries after it.
std::vector<std::string> rowsInOrder(jet::Database& db, const SelectionRequest& request) {
    PrintSelection s = PrintSelectbyLetter(db, request);
    std::vector<std::string> out;
    RunResult result;
    forEachEntry(s, {}, result, {}, [&](const EntryRows& rows, const std::vector<EntryRows>& subs) {
        for (const PrintRow& r : rows)
            out.push_back(rowText(r));
        for (const EntryRows& sub : subs)
            for (const PrintRow& r : sub)
                out.push_back("  " + rowText(r));
    });
    return out;
}

// A further collection whose keys tie with the open one's (the rows of "birne" in both files
// mixed by the union's order), lie beyond them and are missing, with its own ids (the same
// numbers as the open one's), lists, sub-entry and related rows: its union read range by
// range, each SELECT in its own file, gives the rows and the written files of reading it
// whole. A run joins each file's rows in that file and merges them; it writes the files of the
// union's statement, also where a meaning's attributes and subject areas were linked in another
// order than their names', and over a copy of the open collection, whose entries the union
// keeps once.
TEST_F(JoinedFixture, AUnionOverAFurtherCollectionReadByRangesGivesTheRowsAndFilesOfReadingItWhole) {
    QTemporaryDir dir;
    const QString ranged = dir.filePath(QStringLiteral("further.lxd"));
    {
        auto db = testsupport::newCollection(ranged);
        const testsupport::Row named{{"DatabaseName", "FURTHER.LXD"}};
        const qint64 farbe = addRow(*db, "WKategorie", {{"Kategorie", "Farbe"}, {"Abkuerzung", "F"}});
        const qint64 apfel = addEntry(*db, QStringLiteral("Apfel"), 0, named);
        const qint64 birne = addEntry(*db, QStringLiteral("birne"), 0, named);
        // An id the open collection has none of: its sub-entry is found in its own file alone.
        const qint64 zeder = addEntry(*db, QStringLiteral("Zeder"), 0,
                                      {{"DatabaseName", "FURTHER.LXD"}, {"ID_Woerterbuch", 50}});
        addEntry(*db, QStringLiteral("Zedernholz"), zeder, named);
        const qint64 ohne = addEntry(*db, QStringLiteral("Ohne"), 0, named);
        db->execute(
            "PARAMETERS pId Long; UPDATE Woerterbuch SET SortBegriff = Null WHERE ID_Woerterbuch = pId",
            {{"pId", ohne}});
        const qint64 strudel = addEntry(*db, QStringLiteral("Apfelstrudel"), apfel, named);
        addRow(*db, "relWoertWKat",
               {{"ID_Woerterbuch", apfel}, {"ID_WKategorie", farbe}, {"KategorieWert", "rot"}});
        for (const auto& [entry, text] : std::vector<std::pair<qint64, const char*>>{
                 {apfel, "zz apple"}, {apfel, "zz pome"}, {birne, "pear"}, {strudel, "strudel"}}) {
            const qint64 m =
                addRow(*db, "Wortbedeutung", {{"ID_Woerterbuch", entry}, {"Wortbedeutung", text}});
            addRow(*db, "WortBedBsp",
                   {{"ID_Wortbedeutung", m},
                    {"Beispiel", QStringLiteral("Satz %1").arg(m)},
                    {"Beispieluebersetzung", "x"}});
        }
        addRow(*db, "URL",
               {{"ID_Woerterbuch", birne}, {"URLName", "B"}, {"URL", "http://b.org"}, {"Rating", 1}});
        addRow(*db, "Querverweis",
               {{"ID_Woerterbuch", strudel}, {"ID_WoerterbuchQV", apfel}, {"Querverweis", "Apfel"}});
        const qint64 zahl = addRow(*db, "WKategorie", {{"Kategorie", "Zahl"}, {"Abkuerzung", "Z"}});
        const qint64 art = addRow(*db, "WKategorie", {{"Kategorie", "art"}, {"Abkuerzung", "A"}});
        const qint64 zoo = addRow(*db, "WSachgebiet", {{"Sachgebiet", "Zoo"}, {"Abkuerzung", "Z"}});
        const qint64 acker = addRow(*db, "WSachgebiet", {{"Sachgebiet", "Acker"}, {"Abkuerzung", "A"}});
        const qint64 m =
            addRow(*db, "Wortbedeutung", {{"ID_Woerterbuch", zeder}, {"Wortbedeutung", "cedar"}});
        for (const auto& [attribute, value] :
             std::vector<std::pair<qint64, const char*>>{{zahl, "1"}, {art, "b"}, {zahl, "1"}, {art, "a"}})
            addRow(*db, "relWortbedWKat",
                   {{"ID_Wortbedeutung", m}, {"ID_WKategorie", attribute}, {"KategorieWert", value}});
        for (const qint64 subject : {zoo, acker, zoo})
            addRow(*db, "relWortbedSachgebiet", {{"ID_Wortbedeutung", m}, {"ID_Sachgebiet", subject}});
    }
    // The same file where the union is read whole: its folder's name is one the ranges replace.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ExportView1")));
    const QString whole = dir.filePath(QStringLiteral("ExportView1/further.lxd"));
    ASSERT_TRUE(QFile::copy(ranged, whole));

    jet::Database& db = *c.db;
    EXPECT_TRUE(PrintSelectbyLetter(db, overFurther(ranged)).subEntriesByRange());
    EXPECT_FALSE(PrintSelectbyLetter(db, overFurther(whole)).subEntriesByRange());
    const std::vector<std::string> expected = rowsInOrder(db, overFurther(whole));
    ASSERT_GT(expected.size(), 20u);
    for (const int perRange : {1, 2, 256})
        EXPECT_EQ(rowsInOrder(db, overFurther(ranged, perRange)), expected) << perRange;
    const QString copy = dir.filePath(QStringLiteral("copy.lxd"));
    ASSERT_TRUE(QFile::copy(db.path(), copy));
    for (const OutputKind mode : {OutputKind::Html, OutputKind::DelimitedText, OutputKind::Xml}) {
        const auto files = publish(db, mode, asUnionStatement(overFurther(whole)), {whole}, 10);
        for (const int perRange : {1, 2, 256})
            EXPECT_EQ(publish(db, mode, overFurther(ranged, perRange), {ranged}, 10), files)
                << int(mode) << " " << perRange;
        EXPECT_EQ(publish(db, mode, overFurther(copy, 2), {copy}, 6),
                  publish(db, mode, asUnionStatement(overFurther(copy)), {copy}, 6))
            << int(mode);
    }
}

// A further collection that is no collection, or one cut off halfway: the run ends with the
// file's error, read by ranges as read whole, and leaves the open collection as it was.
TEST_F(JoinedFixture, ADamagedFurtherCollectionEndsTheRunWithItsError) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.lxd"));
    {
        auto db = testsupport::newCollection(good);
        for (int i = 0; i < 300; ++i)
            addEntry(*db, QStringLiteral("Wort %1").arg(i), 0, {{"DatabaseName", "CUT.LXD"}});
    }
    QFile cut(good);
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
    const QByteArray bytes = cut.readAll();
    cut.close();
    const std::pair<const char*, QByteArray> files[] = {
        {"garbage.lxd", QByteArray("SQLite format 3").append(8192, '\xff')},
        {"cut.lxd", bytes.left(bytes.size() / 2)},
    };
    jet::Database& db = *c.db;
    const qint64 entries = db.scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch")).toLongLong();
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        // Read whole as a folder's name makes the union be read, and by ranges.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ExportView1")));
        for (const QString& path :
             {dir.filePath(QString::fromLatin1(name)),
              dir.filePath(QStringLiteral("ExportView1/") + QString::fromLatin1(name))}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(content);
            f.close();
            EXPECT_THROW(rowsInOrder(db, overFurther(path, 2)), jet::JetError) << path.toStdString();
        }
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch")).toLongLong(), entries);
}

} // namespace
} // namespace lexo::publish
