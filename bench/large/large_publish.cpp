// Publishing: the selection of a whole collection read to its end, and HTML pages of it.
#include "large_bench.h"

#include "filter/QueryRewriter.h"
#include "jet/Database.h"
#include "publish/CollectionSource.h"
#include "publish/EntryLoop.h"
#include "publish/PrintSelection.h"
#include "publish/PublishRun.h"
#include "shell/Shared.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lexo;

namespace {

publish::SelectionRequest printRequest() {
    filter::FilterContext context;
    context.caller = filter::CallerWindow::Print;
    publish::SelectionRequest request;
    request.rewrite = [context](const QString& sql) { return filter::rewriteQuery(sql, context).statement; };
    return request;
}

// The main entries' rows as the selection gives them, each entry with its sub-entries, as a
// print or single-file run walks them.
void readSelection(LargeFile& f) {
    publish::PrintSelection s = publish::PrintSelectbyLetter(*f.shared.gDB, printRequest());
    publish::RunResult result;
    qint64 rows = 0;
    publish::forEachEntry(s, {}, result, {},
                          [&](const publish::EntryRows& entry, const std::vector<publish::EntryRows>& subs) {
                              rows += qint64(entry.size() + subs.size());
                          });
    benchmark::DoNotOptimize(rows);
}

// The floor: the same joins of the main entries written by hand, driven by the sort-key index.
void floorSelection(LargeFile& f) {
    const std::string sql =
        std::string("SELECT w.*, m.ID_Wortbedeutung, m.Wortbedeutung, b.Beispiel, b.Beispieluebersetzung, "
                    "k.Kategorie, r.KategorieWert, k.Abkuerzung, s.Sachgebiet, s.Abkuerzung, mk.Kategorie, "
                    "mr.KategorieWert, mk.Abkuerzung, ms.Sachgebiet, ms.Abkuerzung ") +
        kEntryRowJoins + "WHERE w.ID_Woerterbuch = w.ID_Woerterbuch1 ORDER BY w.SortBegriff";
    floorRows(f.handle(), sql.c_str());
}

const bool selection = addLargePath({"PublishSelection", readSelection, floorSelection});

// The main entries' rows as one statement gives them, as the selection was read before it was
// read range by range: the reference for the ranges' cost.
const bool wholeSelection = addLargePath({
    "PublishSelectionWholeStatement",
    [](LargeFile& f) {
        jet::Database& db = *f.shared.gDB;
        publish::MainRows rows = db.openRecordset(
            printRequest().rewrite(db.queryDefText(QStringLiteral("PrintBegriffeErsteEbene"))),
            jet::RecordsetType::ForwardOnly);
        publish::EntryWalker walker(rows, {});
        qint64 n = 0;
        for (publish::EntryRows entry = walker.next(); !entry.empty(); entry = walker.next())
            n += qint64(entry.size());
        benchmark::DoNotOptimize(n);
    },
    floorSelection,
});

// HTML pages of the whole collection, 100 entries a page.
const bool html = addLargePath({
    "PublishHtml",
    [](LargeFile& f) {
        QTemporaryDir out;
        publish::RunSettings s;
        s.mode = publish::OutputKind::Html;
        s.outputPath = out.filePath(QStringLiteral("Large.htm"));
        s.entriesPerPage = 100;
        s.frame.projektTyp = 1;
        s.web = {browser::LinkStyle::Relative, {}, QStringLiteral("large.lxd")};
        s.options.attachments = false;
        publish::CollectionSource collections(*f.shared.gDB, {});
        benchmark::DoNotOptimize(
            publish::runPublication(*f.shared.gDB, s, printRequest(), collections).entries);
    },
    floorSelection,
});

} // namespace
