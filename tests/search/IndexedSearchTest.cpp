// The field searches through the substring index give exactly what reading every row gives: the
// same rows in the same order, for every field and every kind of text, however far the index
// is behind the writes.
#include "SearchFixture.h"

#include "OlderCollection.h"
#include "RawSqlite.h"

#include "search/EntrySearch.h"
#include "search/SearchQueries.h"

#include "database/schema/SearchIndexes.h"
#include "jet/Database.h"
#include "jet/TextIndex.h"

#include <gtest/gtest.h>

namespace lexo::search {
namespace {

// The same search read through every row, as the program did before it had the index.
HitPage scanned(jet::Database& db, SearchField field, CollectionKind kind, const QString& text, int limit) {
    HitPage page;
    readHits(db, fieldSearchSql(field, kind, limit + 1),
             jet::Params{{QStringLiteral("pPattern"), containsPattern(text)}}, 0, limit, page);
    return page;
}

QStringList rows(const HitPage& page) {
    QStringList out;
    for (const EntryHit& h : page.hits)
        out << QString::number(h.id) + QLatin1Char('|') + h.found;
    return out;
}

// Texts a user types: case forms, umlauts, the Like's wildcards, quotes and the index's own
// query syntax (all of them literal text here), emoji, right-to-left, and texts too short for
// the index.
const QStringList kTexts{
    "haus",
    "HAUS",
    "äpf",
    "ÄPFEL",
    "apf",
    "strasse",
    "STRASSE",
    "straß",
    "σοφ",
    "ΣΟΦΟΣ",
    "maß",
    "kelvin",
    "KELVIN",
    "*",
    "?",
    "#1",
    "[a]",
    "a*b",
    "\"a\" OR b",
    "NEAR(a b)",
    "a'b",
    "{Begriff}",
    "ab AND",
    "😀x",
    "x😀",
    "שלום",
    "לום",
    "ab",
    "a",
    "100%",
    "_re",
    "//",
    "se ",
    " mit",
    "e m",
    "ΣΟΦΌΣ",
    "Straße AND ÄP",
    "ǅungla",
    "ǆUNGLA",
    "ǄU",
};

// Values for every searched column: the same forms again, some Null, some beside others.
const QStringList kValues{
    "Haus",
    "das HAUS am See",
    "Äpfel und Birnen",
    "apfel",
    "Straße",
    "STRASSE",
    "σοφός",
    "ΣΟΦΟΣ",
    "Maß",
    "Kelvin",
    "\u212Aelvin",
    "*und*",
    "Frage?",
    "Nummer #1",
    "[a] Klammer",
    "a*b",
    "\"a\" OR b",
    "NEAR(a b)",
    "a'b",
    "{Begriff} : x",
    "ab AND cd",
    "😀x😀",
    "שלום עולם",
    "100%_rein",
    "//house//se mit",
    "ǅungla",
    "ǄUNGLA",
    "ſtraße",
    "ΣΟΦΌΣ",
    "se mit e",
    // Two characters that end a value, and a value of two characters.
    "Grab",
    "ǆu",
};

struct Collection {
    fixture::Collection c;
    std::vector<qint64> entries;

