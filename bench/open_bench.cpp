#include "open_bench_collection.h"
#include "quiet_prompts.h"

#include "database/open/OpenCollection.h"

#include "shell/Shared.h"

#include "jet/Database.h"
#include "jet/QueryDef.h"

#include <QDir>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 100000;
constexpr int kFirstPage = 50;

QString benchFolder() {
    const QString dir = QDir::tempPath() + QStringLiteral("/lexomant-bench");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

// File/Open of a 100,000-entry collection up to the first page of its word list.
static void BM_OpenCollectionToFirstPage(benchmark::State& state) {
    const QString path = benchCollection(benchFolder() + QStringLiteral("/open-100k.lxd"), kEntries);
    lexo::shell::Shared& g = lexo::shell::shared();
    QuietPrompts prompts;
    prompts.path = path;
    for (auto _ : state) {
        lexo::database::CollectionFrameHooks hooks;
        hooks.showWordInstance = [&g] {
            lexo::jet::Recordset rs = g.gDB->queryDef(QStringLiteral("AllWordsOrderByBegriff"))
                                          .openRecordset(lexo::jet::RecordsetType::Snapshot);
            for (int i = 0; i < kFirstPage && !rs.eof(); ++i, rs.moveNext())
                benchmark::DoNotOptimize(rs.value(QStringLiteral("Begriff")));
        };
        lexo::database::CollectionOpener(g, prompts, hooks).openLocalDB();
        state.PauseTiming();
        g.gDB.reset();
        g.gDBOpen = false;
        g.gOpenDBCount = 0;
        g.gDBPath.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCollectionToFirstPage)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
