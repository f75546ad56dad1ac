// The database layer against raw SQLite: reading with a forward-only recordset, appending with
// AddNew/Update, and the cached translation look-up.
#include "jet/Database.h"
#include "jet/TranslationCache.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace lexo::jet;

namespace {

constexpr int kRows = 100000;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    Fixture() {
        db = Database::create(dir.filePath("bench.lxd"));
        db->execute("CREATE TABLE Wort (ID COUNTER, Begriff TEXT(50), Zahl LONG)");
        db->execute("CREATE TABLE Neu (ID COUNTER, Begriff TEXT(50), Zahl LONG)");
        Transaction t(*db);
        for (int i = 0; i < kRows; ++i)
            db->execute("INSERT INTO Wort (Begriff, Zahl) VALUES (pB, pZ)",
                        {{"pB", QString("Begriff %1").arg(i)}, {"pZ", i}});
        t.commit();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_RawStepLoop(benchmark::State& state) {
    sqlite3* db = fixture().db->handle();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT ID, Begriff, Zahl FROM Wort", -1, &s, nullptr);
    for (auto _ : state) {
        qint64 sum = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            sum += sqlite3_column_int64(s, 0);
            const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                                   sqlite3_column_bytes(s, 1));
            sum += text.size() + sqlite3_column_int64(s, 2);
        }
        sqlite3_reset(s);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ForwardOnlyRecordset(benchmark::State& state) {
    Database& db = *fixture().db;
    for (auto _ : state) {
        qint64 sum = 0;
        Recordset rs = db.openRecordset("SELECT ID, Begriff, Zahl FROM Wort", RecordsetType::ForwardOnly);
        while (!rs.eof()) {
            sum += rs.value(0).toLongLong();
            sum += rs.value(1).toString().size() + rs.value(2).toLongLong();
            rs.moveNext();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The same walk with the typed reads that callers walking many rows use.
void BM_ForwardOnlyTypedReads(benchmark::State& state) {
    Database& db = *fixture().db;
    for (auto _ : state) {
        qint64 sum = 0;
        Recordset rs = db.openRecordset("SELECT ID, Begriff, Zahl FROM Wort", RecordsetType::ForwardOnly);
        while (!rs.eof()) {
            sum += rs.int64Value(0);
            sum += rs.textValue(1).size() + rs.int64Value(2);
            rs.moveNext();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RawPreparedInserts(benchmark::State& state) {
    Database& db = *fixture().db;
    sqlite3* h = db.handle();
    for (auto _ : state) {
        db.beginTrans();
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO Neu (Begriff, Zahl) VALUES (?1, ?2)", -1, &s, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const QByteArray text = QString("Begriff %1").arg(i).toUtf8();
            sqlite3_bind_text(s, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(s, 2, i);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        db.rollback();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_AddNewUpdate(benchmark::State& state) {
    Database& db = *fixture().db;
    for (auto _ : state) {
        db.beginTrans();
        {
            Recordset rs = db.openRecordset("Neu", RecordsetType::Dynaset);
            for (int i = 0; i < kRows; ++i) {
                rs.addNew();
                rs.setValue("Begriff", QString("Begriff %1").arg(i));
                rs.setValue("Zahl", i);
                rs.update();
            }
        }
        db.rollback();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_CachedTranslationLookup(benchmark::State& state) {
    TranslationCache cache;
    const QString probe =
        "SELECT DISTINCTROW Woerterbuch.ID_Woerterbuch, Woerterbuch.DatabaseName, "
        "Woerterbuch.SortBegriff, Wortbedeutung.ID_Wortbedeutung, Woerterbuch.Begriff, "
        "Woerterbuch.Aussprache, Woerterbuch.Bemerkung, Wortbedeutung.Wortbedeutung FROM Woerterbuch "
        "INNER JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch "
        "ORDER BY Woerterbuch.SortBegriff;";
    for (int i = 0; i < 150; ++i)
        cache.insert(probe + QString::number(i), std::make_shared<CachedTranslation>());
    cache.insert(probe, std::make_shared<CachedTranslation>());
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.find(probe));
}

BENCHMARK(BM_RawStepLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForwardOnlyRecordset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForwardOnlyTypedReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPreparedInserts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddNewUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedTranslationLookup)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
