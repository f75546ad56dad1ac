// Data views over a rich collection of 100,000 entries: the first screen of a view (the model
// built and its first page read), as the window shows it when it opens.
#include "views/ViewRowModel.h"

#include "database/schema/NewLocalDB.h"
#include "jet/Database.h"

#include "rich_collection.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace lexo;

constexpr int kEntries = 100000;

struct Collection {
    QTemporaryDir dir;
    std::unique_ptr<jet::Database> db;
    Collection() {
        db = database::NewLocalDB(dir.filePath(QStringLiteral("Views.lxd")));
        fillRichCollection(*db, kEntries);
    }
};

jet::Database& collection() {
    static Collection c;
    return *c.db;
}

void firstScreen(benchmark::State& state, const char* view, views::ViewReading reading) {
    jet::Database& db = collection();
    for (auto _ : state) {
        views::ViewRowModel model(db, QString::fromLatin1(view), reading);
        model.fetchMore();
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// View 7, all information: outer joins over ExportView1.
void BM_AllInformationFirstScreen(benchmark::State& state) {
    firstScreen(state, "ViewAlleInformationen", views::ViewReading::ByEntryRange);
}
BENCHMARK(BM_AllInformationFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same view read in one pass, as before it was read by entry ranges.
void BM_AllInformationWholeQueryFirstScreen(benchmark::State& state) {
    firstScreen(state, "ViewAlleInformationen", views::ViewReading::WholeQuery);
}
BENCHMARK(BM_AllInformationWholeQueryFirstScreen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// View 6, entries with their meanings: a plain join, for comparison.
void BM_EntryMeaningFirstScreen(benchmark::State& state) {
    firstScreen(state, "ViewBegriffWortbedeutung", views::ViewReading::WholeQuery);
}
BENCHMARK(BM_EntryMeaningFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