    // Entries, sub-entries, meanings, examples and links whose columns take the values in turn,
    // with Null fields among them.
    void fill(int from, int count) {
        for (int i = from; i < from + count; ++i) {
            const QString& v = kValues[i % kValues.size()];
            const QString& w = kValues[(i * 7 + 3) % kValues.size()];
            const qint64 e =
                c.addEntry(v, w + QString::number(i), i % 3 == 0 ? QString() : w,
                           i % 4 == 0 ? QString() : QStringLiteral("//") + w + QStringLiteral("////") + v);
            entries.push_back(e);
            if (i % 2 == 0) {
                const qint64 m = c.addMeaning(e, w);
                c.addExample(m, v + QLatin1Char(' ') + w, i % 5 == 0 ? QString() : w);
                c.addMeaning(e, v);
            }
            c.addLink(e, w, QStringLiteral("http://example.org/") + v, v);
            if (i % 6 == 0) {
                // A sub-entry of the entry, keyed after it.
                const qint64 sub =
                    c.addEntry(v + QStringLiteral(" ") + w, w + QString::number(i) + QLatin1Char('1'), v,
                               QStringLiteral("////") + v);
                c.db().execute(QStringLiteral("UPDATE Woerterbuch SET Ebene = 2, ID_Woerterbuch1 = pId WHERE "
                                              "ID_Woerterbuch = pSub"),
                               jet::Params{{QStringLiteral("pId"), e}, {QStringLiteral("pSub"), sub}});
            }
        }
    }
};

void expectSameAsScan(jet::Database& db, CollectionKind kind, const char* when) {
    const EntrySearch search({{&db, 0}}, kind);
    for (const SearchField field : kSearchFields)
        for (const QString& text : kTexts) {
            SCOPED_TRACE(std::string(when) + ", field " + std::to_string(int(field)) + ", text " +
                         text.toStdString());
            const HitPage indexed = search.find(field, text, 12);
            const HitPage scan = scanned(db, field, kind, text, 12);
            EXPECT_EQ(rows(indexed), rows(scan));
            EXPECT_EQ(indexed.more, scan.more);
            HitPage all;
            readHits(db, fieldSearchSql(field, kind, 100000),
                     jet::Params{{QStringLiteral("pPattern"), containsPattern(text)}}, 0, 100000, all);
            EXPECT_EQ(search.count(field, text), qint64(all.hits.size()));
        }
}

TEST(IndexedSearch, GivesTheRowsOfTheScanForEveryFieldAndText) {
    Collection d;
    d.fill(0, 90);
    ASSERT_EQ(d.c.db().foldTextChanges(), 0);
    expectSameAsScan(d.c.db(), CollectionKind::Dictionary, "folded");
    expectSameAsScan(d.c.db(), CollectionKind::LinkCollection, "folded, links");

    // Writes the index has not taken in yet: new rows, changed values (a change of case
    // included, which the collation calls no change), Null written over a value, deletions.
    d.fill(90, 20);
    jet::Database& db = d.c.db();
    db.execute(QStringLiteral("UPDATE Woerterbuch SET Begriff = UCase(Begriff), Bemerkung = Null WHERE "
                              "ID_Woerterbuch Mod 5 = 1"));
    db.execute(QStringLiteral("UPDATE Wortbedeutung SET Wortbedeutung = 'ΣΟΦΟΣ und Haus' WHERE "
                              "ID_Wortbedeutung Mod 4 = 1"));
    db.execute(QStringLiteral("DELETE FROM Woerterbuch WHERE ID_Woerterbuch Mod 7 = 2"));
    ASSERT_GT(db.pendingTextChanges(), 0);
    // Before the fold (the search folds only a few of them), and after it.
    expectSameAsScan(db, CollectionKind::Dictionary, "pending");
    EXPECT_EQ(db.foldTextChanges(), 0);
    expectSameAsScan(db, CollectionKind::Dictionary, "folded again");
    EXPECT_TRUE(db.usesTextIndexes());
}

// Another program's writes (no program functions, its own connection) reach the index too,
// and a file opened read-only is searched with the changes still waiting.
TEST(IndexedSearch, AnotherProgramsWritesAndAReadOnlyFile) {
    Collection d;
    d.fill(0, 40);
    const QString path = d.c.path();
    d.c.release().reset();
    testsupport::rawExec(path,
                         QStringLiteral("UPDATE Woerterbuch SET Bemerkung = 'Kelvin ' || ID_Woerterbuch; "
                                        "DELETE FROM WortBedBsp WHERE ID_WortbedBsp % 3 = 0; "
                                        "UPDATE WortBedBsp SET Beispiel = 'Haus ' || Beispiel; "
                                        "INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, "
                                        "Beispieluebersetzung) SELECT ID_Wortbedeutung, 'ΣΟΦΟΣ neu', "
                                        "'kelvin' FROM Wortbedeutung;"));
    auto db = jet::Database::open(path, jet::OpenMode::ReadOnly);
    ASSERT_GT(db->pendingTextChanges(), 0);
    expectSameAsScan(*db, CollectionKind::Dictionary, "read-only");
    // Two-letter texts included: their look-up needs nothing written to the file.
    EXPECT_TRUE(db->usesTextIndexes());
}

// A damaged index loses no hit: the search reads every row instead, the connection gives the
// index up, and the next open for writing builds it again.
TEST(IndexedSearch, ADamagedIndexIsReadAroundAndBuiltAgain) {
    Collection d;
    d.fill(0, 30);
    const QString path = d.c.path();
    d.c.release().reset();
    testsupport::rawExec(path, QStringLiteral("UPDATE \"__jet_text2_Woerterbuch_Begriff_data\" SET block = "
                                              "X'FFFFFFFFFFFFFFFF'"));
    auto db = jet::Database::open(path);
    const EntrySearch search({{db.get(), 0}}, CollectionKind::Dictionary);
    // Two letters, looked up among the damaged index's runs.
    for (const QString& text : {QStringLiteral("ha"), QStringLiteral("qj")}) {
        EXPECT_EQ(rows(search.find(SearchField::Term, text, 50)),
                  rows(scanned(*db, SearchField::Term, CollectionKind::Dictionary, text, 50)))
            << text.toStdString();
        EXPECT_EQ(
            search.count(SearchField::Term, text),
            qint64(scanned(*db, SearchField::Term, CollectionKind::Dictionary, text, 1000).hits.size()));
    }
    const HitPage page = search.find(SearchField::Term, QStringLiteral("HAUS"), 50);
    EXPECT_FALSE(page.hits.empty());
    EXPECT_EQ(rows(page),
              rows(scanned(*db, SearchField::Term, CollectionKind::Dictionary, QStringLiteral("HAUS"), 50)));
    // A collection this small is read whole in key order; the count goes through the index.
    EXPECT_EQ(search.count(SearchField::Term, QStringLiteral("HAUS")),
              qint64(scanned(*db, SearchField::Term, CollectionKind::Dictionary, QStringLiteral("HAUS"), 1000)
                         .hits.size()));
    EXPECT_FALSE(db->usesTextIndexes());
    db.reset();

    db = jet::Database::open(path);
    EXPECT_TRUE(database::searchIndexesNeedWork(*db));
    database::ensureSearchIndexes(*db);
    EXPECT_FALSE(database::searchIndexesNeedWork(*db));
    expectSameAsScan(*db, CollectionKind::Dictionary, "rebuilt");
    EXPECT_TRUE(db->usesTextIndexes());
}

// A file made before the index gets it at its first open for writing; until then, and where
// the file cannot be written, the searches read every row and find the same.
TEST(IndexedSearch, AnOlderFileGetsItsIndexAtOpen) {
    Collection d;
    d.fill(0, 30);
    const QString path = d.c.path();
    d.c.release().reset();
    testsupport::dropSearchIndexes(path);

    auto readOnly = jet::Database::open(path, jet::OpenMode::ReadOnly);
    EXPECT_FALSE(database::searchIndexesNeedWork(*readOnly));
    database::ensureSearchIndexes(*readOnly);
    expectSameAsScan(*readOnly, CollectionKind::Dictionary, "read-only, without index");
    readOnly.reset();

    auto db = jet::Database::open(path);
    EXPECT_TRUE(database::searchIndexesNeedWork(*db));
    int steps = 0;
    database::ensureSearchIndexes(*db, [&steps] { ++steps; });
    EXPECT_GT(steps, 0);
    for (const jet::TextIndexLayout& indexed : database::searchIndexedTables())
        EXPECT_TRUE(db->hasTextIndex(indexed)) << indexed.table.toStdString();
    expectSameAsScan(*db, CollectionKind::Dictionary, "indexed at open");
}

// Walking the entries in key order up to any end finds where the whole search starts: for every
// field, text and end (one inside a run of equal keys included) the walk's rows are the first
// rows of the scan, also where the walk's own limit cuts it short.
TEST(KeyOrderWalk, FindsTheFirstRowsOfTheWholeSearch) {
    Collection d;
    d.fill(0, 40);
    for (int i = 0; i < 3; ++i)
        d.c.addEntry(kValues[i], QStringLiteral("mitte"), kValues[i + 1], kValues[i + 2]);
    jet::Database& db = d.c.db();
    const qint64 ties =
        db.scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch WHERE SortBegriff < 'mitte'"))
            .toLongLong();
    for (const CollectionKind kind : {CollectionKind::Dictionary, CollectionKind::LinkCollection})
        for (const SearchField field : kSearchFields)
            for (const QString& text : kTexts) {
                const QStringList scan = rows(scanned(db, field, kind, text, 1000));
                for (const qint64 place :
                     {qint64(0), qint64(1), qint64(9), ties, ties + 1, qint64(30), qint64(500)}) {
                    const std::optional<QVariant> end =
                        db.valueAtPlace(QStringLiteral("Woerterbuch"), QStringLiteral("SortBegriff"), place);
                    jet::Params params{{QStringLiteral("pPattern"), containsPattern(text)}};
                    if (end)
                        params.set(QStringLiteral("pEnd"), *end);
                    for (const int limit : {3, 1000}) {
                        SCOPED_TRACE("kind " + std::to_string(int(kind)) + ", field " +
                                     std::to_string(int(field)) + ", text " + text.toStdString() +
                                     ", place " + std::to_string(place) + ", limit " + std::to_string(limit));
                        HitPage walked;
                        readHits(db,
                                 fieldWalkSql(field, kind, limit + 1, end ? WalkEnd::Bounded : WalkEnd::Open),
                                 params, 0, limit, walked);
                        const QStringList got = rows(walked);
                        EXPECT_EQ(got, scan.mid(0, got.size()));
                        if (!end) { // the whole collection walked
                            EXPECT_EQ(got, scan.mid(0, limit));
                        }
                    }
                }
            }
}

// The rows an index names for a text, counted up to a limit, which decide whether a search
// reads them at once; a column without an index has none to count.
TEST(IndexedSearch, TheIndexsRowsAreCountedUpToALimit) {
    Collection d;
    d.fill(0, 60);
    jet::Database& db = d.c.db();
    ASSERT_EQ(db.foldTextChanges(), 0);
    const QString haus = *jet::textMatchQuery(QStringLiteral("haus"));
    const qint64 terms = EntrySearch({{&db, 0}}, CollectionKind::Dictionary).count(SearchField::Term, "haus");
    ASSERT_GT(terms, 3);
    EXPECT_EQ(db.textIndexRows("Woerterbuch", "Begriff", haus, 1000), terms);
    EXPECT_EQ(db.textIndexRows("Woerterbuch", "Begriff", haus, 3), 3);
    EXPECT_EQ(db.textIndexRows("Woerterbuch", "Begriff", *jet::textMatchQuery(QStringLiteral("qxj")), 1000),
              0);
    EXPECT_EQ(db.textIndexRows("Woerterbuch", "Aussprache", haus, 1000), std::nullopt);
}

// A text of two characters is looked up among the index's runs that begin with it: in the
// middle of a value, at its end, as the whole value, in every case form, quotes included; its
// rows counted as any index query's, and none beyond the limit the caller sets.
TEST(IndexedSearch, TwoCharactersAreLookedUpAmongTheRuns) {
    fixture::Collection c;
    for (const char* term : {"Grab", "ab", "ABER", "xaBy", "nichts", "a\"b", "b\"", "\"\""})
        c.addEntry(QString::fromUtf8(term), QString::fromUtf8(term), {}, {});
    jet::Database& db = c.db();
    ASSERT_EQ(db.foldTextChanges(), 0);
    const auto rowsFor = [&db](const char* text, qint64 maxRows = 1000) -> std::optional<qint64> {
        const std::optional<QString> query =
            db.shortTextMatchQuery("Woerterbuch", "Begriff", QString::fromUtf8(text), maxRows);
        if (!query)
            return std::nullopt;
        return db.textIndexRows("Woerterbuch", "Begriff", *query, 1000);
    };
    EXPECT_EQ(rowsFor("ab"), 4);
    EXPECT_EQ(rowsFor("AB"), 4);
    EXPECT_EQ(rowsFor("\"b"), 1);
    EXPECT_EQ(rowsFor("b\""), 1);
    EXPECT_EQ(rowsFor("\"\""), 1);
    EXPECT_EQ(rowsFor("qj"), 0);
    EXPECT_EQ(rowsFor("ab", 3), std::nullopt);
    for (const char* unfit : {"a", "abc", ""})
        EXPECT_EQ(rowsFor(unfit), std::nullopt) << unfit;
    EXPECT_EQ(db.shortTextMatchQuery("Woerterbuch", "Begriff", QStringLiteral("a\uFFFD"), 1000),
              std::nullopt);
    EXPECT_EQ(db.shortTextMatchQuery("Woerterbuch", "Aussprache", QStringLiteral("ab"), 1000), std::nullopt);
}

// Hostile texts become literal three-character runs of the index query, never its syntax.
TEST(IndexedSearch, TheIndexQueryQuotesEveryText) {
    EXPECT_EQ(jet::textMatchQuery(QStringLiteral("ab")), std::nullopt);
    EXPECT_EQ(jet::textMatchQuery(QStringLiteral("a\uFFFDb")), std::nullopt);
    EXPECT_EQ(jet::textMatchQuery(QStringLiteral("1\"2")), QStringLiteral("(\"1\"\"2\")"));
    // Every case form: k, K and the Kelvin sign.
    EXPECT_EQ(jet::textMatchQuery(QStringLiteral("#k*")),
              QStringLiteral("(\"#k*\" OR \"#K*\" OR \"#\u212A*\")"));
}

} // namespace
} // namespace lexo::search
