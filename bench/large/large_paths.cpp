// The word list, the open, the skip box, the go-to list, the field searches and the save of an
// edited main entry.
#include "large_bench.h"
#include "large_collection.h"

#include "browser/WordBrowserSession.h"
#include "database/rows/EntrySortKey.h"
#include "editor/DerivedData.h"
#include "editor/EntryEditor.h"
#include "jet/Collation.h"
#include "jet/Database.h"
#include "jet/JetLike.h"
#include "jet/TextIndex.h"
#include "search/EntrySearch.h"
#include "shell/Shared.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>

#include <memory>
#include <vector>

using namespace lexo;

namespace {

constexpr int kPage = 50;    // lines of the word list's page
constexpr int kScreen = 100; // rows of one screen of search results

browser::ListRequest pageRequest() {
    browser::ListRequest r;
    r.filter.pageSize = QString::number(kPage);
    return r;
}

void allLetters(shell::Shared& g) {
    g.gAllLetters = true;
    g.gFilterBuchstabe1.clear();
}

void letter(shell::Shared& g, const QString& initial) {
    g.gAllLetters = false;
    g.gFilterBuchstabe1 = initial;
    g.gFilterBuchstabe2 = g.gFilterBuchstabe3 = g.gFilterBuchstabe4 = g.gFilterBuchstabe5 =
        g.gFilterBuchstabe6 = QStringLiteral(" ");
}

std::unique_ptr<browser::WordBrowserSession> session;

// The first page of entries from a key on, in key order, as the list shows them.
void floorPageFrom(sqlite3* db, const QString& low, const QString& high) {
    floorRows(db,
              "SELECT ID_Woerterbuch, ID_Woerterbuch1, Begriff, Ebene, DatabaseName FROM Woerterbuch "
              "WHERE SortBegriff >= ?1 AND SortBegriff < ?2 ORDER BY SortBegriff LIMIT 51",
              [&](sqlite3_stmt* s) {
                  bindText(s, 1, low);
                  bindText(s, 2, high);
              });
}

// A letter's list of its entries and every sub-entry, counted, and its first page.
LargePath letterPath(const char* name, const char* initial, const char* low, const char* high) {
    return {
        name,
        [initial](LargeFile& f) {
            letter(f.shared, QString::fromLatin1(initial));
            benchmark::DoNotOptimize(session->formInit(pageRequest()));
            allLetters(f.shared);
        },
        // By hand: the count as the letter's range and the sub-entries less the rows of both, each
        // counted in an index; the page as the letter's main entries in the level's key index.
        [low, high](LargeFile& f) {
            const auto bindRange = [&](sqlite3_stmt* s) {
                bindText(s, 1, QString::fromLatin1(low));
                bindText(s, 2, QString::fromLatin1(high));
            };
            floorScalar(
                f.handle(),
                "SELECT (SELECT count(*) FROM Woerterbuch WHERE SortBegriff >= ?1 AND SortBegriff < ?2) "
                "+ (SELECT count(*) FROM Woerterbuch WHERE Ebene = 2) "
                "- (SELECT count(*) FROM Woerterbuch WHERE Ebene = 2 AND SortBegriff >= ?1 AND "
                "SortBegriff < ?2)",
                bindRange);
            floorRows(
                f.handle(),
                "SELECT ID_Woerterbuch, ID_Woerterbuch1, Begriff, Unterbegriff, InBearbeitung, DatabaseName "
                "FROM Woerterbuch WHERE Ebene = 1 AND SortBegriff >= ?1 AND SortBegriff < ?2 "
                "ORDER BY SortBegriff LIMIT 51",
                bindRange);
        },
        [](LargeFile& f) { session = std::make_unique<browser::WordBrowserSession>(f.shared); },
    };
}

const bool letterClick = addLargePath(letterPath("LetterClickM", "M", "m", "n"));
// L begins the root order's contraction "l·": its range is widened over it, not dropped.
const bool letterClickL = addLargePath(letterPath("LetterClickL", "L", "l", "m"));

// File/Open up to the first page of the word list.
const bool openToFirstPage = addLargePath({
    "OpenToFirstPage",
    [](LargeFile& f) {
        const int entries = f.entries;
        closeLargeFile();
        largeFile(entries);
    },
    [](LargeFile& f) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(qPrintable(f.path), &db, SQLITE_OPEN_READWRITE, nullptr);
        jet::registerCollation(db, QString());
        floorScalar(db, "SELECT count(*) FROM Woerterbuch");
        floorRows(db, "SELECT ID_Woerterbuch, ID_Woerterbuch1, Begriff, Ebene, DatabaseName FROM Woerterbuch "
                      "ORDER BY SortBegriff LIMIT 51");
        sqlite3_close(db);
    },
});

