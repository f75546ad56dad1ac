// Import and export of 100,000 rows: the import streams in one transaction with prepared
// statements, the export streams the filtered query into the text file.
#include "database/NewLocalDB.h"
#include "exchange/ExportRun.h"
#include "exchange/ImportRun.h"
#include "filter/QueryRewriter.h"
#include "jet/Database.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

using namespace lexo;
using namespace lexo::exchange;

namespace {

constexpr int kRows = 100000;

class QuietHost final : public ImportRunHost {
public:
    RowDecision refused(const RowRefusal&) override { return RowDecision::Skip; }
    void progress(qint64, qint64) override {}
    database::FlatProgressSink& flatProgress() override { return flat_; }
    void flatRowFailed(const jet::JetError&) override {}

private:
    database::SilentFlatProgress flat_;
};

ForeignTable sourceRows() {
    ForeignTable t;
    t.columns = {"Term", "Meaning"};
    t.rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        t.rows.push_back({QStringLiteral("Wort %1").arg(i), QStringLiteral("word %1").arg(i)});
    return t;
}

ImportRunSettings settings(const QString& path) {
    ImportRunSettings s;
    s.columns.term = 0;
    s.columns.second = 1;
    s.dbPath = path;
    s.now = QDateTime::currentDateTime();
    return s;
}

void BM_Import100k(benchmark::State& state) {
    const ForeignTable rows = sourceRows();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath("bench.lxd");
        auto db = database::NewLocalDB(path);
        db->execute("INSERT INTO Sprache (ProjektTyp) VALUES (1)");
        QuietHost host;
        state.ResumeTiming();
        benchmark::DoNotOptimize(runImport(*db, rows, settings(path), host));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Import100k)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Export100k(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.lxd");
    auto db = database::NewLocalDB(path);
    db->execute("INSERT INTO Sprache (ProjektTyp) VALUES (1)");
    ImportRunSettings s = settings(path);
    QuietHost host;
    runImport(*db, sourceRows(), s, host);
    ExportTarget target;
    target.path = QDir(dir.path()).filePath("out.txt");
    const auto rewrite = [](const QString& sql) {
        return filter::ApplyFilterToSQL(sql, filter::FilterContext{}, [](const QString&, const QString&) {});
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(runExport(*db, CollectionKind::Dictionary, target, rewrite));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Export100k)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
