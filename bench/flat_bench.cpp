// Full rebuild of both flat report tables over a generated collection of 100,000 entries.
#include "database/flat/FlatRowRefresh.h"
#include "database/flat/FlatTableBuild.h"
#include "database/schema/NewLocalDB.h"

#include "jet/Database.h"

#include "rich_collection.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using lexo::jet::Database;

constexpr int kEntries = 100000;

struct Collection {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    Collection() {
        db = lexo::database::NewLocalDB(dir.filePath(QStringLiteral("Flat.lxd")));
        fillRichCollection(*db, kEntries);
    }
};

Database& collection() {
    static Collection c;
    return *c.db;
}

void BM_FullRebuildBothFlatTables(benchmark::State& state) {
    Database& db = collection();
    lexo::database::SilentFlatProgress progress;
    qint64 failures = 0;
    for (auto _ : state) {
        lexo::database::BuildFlatTables(db, lexo::database::FlatBuildMode::Full, progress,
                                        [&](const lexo::jet::JetError&) { ++failures; });
    }
    if (failures > 0)
        state.SkipWithError("rows failed");
    state.counters["entries_per_second"] =
        benchmark::Counter(double(kEntries) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullRebuildBothFlatTables)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// One entry's and one meaning's row after an edit, in the full collection.
void BM_RefreshOneEntryAndMeaning(benchmark::State& state) {
    Database& db = collection();
    std::int32_t id = 0;
    for (auto _ : state) {
        id = id % kEntries + 1;
        lexo::database::UpdateWoerterbuchFlatRow(db, id, {});
        lexo::database::UpdateWortbedeutungFlatRow(db, id, {});
    }
}
BENCHMARK(BM_RefreshOneEntryAndMeaning)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// Each table alone, to see where the time of the pair goes.
void BM_FullRebuildEntryTable(benchmark::State& state) {
    Database& db = collection();
    lexo::database::SilentFlatProgress progress;
    for (auto _ : state)
        lexo::database::BuildWoerterbuchFlat(db, lexo::database::FlatBuildMode::Full, progress, {});
    state.counters["entries_per_second"] =
        benchmark::Counter(double(kEntries) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullRebuildEntryTable)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_FullRebuildMeaningTable(benchmark::State& state) {
    Database& db = collection();
    lexo::database::SilentFlatProgress progress;
    for (auto _ : state)
        lexo::database::BuildWortbedeutungFlat(db, lexo::database::FlatBuildMode::Full, progress, {});
    state.counters["entries_per_second"] =
        benchmark::Counter(double(kEntries) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullRebuildMeaningTable)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