// A term far from the list's start, with an "l" in it.
QString skipTarget(int entries) {
    for (int n = entries / 2;; ++n) {
        const QString t = largeTerm(n);
        if (t.startsWith(QLatin1String("ka")) && t.contains(QLatin1Char('l')))
            return t;
    }
}

const bool skipBox = addLargePath({
    "SkipBoxHit",
    [](LargeFile& f) {
        browser::ListRequest r = pageRequest();
        r.skipText = skipTarget(f.entries);
        session->formInit(r);
        if (!session->lookUpTerm(r.skipText))
            qFatal("skip box: no hit");
    },
    [](LargeFile& f) {
        const QString term = skipTarget(f.entries);
        floorScalar(f.handle(), "SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = ?1 LIMIT 1",
                    [&](sqlite3_stmt* s) { bindText(s, 1, term); });
        floorPageFrom(f.handle(), term, term + QChar(0xFFFF));
    },
    [](LargeFile& f) {
        allLetters(f.shared);
        session = std::make_unique<browser::WordBrowserSession>(f.shared);
    },
});

// The go-to list as the window makes it for a typed text: a new search, its first screen.
const bool goTo = addLargePath({
    "GoToKalo",
    [](LargeFile& f) {
        const search::EntrySearch s({{f.shared.gDB.get(), 0}}, search::CollectionKind::Dictionary);
        if (s.goTo(QStringLiteral("kalo"), kScreen).hits.empty())
            qFatal("go-to: no hit");
    },
    [](LargeFile& f) {
        floorRows(f.handle(),
                  "SELECT ID_Woerterbuch, Begriff, DatabaseName FROM Woerterbuch WHERE SortBegriff >= 'kalo' "
                  "AND SortBegriff < 'kalp' ORDER BY SortBegriff LIMIT 101");
    },
});

struct FieldCase {
    const char* name;
    search::SearchField field;
    const char* hit;
    const char* from; // the floor's join and column, as SQLite's own LIKE reads them
    const char* column;
    const char* rowId; // the column's row and its substring index
    const char* index;
};

constexpr const char* kEntries = "Woerterbuch AS w";
constexpr const char* kMeanings =
    "Woerterbuch AS w JOIN Wortbedeutung AS b ON b.ID_Woerterbuch = w.ID_Woerterbuch";
constexpr const char* kExamples =
    "Woerterbuch AS w JOIN Wortbedeutung AS b ON b.ID_Woerterbuch = "
    "w.ID_Woerterbuch JOIN WortBedBsp AS x ON x.ID_Wortbedeutung = b.ID_Wortbedeutung";

const FieldCase kFields[] = {
    {"Term", search::SearchField::Term, "kalo", kEntries, "w.Begriff", "w.ID_Woerterbuch",
     "__jet_text2_Woerterbuch_Begriff"},
    {"Meaning", search::SearchField::MeaningOrLinkName, "selbu", kMeanings, "b.Wortbedeutung",
     "b.ID_Wortbedeutung", "__jet_text2_Wortbedeutung_Wortbedeutung"},
    {"Example", search::SearchField::ExampleOrAddress, "mit kalo", kExamples, "x.Beispiel", "x.ID_WortbedBsp",
     "__jet_text2_WortBedBsp_Beispiel"},
    {"Translation", search::SearchField::TranslationOrLinkNote, "with selbu", kExamples,
     "x.Beispieluebersetzung", "x.ID_WortbedBsp", "__jet_text2_WortBedBsp_Beispieluebersetzung"},
    {"Remark", search::SearchField::Remark, "mit kalo", kEntries, "w.Bemerkung", "w.ID_Woerterbuch",
     "__jet_text2_Woerterbuch_Bemerkung"},
    {"SearchText", search::SearchField::SearchText, "kalo", kEntries, "w.MetaSuche", "w.ID_Woerterbuch",
     "__jet_text2_Woerterbuch_MetaSuche"},
};

