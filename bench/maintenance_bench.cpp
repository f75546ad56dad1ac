// The cross-reference builder, its flat refresh, and the double-entry search and merge over a
// generated collection of 100,000 entries, each with a meaning and an example; one entry in a
// hundred mentions another's term in its remark, one in fifty repeats the term before it.
#include "services/CrossReferenceBuilder.h"
#include "services/CrossReferenceFlat.h"
#include "services/DoubleEntries.h"
#include "services/DoubleEntryMerge.h"

#include "database/schema/NewLocalDB.h"

#include "jet/Database.h"

#include "shell/Shared.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using lexo::jet::Database;

constexpr int kEntries = 100000;

// A term no other term contains: "Wort" and six letters.
QString termOf(int n) {
    QString letters;
    for (int i = 0; i < 6; ++i, n /= 26)
        letters.prepend(QChar(u'a' + n % 26));
    return QStringLiteral("Wort") + letters;
}

void fill(Database& db) {
    lexo::jet::Transaction t(db);
    db.execute(QStringLiteral(
        "INSERT INTO Sprache (ProjektTyp, LastReportTableUpdate) VALUES (1, '2026-01-01 00:00:00')"));
    for (int n = 0; n < kEntries; ++n) {
        const QString term = termOf(n % 50 == 1 ? n - 1 : n);
        const QVariant remark =
            n % 100 == 5 ? QVariant(QStringLiteral("siehe ") + termOf(n * 7 % kEntries)) : QVariant();
        db.execute(
            QStringLiteral("INSERT INTO Woerterbuch (Begriff, SortBegriff, Bemerkung, Ebene, Prioritaet,"
                           " DateTimeStamp, DateTimeStampLastChange, Unterbegriff, InBearbeitung)"
                           " VALUES (pB, pS, pR, 1, 0, '2026-06-01 10:00:00', '2026-06-01 10:00:00', 0, 0)"),
            {{QStringLiteral("pB"), term},
             {QStringLiteral("pS"), term.toLower()},
             {QStringLiteral("pR"), remark}});
        const qint64 id = db.lastInsertId();
        db.execute(QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId"),
                   {{QStringLiteral("pId"), id}});
        db.execute(
            QStringLiteral("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (pId, pM)"),
            {{QStringLiteral("pId"), id}, {QStringLiteral("pM"), QStringLiteral("Bedeutung %1").arg(n)}});
        db.execute(
            QStringLiteral("INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel) VALUES (pM, 'ein Beispiel')"),
            {{QStringLiteral("pM"), db.lastInsertId()}});
    }
    t.commit();
}

// The generated file, made once; each iteration works on a fresh copy.
struct Collection {
    QTemporaryDir dir;
    QString master = dir.filePath(QStringLiteral("master.lxd"));
    Collection() {
        auto db = lexo::database::NewLocalDB(master);
        fill(*db);
    }
    std::unique_ptr<Database> copy(int n) const {
        const QString path = dir.filePath(QStringLiteral("copy%1.lxd").arg(n));
        QFile::remove(path);
        QFile::copy(master, path);
        return Database::open(path);
    }
};

const Collection& collection() {
    static const Collection c;
    return c;
}

void BM_CrossReferenceBuildAllEntries(benchmark::State& state) {
    int n = 0;
    lexo::shell::Shared& g = lexo::shell::shared();
    g.gProjektTyp = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = collection().copy(n++);
        state.ResumeTiming();
        lexo::services::CrossReferenceOptions o;
        o.stopAtHundred = false;
        lexo::services::CrossReferenceHooks hooks;
        hooks.ask = [] { return lexo::shell::CrossLinkAnswer::AddAll; };
        lexo::services::CrossReferenceBuilder builder(*db, g);
        builder.run(o, hooks);
        lexo::services::UpdateCrosslinksInWoerterbuchFlat(*db);
        benchmark::DoNotOptimize(builder.storedRows());
    }
}
BENCHMARK(BM_CrossReferenceBuildAllEntries)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DoubleEntrySearch(benchmark::State& state) {
    auto db = collection().copy(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(lexo::services::findDoubleEntries(*db, {}).size());
}
BENCHMARK(BM_DoubleEntrySearch)->Unit(benchmark::kMillisecond);

void BM_DoubleEntryMerge(benchmark::State& state) {
    int n = 2000;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = collection().copy(n++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            lexo::services::mergeDoubleEntries(*db, {}, {1, QStringLiteral("--"), QString()}));
    }
}
BENCHMARK(BM_DoubleEntryMerge)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
