// Publishing: the selection of a whole collection read to its end, and HTML pages of it.
#include "large_bench.h"

#include "filter/CollectionFilterStore.h"
#include "filter/QueryRewriter.h"
#include "jet/Database.h"
#include "publish/CollectionSource.h"
#include "publish/EntryLoop.h"
#include "publish/PrintSelection.h"
#include "publish/PublishRun.h"
#include "shell/Shared.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unordered_map>

using namespace lexo;

namespace {

// The sort-key condition of a range of entries: those without a key, then each stretch between
// two cuts. The bounds are marked as letting few rows through, as the program marks them:
// without statistics SQLite would start from a larger table.
const char* rangeCondition(std::size_t range, std::size_t cuts) {
    if (range == 0)
        return "w.SortBegriff IS NULL";
    if (range == 1)
        return "likelihood(w.SortBegriff <= ?2, 0.0001)";
    if (range == cuts + 1)
        return "likelihood(w.SortBegriff > ?1, 0.0001)";
    return "likelihood(w.SortBegriff > ?1, 0.0001) AND likelihood(w.SortBegriff <= ?2, 0.0001)";
}

// A filter that keeps every entry: created between two dates all of them lie between.
filter::FilterState everyEntry() {
    filter::FilterState state;
    state.fromDate = QStringLiteral("01.01.2000");
    state.toDate = QStringLiteral("31.12.2099");
    return state;
}

// The filter's list of entries written into the working copy, as Apply in the filter dialog
// writes it.
void applyEveryEntry(LargeFile& f) {
    filter::CollectionFilterStore store(*f.shared.gDB, {});
    store.applySelection(everyEntry());
}

publish::SelectionRequest printRequest(bool filtered = false, const QStringList& further = {}) {
    filter::FilterContext context;
    context.caller = filter::CallerWindow::Print;
    context.furtherCollections = further;
    if (filtered)
        context.filter = everyEntry();
    publish::SelectionRequest request;
    request.rewrite = [context](const QString& sql) { return filter::rewriteQuery(sql, context).statement; };
    return request;
}

// The main entries' rows as the selection gives them, each entry with its sub-entries, as a
// print or single-file run walks them.
void readSelection(LargeFile& f, bool filtered = false) {
    publish::PrintSelection s = publish::PrintSelectbyLetter(*f.shared.gDB, printRequest(filtered));
    publish::RunResult result;
    qint64 rows = 0;
    publish::forEachEntry(s, {}, result, {},
                          [&](const publish::EntryRows& entry, const std::vector<publish::EntryRows>& subs) {
                              rows += qint64(entry.size() + subs.size());
                          });
    benchmark::DoNotOptimize(rows);
}

// The statement's rows read to the end, each column once; the first column's values, where
// ids is given, kept.
qint64 floorRowsKeeping(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& bind,
                        std::vector<qint64>* ids) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        qFatal("floor: %s", sqlite3_errmsg(db));
    bind(stmt);
    qint64 rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        if (ids)
            ids->push_back(sqlite3_column_int64(stmt, 0));
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

std::string jsonList(const std::vector<qint64>& ids) {
    std::string json = "[";
    for (const qint64 id : ids)
        json += (json.size() > 1 ? "," : "") + std::to_string(id);
    return json + "]";
}

// The floor of the joined reading: the same reads written by hand, range of 2,048 sort keys by
// range: the range's main entries in key order and their sub-entries, then each table of their
// rows by the list of their ids (the meanings' tables by the meanings' ids), through the owner's
// index, each column read once.
void floorRangeReads(LargeFile& f) {
    sqlite3* db = f.handle();
    std::vector<QString> cuts;
    {
        sqlite3_stmt* keys = nullptr;
        sqlite3_prepare_v2(
            db, "SELECT SortBegriff FROM Woerterbuch WHERE SortBegriff IS NOT NULL ORDER BY SortBegriff", -1,
            &keys, nullptr);
        for (qint64 n = 0; sqlite3_step(keys) == SQLITE_ROW; ++n)
            if (n % 2048 == 2047)
                cuts.push_back(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(keys, 0))));
        sqlite3_finalize(keys);
    }
    const std::string entryReads[] = {
        "SELECT w.ID_Woerterbuch, w.ID_Woerterbuch1, w.Prioritaet, w.DatabaseName, w.Begriff, w.Aussprache, "
        "w.Bemerkung, w.Bild, w.Klang, w.DateTimeStamp FROM Woerterbuch w WHERE %1 AND w.ID_Woerterbuch = "
        "w.ID_Woerterbuch1 ORDER BY w.SortBegriff, w.ID_Woerterbuch",
        "SELECT e.ID_Woerterbuch, e.ID_Woerterbuch1, e.Prioritaet, e.DatabaseName, e.Begriff, e.Aussprache, "
        "e.Bemerkung, e.Bild, e.Klang, e.DateTimeStamp FROM Woerterbuch w JOIN Woerterbuch e ON "
        "e.ID_Woerterbuch1 = w.ID_Woerterbuch WHERE %1 AND w.ID_Woerterbuch = w.ID_Woerterbuch1 AND "
        "e.ID_Woerterbuch <> e.ID_Woerterbuch1 ORDER BY e.ID_Woerterbuch1, e.ID_Woerterbuch",
    };
    const char* const ofEntries[] = {
        "SELECT rs.ID_Woerterbuch, s.ID_Sachgebiet, s.Sachgebiet, s.Abkuerzung FROM relWoertSachgebiet rs "
        "LEFT "
        "JOIN WSachgebiet s ON s.ID_Sachgebiet = rs.ID_WSachgebiet WHERE rs.ID_Woerterbuch IN (SELECT value "
        "FROM json_each(?1))",
        "SELECT r.ID_Woerterbuch, r.KategorieWert, k.Kategorie, k.Abkuerzung FROM relWoertWKat r LEFT JOIN "
        "WKategorie k ON k.ID_WKategorie = r.ID_WKategorie WHERE r.ID_Woerterbuch IN (SELECT value FROM "
        "json_each(?1))",
    };
    const char* const meaningsOfEntries = "SELECT m.ID_Wortbedeutung, m.ID_Woerterbuch, m.Wortbedeutung FROM "
                                          "Wortbedeutung m WHERE m.ID_Woerterbuch IN (SELECT value FROM "
                                          "json_each(?1))";
    const char* const ofMeanings[] = {
        "SELECT b.ID_Wortbedeutung, b.Beispiel, b.Beispieluebersetzung FROM WortBedBsp b WHERE "
        "b.ID_Wortbedeutung IN (SELECT value FROM json_each(?1))",
        "SELECT mr.ID_Wortbedeutung, mr.KategorieWert, mk.Kategorie, mk.Abkuerzung FROM relWortbedWKat mr "
        "LEFT "
        "JOIN WKategorie mk ON mk.ID_WKategorie = mr.ID_WKategorie WHERE mr.ID_Wortbedeutung IN (SELECT "
        "value "
        "FROM json_each(?1))",
        "SELECT mrs.ID_Wortbedeutung, ms.ID_Sachgebiet, ms.Sachgebiet, ms.Abkuerzung FROM "
        "relWortbedSachgebiet "
        "mrs LEFT JOIN WSachgebiet ms ON ms.ID_Sachgebiet = mrs.ID_Sachgebiet WHERE mrs.ID_Wortbedeutung IN "
        "(SELECT value FROM json_each(?1))",
    };
    qint64 rows = 0;
    for (std::size_t range = 0; range <= cuts.size() + 1; ++range) {
        const char* condition = rangeCondition(range, cuts.size());
        std::vector<qint64> entries;
        for (const std::string& read : entryReads) {
            const QString sql =
                QString::fromStdString(read).replace(QStringLiteral("%1"), QLatin1String(condition));
            rows += floorRowsKeeping(
                db, sql.toStdString(),
                [&](sqlite3_stmt* stmt) {
                    if (range >= 2)
                        bindText(stmt, 1, cuts[range - 2]);
                    if (range >= 1 && range <= cuts.size())
                        bindText(stmt, 2, cuts[range - 1]);
                },
                &entries);
        }
        const auto byList = [](const std::string& json) {
            return [json](sqlite3_stmt* stmt) {
                sqlite3_bind_text(stmt, 1, json.c_str(), int(json.size()), SQLITE_TRANSIENT);
            };
        };
        const std::string entryList = jsonList(entries);
        for (const char* read : ofEntries)
            rows += floorRowsKeeping(db, read, byList(entryList), nullptr);
        std::vector<qint64> meanings;
        rows += floorRowsKeeping(db, meaningsOfEntries, byList(entryList), &meanings);
        const std::string meaningList = jsonList(meanings);
        for (const char* read : ofMeanings)
            rows += floorRowsKeeping(db, read, byList(meaningList), nullptr);
    }
    benchmark::DoNotOptimize(rows);
}