// An index query's first screen through SQLite alone: the index's rows, its own LIKE.
void indexFloor(LargeFile& f, const FieldCase& c, const QString& text, const QString& query) {
    const QByteArray sql =
        QStringLiteral("SELECT w.ID_Woerterbuch, %1, w.Begriff, w.DatabaseName FROM %2 "
                       "WHERE %3 IN (SELECT rowid FROM %4 WHERE %4 MATCH ?2) AND %1 LIKE ?1 "
                       "ORDER BY +w.SortBegriff, +w.ID_Woerterbuch LIMIT %5")
            .arg(QLatin1String(c.column), QLatin1String(c.from), QLatin1String(c.rowId),
                 QLatin1String(c.index))
            .arg(kScreen + 1)
            .toUtf8();
    floorRows(f.handle(), sql.constData(), [&](sqlite3_stmt* s) {
        bindText(s, 1, QLatin1Char('%') + text + QLatin1Char('%'));
        bindText(s, 2, query);
    });
}

// The same index query as the program's.
void searchFloor(LargeFile& f, const FieldCase& c, const QString& text) {
    indexFloor(f, c, text, jet::textMatchQuery(text).value_or(QString()));
}

// A text under three characters has no index query: SQLite's own LIKE over every row.
void shortSearchFloor(LargeFile& f, const FieldCase& c, const QString& text) {
    const QByteArray sql =
        QStringLiteral("SELECT w.ID_Woerterbuch, %1, w.Begriff, w.DatabaseName FROM %2 "
                       "WHERE %1 LIKE ?1 ORDER BY +w.SortBegriff, +w.ID_Woerterbuch LIMIT %3")
            .arg(QLatin1String(c.column), QLatin1String(c.from))
            .arg(kScreen + 1)
            .toUtf8();
    floorRows(f.handle(), sql.constData(),
              [&](sqlite3_stmt* s) { bindText(s, 1, QLatin1Char('%') + text + QLatin1Char('%')); });
}

// A text of two characters through the index: the index's runs that begin with it in each case
// form, read from SQLite's vocabulary table over the index, make the index query.
void shortIndexFloor(LargeFile& f, const FieldCase& c, const QString& text) {
    const QByteArray vocabulary = QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.\"floor_%1\" USING "
                                                 "fts5vocab(main, '%1', row)")
                                      .arg(QLatin1String(c.index))
                                      .toUtf8();
    floorRows(f.handle(), vocabulary.constData());
    const QByteArray terms =
        QStringLiteral("SELECT term FROM temp.\"floor_%1\" WHERE term >= ?1 AND term <= ?2")
            .arg(QLatin1String(c.index))
            .toUtf8();
    const QList<uint> chars = text.toUcs4();
    QStringList phrases;
    for (const char32_t first : jet::likeForms(chars[0]))
        for (const char32_t second : jet::likeForms(chars[1])) {
            const char32_t low[2] = {first, second};
            const char32_t high[3] = {first, second, 0x10FFFF};
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(f.handle(), terms.constData(), -1, &s, nullptr);
            bindText(s, 1, QString::fromUcs4(low, 2));
            bindText(s, 2, QString::fromUcs4(high, 3));
            while (sqlite3_step(s) == SQLITE_ROW)
                phrases << QLatin1Char('"') +
                               QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) +
                               QLatin1Char('"');
            sqlite3_finalize(s);
        }
    if (!phrases.isEmpty())
        indexFloor(f, c, text, phrases.join(QStringLiteral(" OR ")));
}

// A text found in many rows: the best first screen walks the entries in the sort-key index,
// each entry's rows beside it, SQLite's own LIKE on each, until the screen is full.
void walkFloor(LargeFile& f, const FieldCase& c, const QString& text) {
    QString from = QLatin1String(c.from);
    from.replace(QLatin1String("Woerterbuch AS w"),
                 QLatin1String("Woerterbuch AS w INDEXED BY \"Woerterbuch.SortBegriff\""))
        .replace(QLatin1String("= w.ID_Woerterbuch"), QLatin1String("= +w.ID_Woerterbuch"))
        .replace(QLatin1String("= b.ID_Wortbedeutung"), QLatin1String("= +b.ID_Wortbedeutung"));
    const QByteArray sql =
        QStringLiteral("SELECT w.ID_Woerterbuch, %1, w.Begriff, w.DatabaseName FROM %2 "
                       "WHERE %1 LIKE ?1 ORDER BY w.SortBegriff, w.ID_Woerterbuch LIMIT %3")
            .arg(QLatin1String(c.column), from)
            .arg(kScreen + 1)
            .toUtf8();
    floorRows(f.handle(), sql.constData(),
              [&](sqlite3_stmt* s) { bindText(s, 1, QLatin1Char('%') + text + QLatin1Char('%')); });
}

std::unique_ptr<search::EntrySearch> searcher;

void makeSearcher(LargeFile& f) {
    searcher = std::make_unique<search::EntrySearch>(
        std::vector<search::OpenCollection>{{f.shared.gDB.get(), 0}}, search::CollectionKind::Dictionary);
}

