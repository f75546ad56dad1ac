// The paths a user of a large collection feels, on cached rich collections of 100,000 and
// 1,000,000 entries (LEXOMANT_BENCH_SIZES picks others, comma-separated), each beside its SQLite
// floor measured in the same iterations. Ends with a table of medians and their ratios.
#include "large_bench.h"
#include "large_collection.h"
#include "quiet_prompts.h"

#include "browser/WordBrowserSession.h"
#include "database/open/OpenCollection.h"
#include "jet/Database.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace lexo;

namespace {

std::vector<LargePath>& registry() {
    static std::vector<LargePath> paths;
    return paths;
}

// One object per size, kept while others are opened, so that references to it stay valid.
std::map<int, std::unique_ptr<LargeFile>> files;
int openEntries = 0;

// LEXOMANT_BENCH_TRACE=1: the time each statement text ran in all (from its first step to its
// reset, the caller's reading between steps included), printed at the end, so that a path's time
// can be traced to its statements.
struct StatementTime {
    double ms = 0;
    qint64 runs = 0;
};
std::map<std::string, StatementTime> statementTimes;

int traceStatement(unsigned, void*, void* stmt, void* nanoseconds) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
    StatementTime& t = statementTimes[sql ? sql : ""];
    t.ms += double(*static_cast<sqlite3_int64*>(nanoseconds)) / 1e6;
    ++t.runs;
    return 0;
}

void printStatementTimes() {
    std::vector<std::pair<std::string, StatementTime>> sorted(statementTimes.begin(), statementTimes.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.second.ms > b.second.ms; });
    for (std::size_t i = 0; i < sorted.size() && i < 12; ++i)
        std::printf("\n%10.1f ms %8lld runs  %s\n", sorted[i].second.ms, sorted[i].second.runs,
                    sorted[i].first.c_str());
}

// The paths open, save and filter write through: copies of the cached files, made once per run
// beside them and removed at its end, so that the cache stays as it was built.
std::unique_ptr<QTemporaryDir> workFolder;

QString workingCopy(const QString& cached) {
    if (!workFolder) {
        workFolder = std::make_unique<QTemporaryDir>(QFileInfo(cached).absolutePath() +
                                                     QStringLiteral("/work-XXXXXX"));
        if (!workFolder->isValid())
            qFatal("cannot make a working folder beside %s", qPrintable(cached));
    }
    const QString path = workFolder->filePath(QFileInfo(cached).fileName());
    if (!QFileInfo::exists(path) && !QFile::copy(cached, path))
        qFatal("cannot copy %s", qPrintable(cached));
    return path;
}

void closeCurrent() {
    shell::Shared& g = shell::shared();
    g.gWordRS = jet::Recordset();
    g.gDB.reset();
    g.gDBOpen = false;
    g.gOpenDBCount = 0;
    g.gDBPath.clear();
    openEntries = 0;
}

