// Search and overview lists on a 100,000-entry collection: the first screen of a search in each
// of the six fields (a text with many hits and a rare one), the hit count, the go-to list and the
// first screen of each overview mode. Reference: one plain scan of the entry table.
#include "database/schema/NewLocalDB.h"
#include "jet/Database.h"
#include "search/EntrySearch.h"
#include "search/OverviewList.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace lexo;

namespace {

constexpr int kEntries = 100000;
constexpr int kScreen = 100; // rows of one screen of results

struct Collection {
    QTemporaryDir dir;
    std::unique_ptr<jet::Database> db;
};

// Words made of syllables, so that short texts hit often and longer ones rarely.
QString word(quint32 n) {
    static const char* syllables[] = {"ka", "lo", "mi",  "ter", "an",  "sel", "bu", "ro",  "fen", "di",
                                      "wa", "ne", "stu", "ho",  "gel", "pa",  "ri", "mos", "el",  "tu"};
    QString out;
    for (int i = 0; i < 3; ++i) {
        out += QString::fromLatin1(syllables[n % 20]);
        n = n / 20 + n * 7 + 3;
    }
    return out;
}

jet::Database& collection() {
    static Collection c;
    if (c.db)
        return *c.db;
    c.db = database::NewLocalDB(c.dir.filePath("big.lxd"));
    jet::Database& db = *c.db;
    jet::Transaction t(db);
    for (int i = 0; i < 10; ++i) {
        db.execute("PARAMETERS pN Text; INSERT INTO WKategorie (Kategorie) VALUES (pN)",
                   jet::Params{{"pN", QStringLiteral("Eigenschaft %1").arg(i)}});
        db.execute("PARAMETERS pN Text; INSERT INTO WSachgebiet (Sachgebiet) VALUES (pN)",
                   jet::Params{{"pN", QStringLiteral("Sachgebiet %1").arg(i)}});
    }
    const qint64 firstKat = db.scalar("SELECT Min(ID_WKategorie) FROM WKategorie").toLongLong();
    const qint64 firstSach = db.scalar("SELECT Min(ID_Sachgebiet) FROM WSachgebiet").toLongLong();
    for (int i = 0; i < kEntries; ++i) {
        const QString term = word(quint32(i)) + QString::number(i);
        const QString meaning = word(quint32(i) * 31 + 5) + QStringLiteral(" ") + word(quint32(i) + 17);
        const QString remark =
            QStringLiteral("Bemerkung zu ") + term + QStringLiteral(" mit ") + word(quint32(i) * 13);
        const QString meta = QStringLiteral("//") + meaning + QStringLiteral("////") + term;
        db.execute(
            "PARAMETERS pT Text, pR Text, pM Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, "
            "MetaSuche, Bemerkung, Ebene, Prioritaet, DatabaseName) VALUES (pT, pT, pM, pR, 1, 0, 'BIG.LXD')",
            jet::Params{{"pT", term}, {"pR", remark}, {"pM", meta}});
        const qint64 id = db.lastInsertId();
        db.execute("PARAMETERS pW Long, pB Text; INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) "
                   "VALUES (pW, pB)",
                   jet::Params{{"pW", id}, {"pB", meaning}});
        const qint64 meaningId = db.lastInsertId();
        if (i % 2 == 0)
            db.execute(
                "PARAMETERS pB Long, pX Text, pY Text; INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, "
                "Beispieluebersetzung) VALUES (pB, pX, pY)",
                jet::Params{{"pB", meaningId},
                            {"pX", QStringLiteral("ein Satz mit ") + term},
                            {"pY", QStringLiteral("a sentence with ") + meaning}});
        db.execute("PARAMETERS pW Long, pK Long; INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, "
                   "KategorieWert) VALUES (pW, pK, 'x')",
                   jet::Params{{"pW", id}, {"pK", firstKat + i % 10}});
        db.execute(
            "PARAMETERS pW Long, pS Long; INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) "
            "VALUES (pW, pS)",
            jet::Params{{"pW", id}, {"pS", firstSach + i % 10}});
        if (i % 5 == 0 && i > 0)
            db.execute(
                "PARAMETERS pW Long, pQ Long; INSERT INTO Querverweis (ID_Woerterbuch, ID_WoerterbuchQV, "
                "Querverweis) VALUES (pW, pQ, 'Ziel')",
                jet::Params{{"pW", id}, {"pQ", id - 1}});
    }
    db.execute("UPDATE Woerterbuch SET ID_Woerterbuch1 = ID_Woerterbuch");
    t.commit();
    return db;
}

search::EntrySearch& searcher() {
    static search::EntrySearch s({{&collection(), 0}}, search::CollectionKind::Dictionary);
    return s;
}

// Texts per field: one with many hits, one that only a few rows hold.
struct FieldTexts {
    search::SearchField field;
    const char* common;
    const char* rare;
};
constexpr FieldTexts kTexts[] = {
    {search::SearchField::Term, "kalo", "99999"},
    {search::SearchField::MeaningOrLinkName, "selbu", "zzz"},
    {search::SearchField::ExampleOrAddress, "satz", "99998"},
    {search::SearchField::TranslationOrLinkNote, "sentence", "zzz"},
    {search::SearchField::Remark, "mit", "99997"},
    {search::SearchField::SearchText, "kalo", "zzz"},
};

void BM_Reference_PlainScan(benchmark::State& state) {
    jet::Database& db = collection();
    for (auto _ : state)
        benchmark::DoNotOptimize(db.scalar("SELECT Count(*) FROM Woerterbuch WHERE Ebene = 1"));
}

void BM_FirstScreen_Common(benchmark::State& state) {
    const FieldTexts& t = kTexts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(searcher().find(t.field, QString::fromLatin1(t.common), kScreen));
}

void BM_FirstScreen_Rare(benchmark::State& state) {
    const FieldTexts& t = kTexts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(searcher().find(t.field, QString::fromLatin1(t.rare), kScreen));
}

void BM_HitCount(benchmark::State& state) {
    const FieldTexts& t = kTexts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(searcher().count(t.field, QString::fromLatin1(t.common)));
}

void BM_GoTo(benchmark::State& state) {
    static const char* prefixes[] = {"", "k", "stumos", "zzz"};
    const QString prefix = QString::fromLatin1(prefixes[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(searcher().goTo(prefix, kScreen));
        benchmark::DoNotOptimize(searcher().goToCount(prefix));
    }
}

// As the window does it: a new search for each key typed.
void BM_GoToFresh(benchmark::State& state) {
    static const char* prefixes[] = {"", "k", "stumos", "zzz"};
    const QString prefix = QString::fromLatin1(prefixes[state.range(0)]);
    for (auto _ : state) {
        const search::EntrySearch s({{&collection(), 0}}, search::CollectionKind::Dictionary);
        benchmark::DoNotOptimize(s.goTo(prefix, kScreen));
    }
}

// The first screen of a mode: its groups and the first page of the first group's members.
void BM_OverviewFirstScreen(benchmark::State& state) {
    const search::OverviewList list({{&collection(), 0}}, static_cast<search::OverviewMode>(state.range(0)));
    for (auto _ : state) {
        const search::NodePage groups = list.groups(0, {}, kScreen);
        benchmark::DoNotOptimize(list.members(groups.nodes.front(), {}, kScreen));
    }
}

} // namespace

BENCHMARK(BM_Reference_PlainScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreen_Common)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreen_Rare)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitCount)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoTo)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoToFresh)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverviewFirstScreen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
