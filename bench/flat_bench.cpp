// Full rebuild of both flat report tables over a generated collection of 100,000 entries.
#include "database/FlatRowRefresh.h"
#include "database/FlatTableBuild.h"
#include "database/NewLocalDB.h"

#include "jet/Database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using lexo::jet::Database;
using lexo::jet::Params;

constexpr int kEntries = 100000;
constexpr int kListRows = 40; // attributes and subject areas to choose from

qint64 insert(Database& db, const QString& sql, const Params& params) {
    db.execute(sql, params);
    return db.lastInsertId();
}

void addLists(Database& db) {
    db.execute(QStringLiteral("INSERT INTO Sprache (UebersetzungVon, UebersetzungNach, ProjektTyp) "
                              "VALUES ('Deutsch', 'Englisch', 1);"));
    for (int i = 1; i <= kListRows; ++i) {
        const Params p{{QStringLiteral("pName"), QStringLiteral("Liste%1").arg(i)},
                       {QStringLiteral("pAbk"), QStringLiteral("l%1.").arg(i)}};
        insert(db, QStringLiteral("INSERT INTO WKategorie (Kategorie, Abkuerzung) VALUES (pName, pAbk);"), p);
        insert(db, QStringLiteral("INSERT INTO WSachgebiet (Sachgebiet, Abkuerzung) VALUES (pName, pAbk);"),
               p);
    }
}

// Per entry: two attributes, a subject area, a cross-reference, a URL and one or two meanings,
// each with an attribute, a subject area and two examples.
void addEntry(Database& db, int n) {
    const QString term = QStringLiteral("Begriff%1").arg(n);
    const qint64 id = insert(
        db,
        QStringLiteral("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, DateTimeStampLastChange) "
                       "VALUES (pTerm, pTerm, 1, '2026-12-01 10:00:00');"),
        {{QStringLiteral("pTerm"), term}});
    const Params owner{{QStringLiteral("pID"), id},
                       {QStringLiteral("pA"), 1 + n % kListRows},
                       {QStringLiteral("pB"), 1 + (n * 7) % kListRows},
                       {QStringLiteral("pText"), term}};
    db.execute(QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pID WHERE ID_Woerterbuch = pID;"),
               owner);
    db.execute(
        QStringLiteral(
            "INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, KategorieWert) VALUES (pID, pA, 'm');"),
        owner);
    db.execute(QStringLiteral("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie) VALUES (pID, pB);"),
               owner);
    db.execute(
        QStringLiteral("INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) VALUES (pID, pA);"),
        owner);
    db.execute(QStringLiteral("INSERT INTO Querverweis (ID_Woerterbuch, Querverweis) VALUES (pID, pText);"),
               owner);
    db.execute(
        QStringLiteral(
            "INSERT INTO URL (ID_Woerterbuch, URLName, URL) VALUES (pID, pText, 'http://example.org/');"),
        owner);
    for (int m = 0; m < 1 + n % 2; ++m) {
        const qint64 meaning = insert(
            db,
            QStringLiteral("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (pID, pText);"),
            owner);
        const Params mp{{QStringLiteral("pM"), meaning}, {QStringLiteral("pA"), 1 + (n + m) % kListRows}};
        db.execute(QStringLiteral("INSERT INTO relWortbedWKat (ID_Wortbedeutung, ID_WKategorie, "
                                  "KategorieWert) VALUES (pM, pA, 'f');"),
                   mp);
        db.execute(QStringLiteral(
                       "INSERT INTO relWortbedSachgebiet (ID_Wortbedeutung, ID_Sachgebiet) VALUES (pM, pA);"),
                   mp);
        for (int e = 0; e < 2; ++e)
            db.execute(
                QStringLiteral("INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) "
                               "VALUES (pM, 'ein Beispiel', 'an example');"),
                mp);
    }
}

struct Collection {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    Collection() {
        db = lexo::database::NewLocalDB(dir.filePath(QStringLiteral("Flat.lxd")));
        lexo::jet::Transaction t(*db);
        addLists(*db);
        for (int n = 1; n <= kEntries; ++n)
            addEntry(*db, n);
        t.commit();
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