std::vector<int> sizes() {
    std::vector<int> out;
    const QString wanted = qEnvironmentVariable("LEXOMANT_BENCH_SIZES", QStringLiteral("100000,1000000"));
    for (const QString& part : wanted.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.push_back(part.trimmed().toInt());
    return out;
}

// Five unless LEXOMANT_BENCH_REPETITIONS says otherwise (one for a run under /usr/bin/time).
int repetitions() {
    const int wanted = qEnvironmentVariableIntValue("LEXOMANT_BENCH_REPETITIONS");
    return wanted > 0 ? wanted : 5;
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void measure(benchmark::State& state, const LargePath& path, int entries) {
    LargeFile& file = largeFile(entries);
    if (path.setup)
        path.setup(file);
    double run = 0;
    double floor = 0;
    const auto timed = [&path, &file](const std::function<void(LargeFile&)>& work) {
        if (path.prepare)
            path.prepare(file);
        const auto t0 = std::chrono::steady_clock::now();
        work(file);
        const double s = seconds(std::chrono::steady_clock::now() - t0);
        if (path.check)
            path.check(file);
        return s;
    };
    std::vector<double> more(path.moreFloors.size(), 0.0);
    for (auto _ : state) {
        const double program = timed(path.run);
        floor += timed(path.floor);
        for (std::size_t i = 0; i < more.size(); ++i)
            more[i] += timed(path.moreFloors[i].second);
        state.SetIterationTime(program);
        run += program;
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["ratio"] = floor > 0 ? run / floor : 0;
    for (std::size_t i = 0; i < more.size(); ++i) {
        state.counters[path.moreFloors[i].first + "_ms"] = more[i] / n * 1e3;
        state.counters[path.moreFloors[i].first + "_ratio"] = more[i] > 0 ? run / more[i] : 0;
    }
}

// Collects the medians and prints the table once every benchmark has run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.aggregate_name != "median")
                continue;
            Row row;
            row.name = r.run_name.function_name;
            row.ms = r.GetAdjustedRealTime();
            const auto floor = r.counters.find("floor_ms");
            const auto ratio = r.counters.find("ratio");
            row.floorMs = floor == r.counters.end() ? 0 : double(floor->second);
            row.ratio = ratio == r.counters.end() ? 0 : double(ratio->second);
            rows_.push_back(row);
            // The further floors, each a row of its own under the path.
            for (const auto& [counter, value] : r.counters) {
                const std::string suffix = "_ms";
                if (counter == "floor_ms" || counter.size() <= suffix.size() ||
                    counter.compare(counter.size() - suffix.size(), suffix.size(), suffix) != 0)
                    continue;
                const std::string floorName = counter.substr(0, counter.size() - suffix.size());
                const auto further = r.counters.find(floorName + "_ratio");
                rows_.push_back({"  beside " + floorName, row.ms, double(value),
                                 further == r.counters.end() ? 0 : double(further->second)});
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-44s %12s %12s %8s\n", "path (median)", "ms", "floor ms", "ratio");
        for (const Row& r : rows_)
            std::printf("%-44s %12.2f %12.2f %8.2f\n", r.name.c_str(), r.ms, r.floorMs, r.ratio);
    }

private:
    struct Row {
        std::string name;
        double ms = 0;
        double floorMs = 0;
        double ratio = 0;
    };
    std::vector<Row> rows_;
};

} // namespace

const char* const kEntryRowJoins =
    "FROM Woerterbuch w "
    "LEFT JOIN relWoertSachgebiet rs ON rs.ID_Woerterbuch = w.ID_Woerterbuch "
    "LEFT JOIN WSachgebiet s ON s.ID_Sachgebiet = rs.ID_WSachgebiet "
    "LEFT JOIN relWoertWKat r ON r.ID_Woerterbuch = w.ID_Woerterbuch "
    "LEFT JOIN WKategorie k ON k.ID_WKategorie = r.ID_WKategorie "
    "LEFT JOIN Wortbedeutung m ON m.ID_Woerterbuch = w.ID_Woerterbuch "
    "LEFT JOIN WortBedBsp b ON b.ID_Wortbedeutung = m.ID_Wortbedeutung "
    "LEFT JOIN relWortbedWKat mr ON mr.ID_Wortbedeutung = m.ID_Wortbedeutung "
    "LEFT JOIN WKategorie mk ON mk.ID_WKategorie = mr.ID_WKategorie "
    "LEFT JOIN relWortbedSachgebiet mrs ON mrs.ID_Wortbedeutung = m.ID_Wortbedeutung "
    "LEFT JOIN WSachgebiet ms ON ms.ID_Sachgebiet = mrs.ID_Sachgebiet ";

sqlite3* LargeFile::handle() const {
    return shared.gDB->handle();
}

bool addLargePath(LargePath path) {
    registry().push_back(std::move(path));
    return true;
}

void openAsTheProgram(shell::Shared& g, const QString& path) {
    QuietPrompts prompts;
    prompts.path = path;
    database::CollectionFrameHooks hooks;
    hooks.showWordInstance = [&g] {
        browser::WordBrowserSession session(g);
        browser::ListRequest request;
        request.filter.pageSize = QStringLiteral("50");
        session.formInit(request);
    };
    database::CollectionOpener(g, prompts, hooks).openLocalDB();
    // A refused file leaves no collection open, and every path after would read none.
    if (!g.gDBOpen || !g.gDB)
        qFatal("the program did not open %s", qPrintable(path));
}

LargeFile& largeFile(int entries) {
    std::unique_ptr<LargeFile>& file = files[entries];
    if (file && openEntries == entries && shell::shared().gDB)
        return *file;
    closeCurrent();
    shell::Shared& g = shell::shared();
    const QString cached = largeIndexedCollection(entries);
    const QString path = file ? file->path : workingCopy(cached);
    openAsTheProgram(g, path);
    if (qEnvironmentVariableIntValue("LEXOMANT_BENCH_TRACE") > 0)
        sqlite3_trace_v2(g.gDB->handle(), SQLITE_TRACE_PROFILE, traceStatement, nullptr);
    openEntries = entries;
    if (!file)
        file.reset(new LargeFile{entries, path, g, cached});
    return *file;
}

void closeLargeFile() {
    closeCurrent();
}

namespace {

sqlite3_stmt* prepareFloor(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& bind) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        qFatal("floor: %s", sqlite3_errmsg(db));
    if (bind)
        bind(stmt);
    return stmt;
}

} // namespace

qint64 floorRows(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& bind) {
    sqlite3_stmt* stmt = prepareFloor(db, sql, bind);
    qint64 rows = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        ++rows;
    }
    if (rc != SQLITE_DONE)
        qFatal("floor: %s", sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return rows;
}

qint64 floorScalar(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& bind) {
    sqlite3_stmt* stmt = prepareFloor(db, sql, bind);
    const qint64 value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    return value;
}

void bindText(sqlite3_stmt* stmt, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

int main(int argc, char** argv) {
    // The report measures its texts with the fonts, as the program does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int entries : sizes())
        for (const LargePath& path : registry())
            benchmark::RegisterBenchmark((path.name + "/" + std::to_string(entries)).c_str(),
                                         [&path, entries](benchmark::State& s) { measure(s, path, entries); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(repetitions())
                ->ReportAggregatesOnly(true);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    closeCurrent();
    printStatementTimes();
    workFolder.reset();
    return 0;
}
