// Data views over a rich collection: the first screen of a view (the model built and its first
// page read), as the window shows it when it opens, beside the same first screen written by hand
// through SQLite's C API on the same file (the floor). The collection has LEXO_BENCH_ENTRIES
// entries (100,000 unless set) and is kept in LEXO_BENCH_DIR (the temporary folder unless set)
// between runs.
#include "views/ViewRowModel.h"

#include "database/NewLocalDB.h"
#include "jet/Collation.h"
#include "jet/Database.h"
#include "jet/JetFunctions.h"

#include "rich_collection.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace lexo;

int entries() {
    const QByteArray set = qgetenv("LEXO_BENCH_ENTRIES");
    return set.isEmpty() ? 100000 : set.toInt();
}

struct Collection {
    std::unique_ptr<jet::Database> db;
    sqlite3* floor = nullptr;
    Collection() {
        const QString dir = qEnvironmentVariable("LEXO_BENCH_DIR", QDir::tempPath());
        const QString path = dir + QStringLiteral("/views-rich-%1.lxd").arg(entries());
        if (!QFile::exists(path)) {
            const QString building = path + QStringLiteral(".part");
            QFile::remove(building);
            {
                std::unique_ptr<jet::Database> made = database::NewLocalDB(building);
                fillRichCollection(*made, entries());
            }
            QFile::rename(building, path);
        }
        db = jet::Database::open(path);
        sqlite3_open_v2(path.toUtf8().constData(), &floor, SQLITE_OPEN_READONLY, nullptr);
        jet::registerJetFunctions(floor);
        jet::registerCollation(floor, QString());
    }
};

Collection& collection() {
    static Collection c;
    return c;
}

void firstScreen(benchmark::State& state, const char* view, views::ViewReading reading) {
    jet::Database& db = *collection().db;
    for (auto _ : state) {
        views::ViewRowModel model(db, QString::fromLatin1(view), reading);
        model.fetchMore();
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// The first screen written by hand: the joins driven by the sort-key index, as many rows as
// the model's page.
void handWritten(benchmark::State& state, const char* sql) {
    sqlite3* db = collection().floor;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        int rows = 0;
        while (rows < views::ViewRowModel::kPageSize && sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            ++rows;
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(rows);
    }
}

struct ViewCase {
    const char* name;
    const char* view;
    const char* floor;
};

const ViewCase kViews[] = {
    {"1_Examples", "ViewBegriffWortbedBsp",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, m.ID_Wortbedeutung, b.ID_WortbedBsp, "
     "w.Begriff, "
     "w.Aussprache, w.Bemerkung, m.Wortbedeutung, b.Beispiel, b.Beispieluebersetzung FROM Woerterbuch w "
     "CROSS JOIN Wortbedeutung m ON m.ID_Woerterbuch = w.ID_Woerterbuch CROSS JOIN WortBedBsp b ON "
     "b.ID_Wortbedeutung = m.ID_Wortbedeutung ORDER BY w.SortBegriff"},
    {"2_EntryAttributes", "ViewBegriffKategorie",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, k.ID_WKategorie, w.Begriff, k.Kategorie, "
     "k.Abkuerzung, r.KategorieWert FROM Woerterbuch w CROSS JOIN relWoertWKat r ON r.ID_Woerterbuch = "
     "w.ID_Woerterbuch CROSS JOIN WKategorie k ON k.ID_WKategorie = r.ID_WKategorie ORDER BY w.SortBegriff"},
    {"3_EntrySubjects", "ViewBegriffSachgebiet",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, s.ID_Sachgebiet, w.Begriff, s.Sachgebiet, "
     "s.Abkuerzung FROM Woerterbuch w CROSS JOIN relWoertSachgebiet r ON r.ID_Woerterbuch = w.ID_Woerterbuch "
     "CROSS JOIN WSachgebiet s ON s.ID_Sachgebiet = r.ID_WSachgebiet ORDER BY w.SortBegriff"},
    {"4_MeaningAttributes", "ViewBegriffWortbedKategorie",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, m.ID_Wortbedeutung, k.ID_WKategorie, "
     "w.Begriff, "
     "m.Wortbedeutung, k.Kategorie, k.Abkuerzung, r.KategorieWert FROM Woerterbuch w CROSS JOIN "
     "Wortbedeutung "
     "m ON m.ID_Woerterbuch = w.ID_Woerterbuch CROSS JOIN relWortbedWKat r ON r.ID_Wortbedeutung = "
     "m.ID_Wortbedeutung CROSS JOIN WKategorie k ON k.ID_WKategorie = r.ID_WKategorie ORDER BY "
     "w.SortBegriff"},
    {"5_MeaningSubjects", "ViewBegriffWortbedSachgebiet",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, m.ID_Wortbedeutung, s.ID_Sachgebiet, "
     "w.Begriff, "
     "m.Wortbedeutung, s.Sachgebiet, s.Abkuerzung FROM Woerterbuch w CROSS JOIN Wortbedeutung m ON "
     "m.ID_Woerterbuch = w.ID_Woerterbuch CROSS JOIN relWortbedSachgebiet r ON r.ID_Wortbedeutung = "
     "m.ID_Wortbedeutung CROSS JOIN WSachgebiet s ON s.ID_Sachgebiet = r.ID_Sachgebiet ORDER BY "
     "w.SortBegriff"},
    {"7_AllInformation", "ViewAlleInformationen", nullptr},
    {"9_CrossReferences", "ViewBegriffQuerverweise",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, q.ID_Querverweis, w.Begriff, q.Querverweis "
     "FROM "
     "Woerterbuch w CROSS JOIN Querverweis q ON q.ID_Woerterbuch = w.ID_Woerterbuch ORDER BY w.SortBegriff"},
    {"10_WithoutMeaning", "ViewBegriffOhneWortBedeutung",
     "SELECT w.ID_Woerterbuch, w.DatabaseName, w.SortBegriff, m.ID_Wortbedeutung, w.Begriff, w.Aussprache, "
     "w.Bemerkung, m.Wortbedeutung FROM Woerterbuch w LEFT JOIN Wortbedeutung m ON m.ID_Woerterbuch = "
     "w.ID_Woerterbuch WHERE m.Wortbedeutung IS NULL ORDER BY w.SortBegriff"},
};

void registerViews() {
    for (const ViewCase& c : kViews) {
        const std::string name = std::string("View") + c.name;
        benchmark::RegisterBenchmark(
            (name + "_FirstScreen").c_str(),
            [c](benchmark::State& s) { firstScreen(s, c.view, views::ViewReading::ByEntryRange); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->UseRealTime();
        if (c.floor)
            benchmark::RegisterBenchmark((name + "_Floor").c_str(),
                                         [c](benchmark::State& s) { handWritten(s, c.floor); })
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true)
                ->UseRealTime();
        // The same view read in one pass, as before it was read by entry ranges (once: seconds
        // at a million entries).
        benchmark::RegisterBenchmark(
            (name + "_WholeQuery").c_str(),
            [c](benchmark::State& s) { firstScreen(s, c.view, views::ViewReading::WholeQuery); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerViews();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
