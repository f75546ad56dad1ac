#include "database/schema/NewLocalDB.h"

#include "jet/Database.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Making a new collection file: tables, relations, saved queries, the Info row and the
// field properties.
static void BM_NewLocalDB(benchmark::State& state) {
    QTemporaryDir dir;
    int serial = 0;
    for (auto _ : state) {
        const QString path = dir.filePath(QStringLiteral("new-%1.lxd").arg(++serial));
        auto db = lexo::database::NewLocalDB(path);
        benchmark::DoNotOptimize(db.get());
        state.PauseTiming();
        db.reset();
        QFile::remove(path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewLocalDB)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