// The floor of the statements: the same joins of the main entries written by hand, driven by
// the sort-key index.
void floorSelection(LargeFile& f) {
    const std::string sql =
        std::string("SELECT w.*, m.ID_Wortbedeutung, m.Wortbedeutung, b.Beispiel, b.Beispieluebersetzung, "
                    "k.Kategorie, r.KategorieWert, k.Abkuerzung, s.Sachgebiet, s.Abkuerzung, mk.Kategorie, "
                    "mr.KategorieWert, mk.Abkuerzung, ms.Sachgebiet, ms.Abkuerzung ") +
        kEntryRowJoins + "WHERE w.ID_Woerterbuch = w.ID_Woerterbuch1 ORDER BY w.SortBegriff";
    floorRows(f.handle(), sql.c_str());
}

const bool selection =
    addLargePath({"PublishSelection", [](LargeFile& f) { readSelection(f); }, floorRangeReads});

// The same with a filter applied that keeps every entry: the filter's list joined in. The
// floor reads the same rows without it.
const bool filteredSelection = addLargePath({
    "PublishSelectionFiltered",
    [](LargeFile& f) { readSelection(f, true); },
    floorRangeReads,
    applyEveryEntry,
});

// The main entries' rows as one statement gives them, as the selection was read before it was
// read range by range: the reference for the ranges' cost.
const bool wholeSelection = addLargePath({
    "PublishSelectionWholeStatement",
    [](LargeFile& f) {
        jet::Database& db = *f.shared.gDB;
        publish::MainRows rows = db.openRecordset(
            printRequest().rewrite(db.queryDefText(QStringLiteral("PrintBegriffeErsteEbene"))),
            jet::RecordsetType::ForwardOnly);
        publish::EntryWalker walker(rows, {});
        qint64 n = 0;
        for (publish::EntryRows entry = walker.next(); !entry.empty(); entry = walker.next())
            n += qint64(entry.size());
        benchmark::DoNotOptimize(n);
    },
    floorSelection,
});

