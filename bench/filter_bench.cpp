// The word list rewritten with a filter and a letter over five collections of 100,000 entries,
// against the same query written by hand in SQLite on the same files.
#include "filter/CollectionFilterStore.h"
#include "filter/QueryRewriter.h"
#include "filter/SqlTemp.h"

#include "database/schema/NewLocalDB.h"
#include "jet/Collation.h"
#include "jet/Database.h"
#include "jet/JetFunctions.h"
#include "jet/Recordset.h"

#include <QDate>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace lexo;

namespace {

constexpr int kEntries = 100'000;
constexpr int kCollections = 5;
constexpr int kPage = 50;

QString makeWord(std::mt19937& rng) {
    static const char* const syllables[] = {"ab",  "be",  "ung",  "haus", "\xC3\xA4", "ma", "ter",
                                            "ein", "sch", "mann", "ke",   "lich",     "zu", "ver",
                                            "mo",  "st",  "ri",   "na",   "el",       "Mu"};
    std::uniform_int_distribution<int> count(2, 4);
    std::uniform_int_distribution<int> pick(0, 19);
    QString word;
    for (int n = count(rng); n > 0; --n)
        word += QString::fromUtf8(syllables[pick(rng)]);
    word[0] = word[0].toUpper();
    return word;
}

// Every fifth entry is a sub-entry of the main entry before it; every tenth has a picture.
void fill(jet::Database& db, unsigned seed) {
    std::mt19937 rng(seed);
    jet::Transaction t(db);
    int lastMain = 1;
    for (int id = 1; id <= kEntries; ++id) {
        const bool sub = id % 5 == 0;
        if (!sub)
            lastMain = id;
        const QString word = makeWord(rng);
        db.execute(
            "INSERT INTO Woerterbuch (ID_Woerterbuch, ID_Woerterbuch1, Begriff, SortBegriff, Ebene, Bild, "
            "DateTimeStamp, DatabaseName) VALUES ([pId], [pMain], [pTerm], [pTerm], [pLevel], [pPicture], "
            "[pCreated], [pFile])",
            {{"pId", id},
             {"pMain", lastMain},
             {"pTerm", word},
             {"pLevel", sub ? 2 : 1},
             {"pPicture", id % 10 == 3 ? QStringLiteral("p.jpg") : QString()},
             {"pCreated", QDate(2020, 1, 1).addDays(id % 1000)},
             {"pFile", db.path()}});
    }
    t.commit();
}

struct Collections {
    QTemporaryDir dir;
    std::unique_ptr<jet::Database> main;
    QStringList further;
    QString rewritten;

    Collections() {
        main = database::NewLocalDB(dir.filePath("C0.LXD"));
        fill(*main, 1);
        for (int i = 1; i < kCollections; ++i) {
            auto db = database::NewLocalDB(dir.filePath(QStringLiteral("C%1.LXD").arg(i)));
            fill(*db, 1 + i);
            further << db->path();
        }
        filter::FilterState state;
        state.setChecked(filter::FilterCheck::Picture, true);
        filter::CollectionFilterStore(*main, further).applySelection(state);

        filter::FilterContext context;
        context.caller = filter::CallerWindow::Woerter;
        context.filter = state;
        context.letters = {"M", {" ", " ", " ", " ", " "}, false};
        context.furtherCollections = further;
        rewritten = filter::rewriteQuery(main->queryDefText("AllWordsOrderByBegriff"), context).statement;
    }
};

Collections& collections() {
    static Collections c;
    return c;
}

void BM_RewrittenWordListFirstPage(benchmark::State& state) {
    Collections& c = collections();
    for (auto _ : state) {
        jet::Recordset rs = filter::openThroughSqlTemp(*c.main, c.rewritten, jet::RecordsetType::ForwardOnly);
        int rows = 0;
        for (; rows < kPage && !rs.eof(); ++rows)
            rs.moveNext();
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_RewrittenWordListFirstPage)->Unit(benchmark::kMillisecond);

QByteArray handWrittenSql(int collections) {
    QByteArray sql;
    for (int i = 0; i < collections; ++i) {
        const QByteArray schema = i == 0 ? "main" : "c" + QByteArray::number(i);
        if (i > 0)
            sql += " UNION ";
        sql += "SELECT w.*, w.ID_Woerterbuch FROM " + schema +
               ".Woerterbuch w WHERE (jetlike(w.SortBegriff, 'M*') OR w.Ebene = 2)"
               " AND w.ID_Woerterbuch1 IN (SELECT ID_Woerterbuch FROM " +
               schema + ".FilterSelektion1)";
    }
    return sql + " ORDER BY SortBegriff";
}

void BM_HandWrittenSqliteFirstPage(benchmark::State& state) {
    Collections& c = collections();
    sqlite3* db = nullptr;
    sqlite3_open_v2(c.main->path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    jet::registerJetFunctions(db);
    jet::registerCollation(db, QString());
    for (int i = 0; i < c.further.size(); ++i) {
        const QByteArray attach =
            "ATTACH DATABASE '" + c.further[i].toUtf8() + "' AS c" + QByteArray::number(i + 1);
        sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr);
    }
    const QByteArray sql = handWrittenSql(kCollections);
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        int rows = 0;
        while (rows < kPage && sqlite3_step(stmt) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_HandWrittenSqliteFirstPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
