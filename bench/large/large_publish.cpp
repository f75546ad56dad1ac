// Publishing: the selection of a whole collection read to its end, and HTML pages of it.
#include "large_bench.h"

#include "filter/QueryRewriter.h"
#include "jet/Database.h"
#include "publish/CollectionSource.h"
#include "publish/EntryLoop.h"
#include "publish/PrintSelection.h"
#include "publish/PublishRun.h"
#include "shell/Shared.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lexo;

namespace {

publish::SelectionRequest printRequest() {
    filter::FilterContext context;
    context.caller = filter::CallerWindow::Print;
    publish::SelectionRequest request;
    request.rewrite = [context](const QString& sql) { return filter::rewriteQuery(sql, context).statement; };
    return request;
}

// The main entries' rows as the selection gives them, each entry with its sub-entries, as a
// print or single-file run walks them.
void readSelection(LargeFile& f) {
    publish::PrintSelection s = publish::PrintSelectbyLetter(*f.shared.gDB, printRequest());
    publish::RunResult result;
    qint64 rows = 0;
    publish::forEachEntry(s, {}, result, {},
                          [&](const publish::EntryRows& entry, const std::vector<publish::EntryRows>& subs) {
                              rows += qint64(entry.size() + subs.size());
                          });
    benchmark::DoNotOptimize(rows);
}

// The floor of the joined reading: the same reads written by hand, range of 2,048 sort keys by
// range: the range's main entries in key order, and each table of their rows (and of their
// sub-entries' rows) by the range, each column read once.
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
    const std::string entries =
        "FROM Woerterbuch w JOIN Woerterbuch e ON e.ID_Woerterbuch1 = w.ID_Woerterbuch ";
    const char* const meanings = "JOIN Wortbedeutung m ON m.ID_Woerterbuch = e.ID_Woerterbuch ";
    const std::string reads[] = {
        "SELECT w.ID_Woerterbuch, w.ID_Woerterbuch1, w.Prioritaet, w.DatabaseName, w.Begriff, w.Aussprache, "
        "w.Bemerkung, w.Bild, w.Klang, w.DateTimeStamp FROM Woerterbuch w WHERE %1 AND w.ID_Woerterbuch = "
        "w.ID_Woerterbuch1 ORDER BY w.SortBegriff, w.ID_Woerterbuch",
        "SELECT e.ID_Woerterbuch, e.ID_Woerterbuch1, e.Prioritaet, e.DatabaseName, e.Begriff, e.Aussprache, "
        "e.Bemerkung, e.Bild, e.Klang, e.DateTimeStamp " +
            entries +
            "WHERE %1 AND w.ID_Woerterbuch = w.ID_Woerterbuch1 AND e.ID_Woerterbuch <> e.ID_Woerterbuch1 "
            "ORDER BY e.ID_Woerterbuch1, e.ID_Woerterbuch",
        "SELECT e.ID_Woerterbuch, s.ID_Sachgebiet, s.Sachgebiet, s.Abkuerzung " + entries +
            "JOIN relWoertSachgebiet rs ON rs.ID_Woerterbuch = e.ID_Woerterbuch LEFT JOIN WSachgebiet s ON "
            "s.ID_Sachgebiet = rs.ID_WSachgebiet WHERE %1 AND w.ID_Woerterbuch = w.ID_Woerterbuch1",
        "SELECT e.ID_Woerterbuch, r.KategorieWert, k.Kategorie, k.Abkuerzung " + entries +
            "JOIN relWoertWKat r ON r.ID_Woerterbuch = e.ID_Woerterbuch LEFT JOIN WKategorie k ON "
            "k.ID_WKategorie "
            "= r.ID_WKategorie WHERE %1 AND w.ID_Woerterbuch = w.ID_Woerterbuch1",
        "SELECT e.ID_Woerterbuch, m.ID_Wortbedeutung, m.Wortbedeutung " + entries + meanings +
            "WHERE %1 AND w.ID_Woerterbuch = w.ID_Woerterbuch1",
        "SELECT b.ID_Wortbedeutung, b.Beispiel, b.Beispieluebersetzung " + entries + meanings +
            "JOIN WortBedBsp b ON b.ID_Wortbedeutung = m.ID_Wortbedeutung WHERE %1 AND w.ID_Woerterbuch = "
            "w.ID_Woerterbuch1",
        "SELECT mr.ID_Wortbedeutung, mr.KategorieWert, mk.Kategorie, mk.Abkuerzung " + entries + meanings +
            "JOIN relWortbedWKat mr ON mr.ID_Wortbedeutung = m.ID_Wortbedeutung LEFT JOIN WKategorie mk ON "
            "mk.ID_WKategorie = mr.ID_WKategorie WHERE %1 AND w.ID_Woerterbuch = w.ID_Woerterbuch1",
        "SELECT mrs.ID_Wortbedeutung, ms.ID_Sachgebiet, ms.Sachgebiet, ms.Abkuerzung " + entries + meanings +
            "JOIN relWortbedSachgebiet mrs ON mrs.ID_Wortbedeutung = m.ID_Wortbedeutung LEFT JOIN "
            "WSachgebiet ms "
            "ON ms.ID_Sachgebiet = mrs.ID_Sachgebiet WHERE %1 AND w.ID_Woerterbuch = w.ID_Woerterbuch1",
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
        for (const std::string& read : reads) {
            const QString sql =
                QString::fromStdString(read).replace(QStringLiteral("%1"), QLatin1String(condition));
            rows += floorRows(f.handle(), sql.toUtf8().constData(), [&](sqlite3_stmt* stmt) {
                if (range >= 2)
                    bindText(stmt, 1, cuts[range - 2]);
                if (range >= 1 && range <= cuts.size())
                    bindText(stmt, 2, cuts[range - 1]);
            });
        }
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

const bool selection = addLargePath({"PublishSelection", readSelection, floorRangeReads});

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

// HTML pages of the whole collection, 100 entries a page.
const bool html = addLargePath({
    "PublishHtml",
    [](LargeFile& f) {
        QTemporaryDir out;
        publish::RunSettings s;
        s.mode = publish::OutputKind::Html;
        s.outputPath = out.filePath(QStringLiteral("Large.htm"));
        s.entriesPerPage = 100;
        s.frame.projektTyp = 1;
        s.web = {browser::LinkStyle::Relative, {}, QStringLiteral("large.lxd")};
        s.options.attachments = false;
        publish::CollectionSource collections(*f.shared.gDB, {});
        benchmark::DoNotOptimize(
            publish::runPublication(*f.shared.gDB, s, printRequest(), collections).entries);
    },
    floorRangeReads,
});

} // namespace
