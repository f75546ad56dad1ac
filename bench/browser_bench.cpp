// Word browser on a 100,000-entry collection: first page, next page, a letter click and the
// selection of a rich entry (read, page text, page file).
#include "browser/CurrentEntryPage.h"
#include "browser/CurrentEntryReader.h"
#include "browser/WordBrowserSession.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/StandardRows.h"
#include "jet/Database.h"
#include "shell/Shared.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace lexo;

namespace {

struct Collection {
    QTemporaryDir dir;
    qint64 rich = 0;
};

qint64 addRow(jet::Recordset& rs, const std::vector<std::pair<QString, QVariant>>& values,
              jet::Database& db) {
    rs.addNew();
    for (const auto& [field, value] : values)
        rs.setValue(field, value);
    rs.update();
    return db.lastInsertId();
}

Collection& collection() {
    static Collection c;
    static bool made = false;
    if (made)
        return c;
    made = true;
    shell::Shared& g = shell::shared();
    g.gDBPath = c.dir.filePath("big.lxd");
    g.gDB = database::NewLocalDB(g.gDBPath);
    jet::Database& db = *g.gDB;
    jet::Transaction t(db);
    database::GenerateBuchstabenFilter(db);
    const char* letters = "abcdefghijklmnopqrstuvwxyz";
    for (int i = 0; i < 100000; ++i) {
        const QString term = QString(QChar(letters[i % 26])) + QString::number(i);
        db.execute("PARAMETERS pT Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, MetaSuche, Ebene, "
                   "Prioritaet, "
                   "DatabaseName) VALUES (pT, pT, pT, 1, 0, 'BIG.LXD')",
                   jet::Params{{"pT", term}});
    }
    db.execute("UPDATE Woerterbuch SET ID_Woerterbuch1 = ID_Woerterbuch");
    // Every tenth entry a sub-entry of the one before it, as in a collection with compounds.
    db.execute("UPDATE Woerterbuch SET Ebene = 2, ID_Woerterbuch1 = ID_Woerterbuch - 1 WHERE ID_Woerterbuch "
               "Mod 10 = 0");
    c.rich = db.scalar("SELECT Min(ID_Woerterbuch) FROM Woerterbuch").toLongLong();
    jet::Recordset meanings = db.openRecordset("Wortbedeutung", jet::RecordsetType::Table);
    jet::Recordset examples = db.openRecordset("WortBedBsp", jet::RecordsetType::Table);
    const qint64 kat = db.scalar("SELECT Count(*) FROM WKategorie").toLongLong();
    jet::Recordset kats = db.openRecordset("WKategorie", jet::RecordsetType::Table);
    const qint64 katId = kat ? db.scalar("SELECT Min(ID_WKategorie) FROM WKategorie").toLongLong()
                             : addRow(kats, {{"Kategorie", "Genus"}, {"Abkuerzung", "G"}}, db);
    jet::Recordset assign = db.openRecordset("relWoertWKat", jet::RecordsetType::Table);
    for (int m = 0; m < 10; ++m) {
        const qint64 id = addRow(
            meanings, {{"ID_Woerterbuch", c.rich}, {"Wortbedeutung", QString("meaning %1").arg(m)}}, db);
        addRow(examples, {{"ID_Wortbedeutung", id}, {"Beispiel", "ex"}, {"Beispieluebersetzung", "tr"}}, db);
    }
    addRow(assign, {{"ID_Woerterbuch", c.rich}, {"ID_WKategorie", katId}, {"KategorieWert", "n"}}, db);
    t.commit();
    g.gAllLetters = true;
    return c;
}

browser::ListRequest request() {
    browser::ListRequest r;
    r.filter.pageSize = "50";
    return r;
}

void BM_FirstPage(benchmark::State& state) {
    collection();
    browser::WordBrowserSession s(shell::shared());
    for (auto _ : state)
        benchmark::DoNotOptimize(s.formInit(request()));
}

void BM_NextPage(benchmark::State& state) {
    collection();
    browser::WordBrowserSession s(shell::shared());
    s.formInit(request());
    for (auto _ : state) {
        auto b = s.nextPage();
        if (!b.nextEnabled) {
            state.PauseTiming();
            s.formInit(request());
            state.ResumeTiming();
        }
    }
}

void BM_LetterClick(benchmark::State& state) {
    collection();
    shell::Shared& g = shell::shared();
    browser::WordBrowserSession s(g);
    for (auto _ : state) {
        g.gAllLetters = false;
        g.gFilterBuchstabe1 = "M";
        g.gFilterBuchstabe2 = g.gFilterBuchstabe3 = g.gFilterBuchstabe4 = g.gFilterBuchstabe5 =
            g.gFilterBuchstabe6 = " ";
        benchmark::DoNotOptimize(s.formInit(request()));
    }
    g.gAllLetters = true;
    g.gFilterBuchstabe1.clear();
}

void BM_LetterCountOnly(benchmark::State& state) {
    collection();
    jet::Database& db = *shell::shared().gDB;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            db.scalar("SELECT Count(*) FROM (SELECT woerterbuch.*, woerterbuch.ID_Woerterbuch FROM "
                      "woerterbuch WHERE (SortBegriff like 'M*' or ebene = 2)) AS W"));
}

// The skip box: the list rebuilt for the typed text, then Enter.
void skipBox(benchmark::State& state, const QString& term) {
    collection();
    browser::WordBrowserSession s(shell::shared());
    for (auto _ : state) {
        browser::ListRequest r = request();
        r.skipText = term;
        s.formInit(r);
        benchmark::DoNotOptimize(s.lookUpTerm(r.skipText));
    }
}

// A term no entry has, though many begin with it.
void BM_SkipBoxMissingTerm(benchmark::State& state) {
    skipBox(state, QStringLiteral("a"));
}

// A term that is there, far down its list.
void BM_SkipBoxPresentTerm(benchmark::State& state) {
    skipBox(state, QStringLiteral("a99970"));
}

void BM_SelectRichEntry(benchmark::State& state) {
    Collection& c = collection();
    shell::Shared& g = shell::shared();
    browser::PageSettings settings;
    settings.mediaFolder = c.dir.filePath("big");
    for (auto _ : state) {
        const browser::CurrentEntry e = browser::readCurrentEntry(*g.gDB, int(c.rich));
        const QString text =
            browser::currentEntryPageText(e, browser::readPageMeanings(*g.gDB, int(c.rich)),
                                          browser::readPageSections(*g.gDB, int(c.rich)), settings);
        benchmark::DoNotOptimize(browser::writeCurrentEntryPage(c.dir.path(), text));
    }
}

} // namespace

BENCHMARK(BM_FirstPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NextPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LetterClick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LetterCountOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkipBoxMissingTerm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SkipBoxPresentTerm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectRichEntry)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shell::shared().gDB.reset();
    return 0;
}
