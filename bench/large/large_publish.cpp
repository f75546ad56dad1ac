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

#include <cstdio>
#include <filesystem>

using namespace lexo;

namespace {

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
        // The bounds marked as letting few rows through, as the program marks them: without
        // statistics SQLite would start from a larger table.
        const char* condition =
            range == 0   ? "w.SortBegriff IS NULL"
            : range == 1 ? "likelihood(w.SortBegriff <= ?2, 0.0001)"
            : range == cuts.size() + 1
                ? "likelihood(w.SortBegriff > ?1, 0.0001)"
                : "likelihood(w.SortBegriff > ?1, 0.0001) AND likelihood(w.SortBegriff <= ?2, 0.0001)";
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

// The files the last run wrote, by name and size: the floor writes as many bytes to as many
// files, each through a temporary file renamed when complete, as the run writes them.
std::vector<std::pair<std::string, qint64>> written;

void keepWritten(const QString& folder) {
    written.clear();
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        written.emplace_back(file.fileName().toStdString(), file.size());
}

void floorWritePages() {
    QTemporaryDir out;
    qint64 largest = 0;
    for (const auto& [name, size] : written)
        largest = std::max(largest, size);
    const std::string bytes(std::size_t(largest), 'x');
    for (const auto& [name, size] : written) {
        const std::string path = out.filePath(QString::fromStdString(name)).toStdString();
        std::FILE* file = std::fopen((path + ".part").c_str(), "wb");
        if (!file || std::fwrite(bytes.data(), 1, std::size_t(size), file) != std::size_t(size) ||
            std::fclose(file) != 0)
            qFatal("floor: cannot write %s", path.c_str());
        std::filesystem::rename(path + ".part", path);
    }
}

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
    keepWritten(out.path());
}

// The floor of a run: the same rows read by hand, and the same pages' bytes written.
void floorHtml(LargeFile& f) {
    floorRangeReads(f);
    floorWritePages();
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
