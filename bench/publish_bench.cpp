// Publishing a whole collection to HTML pages: the run streams the selection entry by entry.
#include "publish/CollectionSource.h"
#include "publish/PublishRun.h"

#include "database/NewLocalDB.h"
#include "jet/Database.h"
#include "shell/SharedCodes.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace lexo;

// n main entries with one meaning each, written in one transaction.
std::unique_ptr<jet::Database> makeCollection(const QString& path, int n) {
    auto db = database::NewLocalDB(path);
    jet::Transaction t(*db);
    for (int i = 1; i <= n; ++i) {
        const QString term = QStringLiteral("word%1").arg(i, 6, 10, QLatin1Char('0'));
        db->execute(QStringLiteral(
                        "PARAMETERS pId Long, pTerm Text; INSERT INTO Woerterbuch (ID_Woerterbuch, "
                        "ID_Woerterbuch1, Begriff, SortBegriff, MetaSuche, Ebene, Prioritaet, DatabaseName) "
                        "VALUES (pId, pId, pTerm, pTerm, pTerm, 1, 0, 'BENCH.LXD')"),
                    jet::Params{{QStringLiteral("pId"), i}, {QStringLiteral("pTerm"), term}});
        db->execute(
            QStringLiteral("PARAMETERS pId Long, pTerm Text; INSERT INTO Wortbedeutung (ID_Woerterbuch, "
                           "Wortbedeutung) VALUES (pId, pTerm)"),
            jet::Params{{QStringLiteral("pId"), i},
                        {QStringLiteral("pTerm"), QStringLiteral("meaning of ") + term}});
    }
    t.commit();
    return db;
}

void BM_PublishHtml(benchmark::State& state) {
    QTemporaryDir dir;
    auto db = makeCollection(dir.filePath(QStringLiteral("bench.lxd")), int(state.range(0)));
    publish::RunSettings s;
    s.mode = shell::OutputMode::Html;
    s.outputPath = dir.filePath(QStringLiteral("out/Bench.htm"));
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    s.entriesPerPage = 100;
    s.frame.projektTyp = 1;
    s.web = {browser::LinkStyle::Relative, {}, QStringLiteral("bench.lxd")};
    s.options.attachments = false;
    for (auto _ : state) {
        publish::CollectionSource collections(*db, {});
        const publish::RunResult r = publish::runPublication(*db, s, {}, collections);
        benchmark::DoNotOptimize(r.entries);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PublishHtml)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