// The floor of an HTML run: the run's rows read range by range as floorRangeReads reads them,
// with the entries' URLs and cross-references, each table's rows kept by owner, and the same
// pages formatted from them in UTF-8 straight from SQLite's text: the same elements of every
// entry and sub-entry in the run's order (each table's rows ordered as the run orders them),
// lists without repeated names, links to the pages of the targets, 100 entries a page, each
// page through a temporary file renamed when complete, and the index.
namespace floorhtml {

std::string col(sqlite3_stmt* stmt, int c) {
    const unsigned char* text = sqlite3_column_text(stmt, c);
    return text ? std::string(reinterpret_cast<const char*>(text), std::size_t(sqlite3_column_bytes(stmt, c)))
                : std::string();
}

void escaped(std::string& out, const std::string& text) {
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
}

// Each statement's rows by the owner in column 0, the other columns as text.
using Rows = std::unordered_map<qint64, std::vector<std::vector<std::string>>>;

Rows byOwner(sqlite3* db, const char* sql, const std::string& ids) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        qFatal("floor: %s", sqlite3_errmsg(db));
    sqlite3_bind_text(stmt, 1, ids.c_str(), int(ids.size()), SQLITE_TRANSIENT);
    Rows rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 1; c < sqlite3_column_count(stmt); ++c)
            row.push_back(col(stmt, c));
        rows[sqlite3_column_int64(stmt, 0)].push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return rows;
}

