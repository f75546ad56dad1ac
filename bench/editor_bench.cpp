#include "editor/DerivedData.h"
#include "editor/EntryEditor.h"

#include "database/schema/NewLocalDB.h"

#include "shell/Shared.h"

#include "jet/Database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace lexo;

namespace {

// A collection of 100,000 entries; the edited main entry has 10 meanings with 20 examples,
// 10 attribute and subject assignments and 5 sub-entries.
std::int32_t fillCollection(jet::Database& db) {
    jet::Transaction t(db);
    for (int i = 0; i < 100000; ++i)
        db.execute(QStringLiteral(
                       "INSERT INTO Woerterbuch (ID_Woerterbuch1, Begriff, SortBegriff, Ebene, Prioritaet, "
                       "DateTimeStamp, Unterbegriff, InBearbeitung) VALUES (pId, pB, pB, 1, 0, "
                       "'2026-12-01 10:00:00', 0, 0)"),
                   {{QStringLiteral("pId"), i + 1},
                    {QStringLiteral("pB"), QStringLiteral("Begriff %1").arg(i, 6, 10, QLatin1Char('0'))}});
    const std::int32_t main = 50000;
    db.execute(QStringLiteral("UPDATE Woerterbuch SET Unterbegriff = -1 WHERE ID_Woerterbuch = pId"),
               {{QStringLiteral("pId"), main}});
    for (int s = 1; s <= 5; ++s)
        db.execute(QStringLiteral(
                       "INSERT INTO Woerterbuch (ID_Woerterbuch1, Begriff, Ebene, Prioritaet, Unterbegriff, "
                       "InBearbeitung) VALUES (pId, pB, 2, pP, 0, 0)"),
                   {{QStringLiteral("pId"), main},
                    {QStringLiteral("pB"), QStringLiteral("Unter %1").arg(s)},
                    {QStringLiteral("pP"), s}});
    for (int m = 0; m < 10; ++m) {
        db.execute(
            QStringLiteral("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (pId, pT)"),
            {{QStringLiteral("pId"), main}, {QStringLiteral("pT"), QStringLiteral("Bedeutung %1").arg(m)}});
        const qint64 meaning = db.lastInsertId();
        for (int e = 0; e < 2; ++e)
            db.execute(QStringLiteral("INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, "
                                      "Beispieluebersetzung) VALUES (pM, pB, pU)"),
                       {{QStringLiteral("pM"), meaning},
                        {QStringLiteral("pB"), QStringLiteral("Beispiel %1.%2").arg(m).arg(e)},
                        {QStringLiteral("pU"), QStringLiteral("Example %1.%2").arg(m).arg(e)}});
    }
    for (int a = 0; a < 5; ++a) {
        db.execute(QStringLiteral("INSERT INTO WKategorie (Kategorie) VALUES (pN)"),
                   {{QStringLiteral("pN"), QStringLiteral("K%1").arg(a)}});
        db.execute(
            QStringLiteral("INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie) VALUES (pId, pK)"),
            {{QStringLiteral("pId"), main}, {QStringLiteral("pK"), db.lastInsertId()}});
        db.execute(QStringLiteral("INSERT INTO WSachgebiet (Sachgebiet) VALUES (pN)"),
                   {{QStringLiteral("pN"), QStringLiteral("S%1").arg(a)}});
        db.execute(QStringLiteral(
                       "INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) VALUES (pId, pK)"),
                   {{QStringLiteral("pId"), main}, {QStringLiteral("pK"), db.lastInsertId()}});
    }
    t.commit();
    return main;
}

} // namespace

// One save of an edited main entry: history row, UPDATE, flat row, search text, sort key and
// the re-keying of its 5 sub-entries, in one transaction.
static void BM_SaveMainEntry(benchmark::State& state) {
    QTemporaryDir dir;
    shell::Shared& g = shell::shared();
    g.gDBPath = dir.filePath(QStringLiteral("bench.lxd"));
    g.gDB = database::NewLocalDB(g.gDBPath);
    g.gProjektTyp = shell::DictionaryKind::Dictionary;
    g.gIgnoreAtSort = QStringLiteral("'-");
    const std::int32_t main = fillCollection(*g.gDB);
    auto derived = editor::makeDerivedData();
    g.gEntryEditMode = shell::EntryEditMode::EditMainEntry;
    g.gWortID = main;
    editor::EntryEditor editor(g, *derived);
    editor.activate();
    int n = 0;
    for (auto _ : state) {
        editor.record().Bemerkung = QStringLiteral("Bemerkung %1").arg(++n);
        editor.save(editor::SaveButton::SameLevelClose);
        g.gEntryEditMode = shell::EntryEditMode::EditMainEntry;
        g.gWortID = main;
    }
    g.gDB.reset();
}
BENCHMARK(BM_SaveMainEntry)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One activation of the editor on that entry: the next priority and the record (the entry list
// is read when first needed).
static void BM_ActivateEditMainEntry(benchmark::State& state) {
    QTemporaryDir dir;
    shell::Shared& g = shell::shared();
    g.gDBPath = dir.filePath(QStringLiteral("bench.lxd"));
    g.gDB = database::NewLocalDB(g.gDBPath);
    g.gProjektTyp = shell::DictionaryKind::Dictionary;
    const std::int32_t main = fillCollection(*g.gDB);
    auto derived = editor::makeDerivedData();
    for (auto _ : state) {
        g.gEntryEditMode = shell::EntryEditMode::EditMainEntry;
        g.gWortID = main;
        editor::EntryEditor editor(g, *derived);
        editor.activate();
        benchmark::DoNotOptimize(editor.record().ID_Woerterbuch);
    }
    g.gDB.reset();
}
BENCHMARK(BM_ActivateEditMainEntry)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
