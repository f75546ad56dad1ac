// The three rebuilds of the services window (flat tables, sort keys, search texts) on the working
// copy, each beside a floor that reads the same rows and writes the same columns
// through prepared statements of SQLite's C API, in one transaction. The sort keys and search
// texts are measured twice: with the values right already, and with every value wrong.
#include "large_bench.h"

#include "database/flat/FlatTableBuild.h"
#include "database/rows/ArticleStrip.h"
#include "database/rows/EntrySortKey.h"
#include "database/schema/SearchIndexes.h"
#include "services/SearchTextRebuild.h"
#include "services/SortKeyRebuild.h"
#include "shell/Shared.h"

#include <QByteArray>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace lexo;

namespace {

// A statement prepared once, bound by position, stepped to its end.
class Prepared {
public:
    Prepared(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            qFatal("floor: %s", sqlite3_errmsg(db));
    }
    ~Prepared() { sqlite3_finalize(stmt_); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    bool row() {
        const int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            qFatal("floor: %s", sqlite3_errmsg(db_));
        return rc == SQLITE_ROW;
    }
    void run() {
        while (row()) {
        }
        sqlite3_reset(stmt_);
    }
    sqlite3_int64 integer(int c) const { return sqlite3_column_int64(stmt_, c); }
    bool isNull(int c) const { return sqlite3_column_type(stmt_, c) == SQLITE_NULL; }
    std::string text(int c) const {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
        return t ? std::string(t, std::size_t(sqlite3_column_bytes(stmt_, c))) : std::string();
    }
    void bind(int i, const std::string& t) {
        sqlite3_bind_text(stmt_, i, t.data(), int(t.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, sqlite3_int64 v) { sqlite3_bind_int64(stmt_, i, v); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("floor: %s: %s", sql, sqlite3_errmsg(db));
}

// One related source ordered by its owner, read alongside the owners in ascending order.
class Stream {
public:
    Stream(sqlite3* db, const char* sql) : rows_(db, sql) { more_ = rows_.row(); }
    // Appends the columns of the owner's rows, each list item followed by ", ".
    void gather(sqlite3_int64 owner, std::string* lists, int columns) {
        while (more_ && rows_.integer(0) < owner)
            more_ = rows_.row();
        for (; more_ && rows_.integer(0) == owner; more_ = rows_.row())
            for (int c = 0; c < columns; ++c)
                lists[c] += rows_.text(c + 1) + ", ";
    }

private:
    Prepared rows_;
    bool more_ = false;
};

// One flat row per id: the lists gathered for it, the six written in the order given.
void writeFlatRows(Prepared& ids, Prepared& insert, const std::array<int, 6>& order,
                   const std::function<void(sqlite3_int64, std::string*)>& gather) {
    while (ids.row()) {
        const sqlite3_int64 id = ids.integer(0);
        std::string lists[9];
        gather(id, lists);
        insert.bind(1, id);
        for (int c = 0; c < 6; ++c)
            insert.bind(c + 2, lists[order[std::size_t(c)]]);
        insert.run();
    }
}

void floorFlatTables(LargeFile& f) {
    sqlite3* db = f.handle();
    exec(db, "BEGIN");
    exec(db, "DELETE FROM WoerterbuchFlat");
    {
        Prepared ids(
            db, "SELECT ID_Woerterbuch, DateTimeStampLastChange FROM Woerterbuch ORDER BY ID_Woerterbuch");
        Stream subjects(db, "SELECT r.ID_Woerterbuch, s.Sachgebiet, s.Abkuerzung FROM WSachgebiet s JOIN "
                            "relWoertSachgebiet r ON s.ID_Sachgebiet = r.ID_WSachgebiet ORDER BY "
                            "r.ID_Woerterbuch, s.Sachgebiet, s.ID_Sachgebiet");
        Stream attributes(db,
                          "SELECT r.ID_Woerterbuch, k.Kategorie, k.Abkuerzung, r.KategorieWert FROM "
                          "WKategorie k JOIN relWoertWKat r ON k.ID_WKategorie = r.ID_WKategorie ORDER BY "
                          "r.ID_Woerterbuch, k.Kategorie, k.ID_WKategorie, r.KategorieWert");
        Stream references(db, "SELECT ID_Woerterbuch, Querverweis FROM Querverweis ORDER BY ID_Woerterbuch, "
                              "Querverweis, ID_Querverweis");
        Stream links(db, "SELECT ID_Woerterbuch, URLName, URL, URLNotiz FROM URL ORDER BY ID_Woerterbuch, "
                         "URLName, ID_URL");
        Prepared insert(db, "INSERT INTO WoerterbuchFlat (ID_Woerterbuch, SachgebieteZumBegriff, "
                            "AbkSachgebieteZumBegriff, EigenschaftenZumBegriff, AbkEigenschaftenZumBegriff, "
                            "Querverweise, URLs) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        writeFlatRows(ids, insert, {0, 1, 2, 3, 5, 6}, [&](sqlite3_int64 id, std::string* t) {
            subjects.gather(id, t, 2);
            attributes.gather(id, t + 2, 3);
            references.gather(id, t + 5, 1);
            links.gather(id, t + 6, 3);
        });
    }
    exec(db, "DELETE FROM WortbedeutungFlat");
    {
        Prepared ids(db,
                     "SELECT m.ID_Wortbedeutung, w.DateTimeStampLastChange FROM Woerterbuch w JOIN "
                     "Wortbedeutung m ON w.ID_Woerterbuch = m.ID_Woerterbuch ORDER BY m.ID_Wortbedeutung");
        Stream attributes(db, "SELECT r.ID_Wortbedeutung, k.Kategorie, k.Abkuerzung, r.KategorieWert FROM "
                              "WKategorie k JOIN relWortbedWKat r ON k.ID_WKategorie = r.ID_WKategorie ORDER "
                              "BY r.ID_Wortbedeutung, k.Kategorie, k.ID_WKategorie, r.KategorieWert");
        Stream subjects(db, "SELECT r.ID_Wortbedeutung, s.Sachgebiet, s.Abkuerzung FROM WSachgebiet s JOIN "
                            "relWortbedSachgebiet r ON s.ID_Sachgebiet = r.ID_Sachgebiet ORDER BY "
                            "r.ID_Wortbedeutung, s.Sachgebiet, s.ID_Sachgebiet");
        Stream examples(db,
                        "SELECT ID_Wortbedeutung, Beispiel, Beispieluebersetzung FROM WortBedBsp ORDER BY "
                        "ID_Wortbedeutung, ID_WortbedBsp");
        Prepared insert(db, "INSERT INTO WortbedeutungFlat (ID_Wortbedeutung, EigenschaftenZurWortbedeutung, "
                            "AbkEigenschaftenZurWortbedeutung, SachgebieteZurWortbedeutung, "
                            "AbkSachgebieteZurWortbedeutung, Beispiele, Beispieluebersetzungen) "
                            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        writeFlatRows(ids, insert, {0, 1, 3, 4, 5, 6}, [&](sqlite3_int64 id, std::string* t) {
            attributes.gather(id, t, 3);
            subjects.gather(id, t + 3, 2);
            examples.gather(id, t + 5, 2);
        });
    }
    exec(db, "COMMIT");
}

// Every meaning and example pair of an entry once, then its term, written per entry where it
// differs from the stored text.
void floorSearchTexts(LargeFile& f) {
    sqlite3* db = f.handle();
    exec(db, "BEGIN");
    {
        Prepared rows(db,
                      "SELECT w.ID_Woerterbuch, w.Begriff, m.Wortbedeutung, b.Beispiel, "
                      "b.Beispieluebersetzung, w.MetaSuche FROM Woerterbuch w LEFT JOIN Wortbedeutung m ON "
                      "m.ID_Woerterbuch = w.ID_Woerterbuch LEFT JOIN WortBedBsp b ON b.ID_Wortbedeutung = "
                      "m.ID_Wortbedeutung ORDER BY w.ID_Woerterbuch");
        Prepared update(db, "UPDATE Woerterbuch SET MetaSuche = ?1 WHERE ID_Woerterbuch = ?2");
        sqlite3_int64 last = 0;
        std::string term, meanings, examples;
        std::optional<std::string> stored;
        std::unordered_set<std::string> seen;
        const auto write = [&] {
            std::string text = meanings + examples + "//" + term;
            if (text != stored) {
                update.bind(1, text);
                update.bind(2, last);
                update.run();
            }
            term.clear();
            meanings.clear();
            examples.clear();
            seen.clear();
        };
        while (rows.row()) {
            const sqlite3_int64 id = rows.integer(0);
            if (last != 0 && id != last)
                write();
            if (id != last)
                stored = sqlite3_column_type(rows.get(), 5) == SQLITE_TEXT ? std::optional(rows.text(5))
                                                                           : std::nullopt;
            last = id;
            if (term.empty() && !rows.isNull(1))
                term = "//" + rows.text(1);
            if (!rows.isNull(2) && seen.insert("m" + rows.text(2)).second)
                meanings += "//" + rows.text(2);
            const std::string pair = rows.text(3) + "//" + rows.text(4);
            if ((!rows.isNull(3) || !rows.isNull(4)) && seen.insert("e" + pair).second)
                examples += "//" + pair;
        }
        if (last != 0)
            write();
    }
    exec(db, "COMMIT");
}

// --- Every value wrong ---

// The state the rebuilt columns are in, as one number: the program's run and the floor's must
// leave the same.
std::uint64_t columnsDigest(sqlite3* db, const char* columns) {
    Prepared rows(db,
                  (std::string("SELECT ") + columns + " FROM Woerterbuch ORDER BY ID_Woerterbuch").c_str());
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
    while (rows.row())
        for (int c = 0; c < sqlite3_column_count(rows.get()); ++c) {
            mix(static_cast<unsigned char>(sqlite3_column_type(rows.get(), c)));
            for (const char ch : rows.text(c))
                mix(static_cast<unsigned char>(ch));
        }
    return h;
}

// Makes every value of the columns wrong before a run, and checks after it that the run left
// what the program's first run on that file left.
class WrongValues {
public:
    WrongValues(const char* columns, const char* spoil) : columns_(columns), spoil_(spoil) {}
    void spoil(LargeFile& f) const { exec(f.handle(), spoil_); }
    void check(LargeFile& f) {
        const std::uint64_t now = columnsDigest(f.handle(), columns_);
        const auto [reference, first] = references_.try_emplace(f.entries, now);
        if (!first && reference->second != now)
            qFatal("the program and the floor left different %s", columns_);
    }

private:
    const char* columns_;
    const char* spoil_;
    std::map<int, std::uint64_t> references_; // by the file's size
};

// Every key moves elsewhere in the indexes (its first character dropped), every prefix is Null.
WrongValues wrongKeys("SortBegriff, PraefixBegriff",
                      "UPDATE Woerterbuch SET SortBegriff = NULLIF(substr(SortBegriff, 2), ''), "
                      "PraefixBegriff = NULL");
// Every search text is changed; the search index takes the change in as the next open would,
// so that the rebuild starts from a file without changes waiting.
WrongValues wrongTexts("MetaSuche", "UPDATE Woerterbuch SET MetaSuche = '#' || MetaSuche");

void spoilSearchTexts(LargeFile& f) {
    wrongTexts.spoil(f);
    database::ensureSearchIndexes(*f.shared.gDB);
}

// The rows, the keys computed by the program's own rule (main entries first, then each other
// row from its parent's new key), every changed one written by its id, in id order.
void floorAllSortKeys(LargeFile& f) {
    sqlite3* db = f.handle();
    exec(db, "BEGIN");
    {
        QStringList articles;
        {
            Prepared list(db, "SELECT DISTINCT Artikel FROM WArtikel ORDER BY Artikel");
            while (list.row())
                if (!list.isNull(0))
                    articles << QString::fromStdString(list.text(0));
        }
        struct Row {
            sqlite3_int64 id;
            std::optional<sqlite3_int64> parent, level, priority;
            QString term;
            std::optional<std::string> key, prefix;
        };
        std::vector<Row> rows;
        {
            Prepared read(db,
                          "SELECT ID_Woerterbuch, ID_Woerterbuch1, Ebene, Prioritaet, Begriff, SortBegriff, "
                          "PraefixBegriff FROM Woerterbuch");
            const auto number = [&read](int c) {
                return read.isNull(c) ? std::nullopt : std::optional<sqlite3_int64>(read.integer(c));
            };
            const auto text = [&read](int c) {
                return sqlite3_column_type(read.get(), c) == SQLITE_TEXT
                           ? std::optional<std::string>(read.text(c))
                           : std::nullopt;
            };
            while (read.row())
                rows.push_back({read.integer(0), number(1), number(2), number(3),
                                QString::fromStdString(read.text(4)), text(5), text(6)});
        }
        const QString& ignored = f.shared.gIgnoreAtSort;
        std::unordered_map<sqlite3_int64, const Row*> byId;
        for (const Row& r : rows)
            byId.emplace(r.id, &r);
        std::unordered_map<sqlite3_int64, QString> keys;
        const std::function<const QString*(const Row&)> keyOf = [&](const Row& r) -> const QString* {
            if (const auto done = keys.find(r.id); done != keys.end())
                return &done->second;
            const bool main = r.parent == r.id;
            std::optional<database::SubEntryKey> sub;
            if (!main) {
                const auto parent = r.parent ? byId.find(*r.parent) : byId.end();
                if (parent == byId.end())
                    return nullptr;
                const QString* parentKey = keyOf(*parent->second);
                if (!parentKey)
                    return nullptr;
                sub = database::SubEntryKey{*parentKey, r.priority};
            }
            QString key = database::entrySortKey(r.term, ignored, sub).key;
            if (r.level == 1)
                if (const auto stripped = database::strippedSortKey(r.term, articles))
                    key = *stripped;
            key.truncate(250);
            return &keys.emplace(r.id, std::move(key)).first->second;
        };
        Prepared update(
            db, "UPDATE Woerterbuch SET PraefixBegriff = ?1, SortBegriff = ?2 WHERE ID_Woerterbuch = ?3");
        for (const Row& r : rows) {
            const QString* key = keyOf(r);
            if (!key)
                continue;
            const std::string prefix = database::termPrefix(r.term, ignored).toStdString();
            const std::string utf8 = key->toStdString();
            const bool keySame = utf8.empty() ? !r.key : r.key == utf8;
            if (keySame && r.prefix == prefix)
                continue;
            update.bind(1, prefix);
            if (utf8.empty())
                sqlite3_bind_null(update.get(), 2);
            else
                update.bind(2, utf8);
            update.bind(3, r.id);
            update.run();
        }
    }
    exec(db, "COMMIT");
}

const bool flatRebuild = addLargePath({
    "RebuildFlatTables",
    [](LargeFile& f) {
        database::SilentFlatProgress quiet;
        benchmark::DoNotOptimize(
            database::BuildFlatTables(*f.shared.gDB, database::FlatBuildMode::Full, quiet, {}));
    },
    floorFlatTables,
});

void runSortKeys(LargeFile& f) {
    services::SilentRebuildProgress quiet;
    benchmark::DoNotOptimize(services::rebuildSortKeys(*f.shared.gDB, f.shared.gIgnoreAtSort, quiet).written);
}

void runSearchTexts(LargeFile& f) {
    services::SilentRebuildProgress quiet;
    benchmark::DoNotOptimize(services::rebuildSearchText(*f.shared.gDB, f.shared.gProjektTyp, quiet).entries);
}

const bool sortKeyRebuild = addLargePath({"RebuildSortKeys", runSortKeys, floorAllSortKeys});
const bool searchTextRebuild = addLargePath({"RebuildSearchTexts", runSearchTexts, floorSearchTexts});
const bool sortKeysAllChanged = addLargePath({
    "RebuildSortKeysAllChanged",
    runSortKeys,
    floorAllSortKeys,
    {},
    [](LargeFile& f) { wrongKeys.spoil(f); },
    [](LargeFile& f) { wrongKeys.check(f); },
});
const bool searchTextsAllChanged = addLargePath({
    "RebuildSearchTextsAllChanged",
    runSearchTexts,
    floorSearchTexts,
    {},
    spoilSearchTexts,
    [](LargeFile& f) { wrongTexts.check(f); },
});

} // namespace