const std::vector<std::vector<std::string>>& of(const Rows& rows, qint64 owner) {
    static const std::vector<std::vector<std::string>> none;
    const auto it = rows.find(owner);
    return it == rows.end() ? none : it->second;
}

struct Entry {
    qint64 id = 0;
    std::string term, pronunciation, remark;
};

struct Range {
    Rows attributes, subjects, meanings, examples, meaningAttributes, meaningSubjects, urls, references;
};

// A list of names (with a value after ": "), each name once, under an empty heading.
void writeList(std::string& out, const std::vector<std::vector<std::string>>& rows, bool withValue) {
    if (rows.empty())
        return;
    std::vector<const std::string*> listed;
    std::string list;
    for (const auto& r : rows) {
        if (std::any_of(listed.begin(), listed.end(), [&](const std::string* n) { return *n == r[0]; }))
            continue;
        listed.push_back(&r[0]);
        list += list.empty() ? " " : ", ";
        list += r[0];
        if (withValue && !r[1].empty())
            list += ": " + r[1];
    }
    out += "<H3>\r\n";
    escaped(out, list);
    out += "\r\n</H3>\r\n";
}

void writeEntry(std::string& out, const Entry& e, const Range& r, bool main,
                const std::unordered_map<qint64, int>& pageOf) {
    out += main ? "<H2>" : "<H3>";
    escaped(out, e.term);
    out += main ? "</H2>\r\n" : "</H3>\r\n";
    if (!e.pronunciation.empty()) {
        out += "<P><I>[";
        escaped(out, e.pronunciation);
        out += "]</I></P>\r\n";
    }
    if (!e.remark.empty()) {
        out += "<P>";
        escaped(out, e.remark);
        out += "</P>\r\n";
    }
    writeList(out, of(r.attributes, e.id), true);
    writeList(out, of(r.subjects, e.id), false);
    for (const auto& m : of(r.meanings, e.id)) {
        const qint64 meaning = std::stoll(m[0]);
        out += "<P>";
        escaped(out, m[1]);
        out += "</P>\r\n";
        writeList(out, of(r.meaningAttributes, meaning), true);
        writeList(out, of(r.meaningSubjects, meaning), false);
        for (const auto& x : of(r.examples, meaning)) {
            out += "<B style=\"font-family: ;\">\r\n";
            escaped(out, x[0]);
            out += "<BR>\r\n</B>\r\n<I style=\"font-family: ;\">\r\n";
            escaped(out, x[1]);
            out += "<BR>\r\n</I>\r\n";
        }
    }
    for (const auto& u : of(r.urls, e.id)) {
        out += "<H4><A HREF=\"";
        escaped(out, u[1]);
        out += "\">";
        escaped(out, u[0].empty() ? u[1] : u[0]);
        out += "</A></H4>\r\n";
        if (!u[2].empty()) {
            out += "<H5>";
            escaped(out, u[2]);
            out += "<BR></H5>\r\n";
        }
    }
    const auto& refs = of(r.references, e.id);
    if (!refs.empty()) {
        out += "<P>: ";
        for (std::size_t i = 0; i < refs.size(); ++i) {
            if (i)
                out += ", ";
            const auto page = pageOf.find(std::stoll(refs[i][0]));
            if (page == pageOf.end()) {
                escaped(out, refs[i][1]);
                continue;
            }
            out += "<A HREF=\"Large_" + std::to_string(page->second) + ".HTM#E" + refs[i][0] + "\">";
            escaped(out, refs[i][1]);
            out += "</A>";
        }
        out += "</P>\r\n";
    }
}