using Floor = void (*)(LargeFile&, const FieldCase&, const QString&);

double millisecondsOf(LargeFile& f, Floor floor, const FieldCase& c, const QString& text) {
    QElapsedTimer t;
    t.start();
    floor(f, c, text);
    return double(t.nsecsElapsed()) / 1e6;
}

// A search's floor is the best first-screen query an engineer would write for the text: the
// key-order walk or one of the others (the substring index, its runs or every row for two
// letters), whichever is quickest on this file, taken once before the repetition.
LargePath searchPath(const FieldCase& c, const QString& text, bool hit, const char* kind,
                     std::vector<Floor> others) {
    auto chosen = std::make_shared<Floor>(walkFloor);
    return {
        std::string("Search") + c.name + kind,
        [&c, text, hit](LargeFile&) {
            if (searcher->find(c.field, text, kScreen).hits.empty() == hit)
                qFatal("search: wrong outcome for %s", c.name);
        },
        [&c, text, chosen](LargeFile& f) { (*chosen)(f, c, text); },
        [&c, text, chosen, others](LargeFile& f) {
            makeSearcher(f);
            *chosen = walkFloor;
            double best = millisecondsOf(f, walkFloor, c, text);
            for (const Floor other : others)
                if (const double ms = millisecondsOf(f, other, c, text); ms < best) {
                    best = ms;
                    *chosen = other;
                }
        },
    };
}

const bool searches = [] {
    for (const FieldCase& c : kFields) {
        const QString hit = QString::fromUtf8(c.hit);
        addLargePath(searchPath(c, hit, true, "Hit", {searchFloor}));
        addLargePath(searchPath(c, QStringLiteral("qxj"), false, "NoHit", {searchFloor}));
        // Two letters, found nowhere or in many rows.
        addLargePath(
            searchPath(c, QStringLiteral("qj"), false, "ShortNoHit", {shortSearchFloor, shortIndexFloor}));
        addLargePath(searchPath(c, hit.left(2), true, "ShortHit", {shortSearchFloor, shortIndexFloor}));
    }
    return true;
}();

// The save of an edited main entry with two sub-entries, in one transaction.
std::unique_ptr<editor::DerivedData> derived;
std::unique_ptr<editor::EntryEditor> entryEditor;
std::int32_t editedId = 0;
int saves = 0;

void editMainEntry(shell::Shared& g) {
    g.gEntryEditMode = shell::EntryEditMode::EditMainEntry;
    g.gWortID = editedId;
}

const bool save = addLargePath({
    "SaveMainEntry",
    [](LargeFile& f) {
        entryEditor->record().Bemerkung = QStringLiteral("Bemerkung %1").arg(++saves);
        entryEditor->save(editor::SaveButton::SameLevelClose);
        editMainEntry(f.shared);
    },
    [](LargeFile& f) {
        sqlite3* db = f.handle();
        const QString remark = QStringLiteral("Bemerkung %1").arg(++saves);
        const auto bindEntry = [&](sqlite3_stmt* s) {
            bindText(s, 1, remark);
            sqlite3_bind_int64(s, 2, editedId);
        };
        floorRows(db, "BEGIN");
        floorRows(db,
                  "UPDATE Woerterbuch SET Bemerkung = ?1, MetaSuche = MetaSuche, SortBegriff = SortBegriff, "
                  "DateTimeStampLastChange = '2026-12-28 10:00:00' WHERE ID_Woerterbuch = ?2",
                  bindEntry);
        floorRows(db, "UPDATE WoerterbuchFlat SET URLs = URLs WHERE ID_Woerterbuch = ?2", bindEntry);
        floorRows(
            db, "UPDATE Woerterbuch SET SortBegriff = SortBegriff WHERE ID_Woerterbuch1 = ?2 AND +Ebene = 2",
            bindEntry);
        floorRows(db, "COMMIT");
    },
    [](LargeFile& f) {
        shell::Shared& g = f.shared;
        editedId = std::int32_t(floorScalar(
            f.handle(), "SELECT ID_Woerterbuch1 FROM Woerterbuch WHERE Ebene = 2 ORDER BY ID_Woerterbuch "
                        "LIMIT 1 OFFSET (SELECT count(*) / 2 FROM Woerterbuch WHERE Ebene = 2)"));
        derived = editor::makeDerivedData();
        editMainEntry(g);
        entryEditor = std::make_unique<editor::EntryEditor>(g, *derived);
        entryEditor->activate();
    },
});

} // namespace
