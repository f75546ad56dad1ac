// Import and export of 100,000 rows: the import streams in one transaction with prepared
// statements, the export streams the filtered query into the text file. A delimited text of
// 200,000 rows goes through the whole import: read, run, flat refresh, once quietly and once with
// the wizard's progress window; the reference is the same rows written by one plain INSERT each.
// The Paradox export of the 100,000 rows runs beside the workbook export of the same rows.
#include "database/schema/NewLocalDB.h"
#include "exchange/export/ExportRun.h"
#include "exchange/foreign/DelimitedTextSource.h"
#include "exchange/foreign/SchemaIni.h"
#include "exchange/import/ImportRun.h"
#include "exchange/import/WizardRunHost.h"
#include "filter/QueryRewriter.h"
#include "jet/Database.h"
#include "shell/Shared.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

using namespace lexo;
using namespace lexo::exchange;

namespace {

constexpr int kRows = 100000;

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
        SilentImportRunHost host;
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
    SilentImportRunHost host;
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

// The Paradox table of the 100,000 rows beside the workbook of the same rows, written in the same
// iteration, so that load hits both alike: the time is the table's, the counters give the
// workbook's, their ratio and the table's rows per second.
void BM_ExportParadox100k(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.lxd");
    auto db = database::NewLocalDB(path);
    db->execute("INSERT INTO Sprache (ProjektTyp) VALUES (1)");
    SilentImportRunHost host;
    runImport(*db, sourceRows(), settings(path), host);
    const auto rewrite = [](const QString& sql) {
        return filter::ApplyFilterToSQL(sql, filter::FilterContext{}, [](const QString&, const QString&) {});
    };
    const auto timed = [&](ExportFormat format, const char* name) {
        QTemporaryDir out;
        ExportTarget target;
        target.format = format;
        target.path = QDir(out.path()).filePath(QString::fromLatin1(name));
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(runExport(*db, CollectionKind::Dictionary, target, rewrite));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double table = 0;
    double workbook = 0;
    for (auto _ : state) {
        const double t = timed(ExportFormat::Paradox, "out.db");
        workbook += timed(ExportFormat::Excel, "out.xlsx");
        table += t;
        state.SetIterationTime(t);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["workbook_ms"] = workbook / n * 1e3;
    state.counters["ratio"] = workbook > 0 ? table / workbook : 0;
    state.counters["rows_per_s"] = table > 0 ? kRows * n / table : 0;
}
BENCHMARK(BM_ExportParadox100k)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

constexpr int kTextRows = 200000;

// Term;meaning lines with a header, and the schema.ini the text options write for them.
struct TextSource {
    QTemporaryDir dir;
    TextSource() {
        QFile f(dir.filePath("words.txt"));
        f.open(QIODevice::WriteOnly);
        QByteArray text = "Wort;Bedeutung\r\n";
        for (int i = 0; i < kTextRows; ++i)
            text += "Wort " + QByteArray::number(i) + ";word " + QByteArray::number(i) + "\r\n";
        f.write(text);
        TextLayout layout;
        layout.fileName = "words.txt";
        layout.characterSet = CharacterSet::Utf8;
        writeSchemaIni(dir.path(), importSchemaLines(layout));
    }
};

struct Target {
    QTemporaryDir dir;
    QString path = dir.filePath("bench.lxd");
    std::unique_ptr<jet::Database> db = database::NewLocalDB(path);
    Target() { db->execute("INSERT INTO Sprache (ProjektTyp) VALUES (1)"); }
};

void BM_TextRows200k_Reference(benchmark::State& state) {
    TextSource text;
    for (auto _ : state) {
        state.PauseTiming();
        Target target;
        target.db->execute("CREATE TABLE Plain (Begriff TEXT(250), Bedeutung TEXT(250))");
        state.ResumeTiming();
        const ForeignTable rows = DelimitedTextSource(text.dir.path(), "words.txt").readTable("words.txt");
        jet::Transaction t(*target.db);
        for (const QVariantList& row : rows.rows)
            target.db->execute(
                "PARAMETERS pA Text, pB Text; INSERT INTO Plain (Begriff, Bedeutung) VALUES (pA, pB)",
                {{"pA", row[0]}, {"pB", row[1]}});
        t.commit();
    }
    state.SetItemsProcessed(state.iterations() * kTextRows);
}
BENCHMARK(BM_TextRows200k_Reference)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

template <class MakeHost> void textImport(benchmark::State& state, MakeHost makeHost) {
    TextSource text;
    for (auto _ : state) {
        state.PauseTiming();
        Target target;
        state.ResumeTiming();
        const ForeignTable rows = DelimitedTextSource(text.dir.path(), "words.txt").readTable("words.txt");
        const auto host = makeHost();
        benchmark::DoNotOptimize(runImport(*target.db, rows, settings(target.path), *host));
    }
    state.SetItemsProcessed(state.iterations() * kTextRows);
}

void BM_TextImport200k_Run(benchmark::State& state) {
    textImport(state, [] { return std::make_unique<SilentImportRunHost>(); });
}
BENCHMARK(BM_TextImport200k_Run)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// As in the program: the progress window and the event loop between rows.
void BM_TextImport200k_Window(benchmark::State& state) {
    textImport(state, [] { return std::make_unique<WizardRunHost>(shell::shared(), nullptr); });
}
BENCHMARK(BM_TextImport200k_Window)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