const char* const kHead =
    "<!doctype html>\r\n<HTML lang=\"de\">\r\n<HEAD>\r\n<META charset=\"UTF-8\">\r\n<meta "
    "name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n<TITLE>\r\n\r\n "
    "           </TITLE>\r\n</HEAD>\r\n<BODY>\r\n<header>\r\n<a "
    "HREF=\"https://www.lexomant.example/\"> <img src=\"Images/LX_logo.jpg\" "
    "alt=\"Lexomant\"></a>\r\n";
const char* const kPageHead =
    "<h1>\r\n<BR>\r\n             - \r\n</h1>\r\n<a HREF=\"Large_INDEX.HTM\"></a>\r\n"
    "<HR><BR>\r\n</header>\r\n";
const char* const kIndexHead = "<H1>\r\n<BR>\r\n             - \r\n</H1>\r\n<HR><BR>\r\n</header>\r\n";
const char* const kPageEnd = "<footer>\r\n<BR>\r\n<BR>\r\n</footer>\r\n</BODY>\r\n</HTML>\r\n";

void writeFile(const QString& path, const std::string& bytes) {
    const std::string part = path.toStdString() + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0)
        qFatal("floor: cannot write %s", part.c_str());
    std::filesystem::rename(part, path.toStdString());
}

std::vector<Entry> entriesOf(sqlite3* db, const std::string& sql,
                             const std::function<void(sqlite3_stmt*)>& bind, std::vector<qint64>* parents) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        qFatal("floor: %s", sqlite3_errmsg(db));
    bind(stmt);
    std::vector<Entry> entries;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        entries.push_back({sqlite3_column_int64(stmt, 0), col(stmt, 2), col(stmt, 3), col(stmt, 4)});
        if (parents)
            parents->push_back(sqlite3_column_int64(stmt, 1));
    }
    sqlite3_finalize(stmt);
    return entries;
}

