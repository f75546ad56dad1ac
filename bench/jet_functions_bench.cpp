// Like and the collation over a word list of the size of a large collection.
#include "jet/Collation.h"
#include "jet/JetFunctions.h"

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kRows = 100'000;

enum class Letters { German, Ascii };

// Words of German-looking syllables, some capitalised; German ones with umlauts and ß.
std::string makeWord(std::mt19937& rng, Letters letters) {
    static const char* const german[] = {"ab",  "be",   "ung", "haus", "ä",  "ö",   "ü", "ß", "ter", "ein",
                                         "sch", "mann", "ke",  "lich", "zu", "ver", "Ö", "Ä", "o",   "st"};
    static const char* const ascii[] = {"ab",  "be",   "ung", "haus", "ae", "oe",  "ue", "ss", "ter", "ein",
                                        "sch", "mann", "ke",  "lich", "zu", "ver", "-",  " ",  "o",   "st"};
    const char* const* syllables = letters == Letters::German ? german : ascii;
    std::uniform_int_distribution<int> count(2, 5);
    std::uniform_int_distribution<int> pick(0, 19);
    std::string word;
    for (int n = count(rng); n > 0; --n)
        word += syllables[pick(rng)];
    if (rng() % 3 == 0 && word[0] >= 'a' && word[0] <= 'z')
        word[0] = static_cast<char>(word[0] - 32);
    return word;
}

class WordTable {
public:
    explicit WordTable(Letters letters) {
        sqlite3_open(":memory:", &db_);
        lexo::jet::registerJetFunctions(db_);
        lexo::jet::registerCollation(db_, "");
        sqlite3_exec(db_, "CREATE TABLE w(t TEXT COLLATE JETTEXT); BEGIN;", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO w VALUES(?1)", -1, &insert, nullptr);
        std::mt19937 rng(42);
        for (int i = 0; i < kRows; ++i) {
            const std::string word = makeWord(rng, letters);
            sqlite3_bind_text(insert, 1, word.c_str(), static_cast<int>(word.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr);
    }
    ~WordTable() { sqlite3_close(db_); }

    // Steps through every row of the statement; returns the rows seen.
    int run(const char* sql, const char* parameter = nullptr) const {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        if (parameter)
            sqlite3_bind_text(stmt, 1, parameter, -1, SQLITE_STATIC);
        int rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows += sqlite3_column_int(stmt, 0) >= 0 ? 1 : 0;
        sqlite3_finalize(stmt);
        return rows;
    }
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

const WordTable& table(Letters letters = Letters::German) {
    static const WordTable german(Letters::German);
    static const WordTable ascii(Letters::Ascii);
    return letters == Letters::German ? german : ascii;
}

void BM_JetLike(benchmark::State& state, const char* pattern) {
    const WordTable& t = table();
    for (auto _ : state)
        benchmark::DoNotOptimize(t.run("SELECT count(*) FROM w WHERE jetlike(t, ?1)", pattern));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK_CAPTURE(BM_JetLike, prefix, "ab*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JetLike, umlautPrefix, "öst*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JetLike, suffix, "*ung")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JetLike, classes, "[a-h]*e?[!x]*")->Unit(benchmark::kMillisecond);

// SQLite's own ASCII-only LIKE, for scale.
void BM_SqliteLikeBaseline(benchmark::State& state) {
    const WordTable& t = table();
    for (auto _ : state)
        benchmark::DoNotOptimize(t.run("SELECT count(*) FROM w WHERE t LIKE 'ab%'"));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SqliteLikeBaseline)->Unit(benchmark::kMillisecond);

void BM_OrderBy(benchmark::State& state, const char* sql, Letters letters) {
    const WordTable& t = table(letters);
    for (auto _ : state)
        benchmark::DoNotOptimize(t.run(sql));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK_CAPTURE(BM_OrderBy, jettext, "SELECT t FROM w ORDER BY t", Letters::German)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrderBy, jettextAscii, "SELECT t FROM w ORDER BY t", Letters::Ascii)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrderBy, binaryBaseline, "SELECT t FROM w ORDER BY t COLLATE BINARY", Letters::German)
    ->Unit(benchmark::kMillisecond);

void BM_CreateIndex(benchmark::State& state) {
    const WordTable& t = table();
    for (auto _ : state) {
        sqlite3_exec(t.handle(), "CREATE INDEX wi ON w(t);", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_exec(t.handle(), "DROP INDEX wi;", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CreateIndex)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
