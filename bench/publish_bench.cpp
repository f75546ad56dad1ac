// Publishing a whole collection to HTML pages: the run reads the selection once and writes the
// pages from its rows. The reference reads the entry table's columns the pages show, from the
// same file in the same run.
#include "publish/CollectionSource.h"
#include "publish/PublishRun.h"

#include "database/schema/NewLocalDB.h"
#include "jet/Database.h"
#include "shell/SharedCodes.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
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

struct BenchCollection {
    QTemporaryDir dir;
    std::unique_ptr<jet::Database> db;
};

// Made once per size, so the reference and the run read the same file.
BenchCollection& collection(int n) {
    static std::map<int, BenchCollection> made;
    BenchCollection& c = made[n];
    if (!c.db)
        c.db = makeCollection(c.dir.filePath(QStringLiteral("bench.lxd")), n);
    return c;
}

void BM_ReadEntryColumns(benchmark::State& state) {
    jet::Database& db = *collection(int(state.range(0))).db;
    for (auto _ : state) {
        jet::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT ID_Woerterbuch, ID_Woerterbuch1, Prioritaet, DatabaseName, Begriff, "
                           "Aussprache, Bemerkung, Bild, Klang, DateTimeStamp FROM Woerterbuch"),
            jet::RecordsetType::ForwardOnly);
        qint64 sum = 0;
        for (; !rs.eof(); rs.moveNext()) {
            for (int c = 0; c < 3; ++c)
                sum += rs.int64Value(c);
            for (int c = 3; c < 9; ++c)
                sum += rs.textValue(c).size();
            sum += rs.value(9).toDateTime().isValid();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadEntryColumns)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PublishHtml(benchmark::State& state) {
    BenchCollection& c = collection(int(state.range(0)));
    publish::RunSettings s;
    s.mode = publish::OutputKind::Html;
    QTemporaryDir out;
    s.outputPath = out.filePath(QStringLiteral("Bench.htm"));
    s.entriesPerPage = 100;
    s.frame.projektTyp = 1;
    s.web = {browser::LinkStyle::Relative, {}, QStringLiteral("bench.lxd")};
    s.options.attachments = false;
    for (auto _ : state) {
        publish::CollectionSource collections(*c.db, {});
        const publish::RunResult r = publish::runPublication(*c.db, s, {}, collections);
        benchmark::DoNotOptimize(r.entries);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PublishHtml)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