void writePages(LargeFile& f) {
    sqlite3* db = f.handle();
    QTemporaryDir out;
    // The page of each main entry, in the order they are written.
    std::unordered_map<qint64, int> pageOf;
    std::vector<QString> cuts;
    {
        sqlite3_stmt* keys = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT ID_Woerterbuch, SortBegriff FROM Woerterbuch WHERE ID_Woerterbuch = "
                           "ID_Woerterbuch1 ORDER BY SortBegriff, ID_Woerterbuch",
                           -1, &keys, nullptr);
        for (qint64 n = 0; sqlite3_step(keys) == SQLITE_ROW; ++n) {
            pageOf.emplace(sqlite3_column_int64(keys, 0), int(n / 100 + 1));
            if (n % 2048 == 2047)
                cuts.push_back(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(keys, 1))));
        }
        sqlite3_finalize(keys);
    }
    const std::string fields = "ID_Woerterbuch, ID_Woerterbuch1, Begriff, Aussprache, Bemerkung";
    const std::string mainRead =
        "SELECT w." + QString::fromStdString(fields).replace(", ", ", w.").toStdString() +
        " FROM Woerterbuch w WHERE %1 AND w.ID_Woerterbuch = w.ID_Woerterbuch1 ORDER BY "
        "w.SortBegriff, w.ID_Woerterbuch";
    const std::string subRead =
        "SELECT e." + QString::fromStdString(fields).replace(", ", ", e.").toStdString() +
        " FROM Woerterbuch w JOIN Woerterbuch e ON e.ID_Woerterbuch1 = w.ID_Woerterbuch "
        "WHERE %1 AND w.ID_Woerterbuch = w.ID_Woerterbuch1 AND e.ID_Woerterbuch <> "
        "e.ID_Woerterbuch1 ORDER BY e.ID_Woerterbuch1, e.ID_Woerterbuch";
    std::string page;
    int pages = 0, onPage = 0;
    std::vector<std::pair<std::string, std::string>> spans;
    const auto closePage = [&] {
        if (page.empty())
            return;
        page += kPageEnd;
        writeFile(out.filePath(QStringLiteral("Large_%1.HTM").arg(pages)), page);
        page.clear();
    };
    for (std::size_t range = 0; range <= cuts.size() + 1; ++range) {
        const char* condition = rangeCondition(range, cuts.size());
        const auto bind = [&](sqlite3_stmt* stmt) {
            if (range >= 2)
                bindText(stmt, 1, cuts[range - 2]);
            if (range >= 1 && range <= cuts.size())
                bindText(stmt, 2, cuts[range - 1]);
        };
        const auto withCondition = [condition](std::string sql) {
            return sql.replace(sql.find("%1"), 2, condition);
        };
        const std::vector<Entry> mains = entriesOf(db, withCondition(mainRead), bind, nullptr);
        std::vector<qint64> parents;
        const std::vector<Entry> subs = entriesOf(db, withCondition(subRead), bind, &parents);
        std::unordered_map<qint64, std::vector<std::size_t>> subsOf;
        std::vector<qint64> ids;
        for (const Entry& e : mains)
            ids.push_back(e.id);
        for (std::size_t i = 0; i < subs.size(); ++i) {
            subsOf[parents[i]].push_back(i);
            ids.push_back(subs[i].id);
        }
        const std::string entryList = jsonList(ids);
        Range r;
        r.subjects =
            byOwner(db,
                    "SELECT rs.ID_Woerterbuch, s.Sachgebiet FROM relWoertSachgebiet rs JOIN WSachgebiet s "
                    "ON s.ID_Sachgebiet = rs.ID_WSachgebiet WHERE rs.ID_Woerterbuch IN (SELECT value FROM "
                    "json_each(?1)) ORDER BY 1, 2, s.Abkuerzung, s.ID_Sachgebiet",
                    entryList);
        r.attributes =
            byOwner(db,
                    "SELECT r.ID_Woerterbuch, k.Kategorie, r.KategorieWert FROM relWoertWKat r JOIN "
                    "WKategorie k ON k.ID_WKategorie = r.ID_WKategorie WHERE r.ID_Woerterbuch IN (SELECT "
                    "value FROM json_each(?1)) ORDER BY 1, 2, 3, k.Abkuerzung",
                    entryList);
        r.meanings =
            byOwner(db,
                    "SELECT m.ID_Woerterbuch, m.ID_Wortbedeutung, m.Wortbedeutung FROM Wortbedeutung m "
                    "WHERE m.ID_Woerterbuch IN (SELECT value FROM json_each(?1)) ORDER BY 1, 3, 2",
                    entryList);
        r.urls =
            byOwner(db,
                    "SELECT u.ID_Woerterbuch, u.URLName, u.URL, u.URLNotiz FROM URL u WHERE u.ID_Woerterbuch "
                    "IN (SELECT value FROM json_each(?1)) ORDER BY 1, u.ID_URL",
                    entryList);
        r.references =
            byOwner(db,
                    "SELECT q.ID_Woerterbuch, q.ID_WoerterbuchQV, q.Querverweis FROM Querverweis q WHERE "
                    "q.ID_Woerterbuch IN (SELECT value FROM json_each(?1)) ORDER BY 1, q.ID_Querverweis",
                    entryList);
        std::vector<qint64> meaningIds;
        for (const auto& [owner, rows] : r.meanings)
            for (const auto& m : rows)
                meaningIds.push_back(std::stoll(m[0]));
        const std::string meaningList = jsonList(meaningIds);
        r.examples = byOwner(
            db,
            "SELECT b.ID_Wortbedeutung, b.Beispiel, b.Beispieluebersetzung FROM WortBedBsp b "
            "WHERE b.ID_Wortbedeutung IN (SELECT value FROM json_each(?1)) ORDER BY 1, b.ID_WortbedBsp",
            meaningList);
        r.meaningAttributes = byOwner(
            db,
            "SELECT mr.ID_Wortbedeutung, mk.Kategorie, mr.KategorieWert FROM "
            "relWortbedWKat mr JOIN WKategorie mk ON mk.ID_WKategorie = mr.ID_WKategorie "
            "WHERE mr.ID_Wortbedeutung IN (SELECT value FROM json_each(?1)) ORDER BY 1, mk.ID_WKategorie",
            meaningList);
        r.meaningSubjects =
            byOwner(db,
                    "SELECT mrs.ID_Wortbedeutung, ms.Sachgebiet FROM relWortbedSachgebiet mrs JOIN "
                    "WSachgebiet ms ON ms.ID_Sachgebiet = mrs.ID_Sachgebiet WHERE "
                    "mrs.ID_Wortbedeutung IN (SELECT value FROM json_each(?1)) ORDER BY 1, ms.ID_Sachgebiet",
                    meaningList);
        for (const Entry& e : mains) {
            if (onPage == 100 || pages == 0) {
                closePage();
                ++pages;
                onPage = 0;
                page = std::string(kHead) + kPageHead;
                spans.emplace_back(e.term, e.term);
            }
            spans.back().second = e.term;
            page += "<A NAME=\"E" + std::to_string(e.id) + "\"></A>\r\n";
            writeEntry(page, e, r, true, pageOf);
            const auto it = subsOf.find(e.id);
            if (it != subsOf.end())
                for (const std::size_t i : it->second) {
                    page += "<DIV class=\"subentry\">\r\n";
                    writeEntry(page, subs[i], r, false, pageOf);
                    page += "</DIV>\r\n";
                }
            ++onPage;
        }
    }
    closePage();
    std::string index = std::string(kHead) + kIndexHead;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        index += "<a HREF=\"Large_" + std::to_string(k + 1) + ".HTM\">";
        escaped(index, spans[k].first == spans[k].second ? spans[k].first
                                                         : spans[k].first + " - " + spans[k].second);
        index += "</a><BR>\r\n";
    }
    index += "</BODY>\r\n</HTML>\r\n";
    writeFile(out.filePath(QStringLiteral("Large_INDEX.HTM")), index);
    if (qEnvironmentVariableIntValue("LEXOMANT_BENCH_KEEP") > 0) {
        out.setAutoRemove(false);
        qWarning("floor pages in %s", qPrintable(out.path()));
    }
}

} // namespace floorhtml

