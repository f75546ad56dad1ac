// The search-text and sort-key rebuilds over a generated collection of 100,000 entries: a main
// entry in every ten is followed by sub-entries, every entry has a meaning with an example.
#include "services/SearchTextRebuild.h"
#include "services/SortKeyRebuild.h"

#include "database/schema/NewLocalDB.h"

#include "jet/Database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using lexo::jet::Database;
using lexo::jet::Params;

constexpr int kEntries = 100000;

void fill(Database& db) {
    lexo::jet::Transaction t(db);
    db.execute(QStringLiteral("INSERT INTO WArtikel (Artikel) VALUES ('der');"));
    qint64 main = 0;
    for (int n = 0; n < kEntries; ++n) {
        const bool isMain = n % 10 == 0;
        const QString term =
            (n % 7 == 0 ? QStringLiteral("der ") : QStringLiteral("'")) + QStringLiteral("Begriff%1").arg(n);
        db.execute(QStringLiteral("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, Prioritaet) "
                                  "VALUES (pTerm, pTerm, pEbene, pPrio);"),
                   Params{{QStringLiteral("pTerm"), term},
                          {QStringLiteral("pEbene"), isMain ? 1 : 2},
                          {QStringLiteral("pPrio"), n % 10}});
        const qint64 id = db.lastInsertId();
        if (isMain)
            main = id;
        db.execute(
            QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pMain WHERE ID_Woerterbuch = pId;"),
            Params{{QStringLiteral("pMain"), main}, {QStringLiteral("pId"), id}});
        db.execute(
            QStringLiteral("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (pId, pText);"),
            Params{{QStringLiteral("pId"), id},
                   {QStringLiteral("pText"), term + QStringLiteral(" meaning")}});
        db.execute(QStringLiteral("INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) "
                                  "VALUES (pId, 'ein Beispiel', 'an example');"),
                   Params{{QStringLiteral("pId"), db.lastInsertId()}});
    }
    t.commit();
}

struct Collection {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    Collection() : db(lexo::database::NewLocalDB(dir.filePath(QStringLiteral("bench.lxd")))) { fill(*db); }
};

Collection& collection() {
    static Collection c;
    return c;
}

void BM_GenerateMetaSearchIndex(benchmark::State& state) {
    Database& db = *collection().db;
    lexo::services::SilentRebuildProgress quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(lexo::services::rebuildSearchText(db, 1, quiet).entries);
}
BENCHMARK(BM_GenerateMetaSearchIndex)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GenerateSortBegriff(benchmark::State& state) {
    Database& db = *collection().db;
    lexo::services::SilentRebuildProgress quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(lexo::services::rebuildSortKeys(db, QStringLiteral("'"), quiet).written);
}
BENCHMARK(BM_GenerateSortBegriff)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