// HTML pages of the whole collection, 100 entries a page; or of the entries a filter keeps;
// or of the collection and further ones.
void publishHtml(LargeFile& f, bool filtered, const QStringList& further = {}) {
    QTemporaryDir out;
    publish::RunSettings s;
    s.mode = publish::OutputKind::Html;
    s.outputPath = out.filePath(QStringLiteral("Large.htm"));
    s.entriesPerPage = 100;
    s.frame.projektTyp = 1;
    s.web = {browser::LinkStyle::Relative, {}, QStringLiteral("large.lxd")};
    s.options.attachments = false;
    publish::CollectionSource collections(*f.shared.gDB, further);
    benchmark::DoNotOptimize(
        publish::runPublication(*f.shared.gDB, s, printRequest(filtered, further), collections).entries);
    if (qEnvironmentVariableIntValue("LEXOMANT_BENCH_KEEP") > 0) {
        out.setAutoRemove(false);
        qWarning("pages in %s", qPrintable(out.path()));
    }
}

void floorHtml(LargeFile& f) {
    floorhtml::writePages(f);
}

const bool html = addLargePath({"PublishHtml", [](LargeFile& f) { publishHtml(f, false); }, floorHtml});

// Over a further collection, a copy of the file: the floor reads the same rows twice. The copy
// names its entries as the open file does, so the union keeps each once and the pages are
// those of the open file alone.
const bool furtherHtml = addLargePath({
    "PublishHtmlFurther",
    [](LargeFile& f) { publishHtml(f, false, furtherCopies(f, 1)); },
    [](LargeFile& f) {
        floorRangeReads(f);
        floorHtml(f);
    },
});

const bool filteredHtml = addLargePath({
    "PublishHtmlFiltered",
    [](LargeFile& f) { publishHtml(f, true); },
    floorHtml,
    applyEveryEntry,
});

} // namespace
