// The export of a whole collection to a delimited text file and to a Paradox table, as the
// Export window writes them.
#include "large_bench.h"

#include "exchange/ExportRun.h"
#include "filter/QueryRewriter.h"
#include "shell/Shared.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lexo;

namespace {

const bool exportText = addLargePath({
    "ExportText",
    [](LargeFile& f) {
        QTemporaryDir dir;
        exchange::ExportTarget target;
        target.path = QDir(dir.path()).filePath(QStringLiteral("out.txt"));
        const exchange::ExportQueryRewrite rewrite = [](const QString& sql) {
            return filter::rewriteQuery(sql, filter::FilterContext{}).statement;
        };
        benchmark::DoNotOptimize(
            exchange::runExport(*f.shared.gDB, exchange::CollectionKind::Dictionary, target, rewrite));
    },
    // The floor: the export's joins by hand, driven by the sort-key index.
    [](LargeFile& f) {
        const std::string sql =
            std::string(
                "SELECT w.ID_Woerterbuch, w.ID_Woerterbuch1, w.Begriff, w.Ebene, w.Prioritaet, "
                "w.DatabaseName, w.SortBegriff, w.Aussprache, w.Bemerkung, k.Kategorie, k.Abkuerzung, "
                "r.KategorieWert, s.Sachgebiet, s.Abkuerzung, m.Wortbedeutung, b.Beispiel, "
                "b.Beispieluebersetzung, mk.Kategorie, mk.Abkuerzung, mr.KategorieWert, ms.Sachgebiet, "
                "ms.Abkuerzung, q.Querverweis ") +
            kEntryRowJoins +
            "LEFT JOIN Querverweis q ON q.ID_Woerterbuch = w.ID_Woerterbuch ORDER BY w.SortBegriff";
        floorRows(f.handle(), sql.c_str());
    },
});

// Exports the whole collection into a new folder in the format; returns the rows written.
qint64 exportWhole(LargeFile& f, exchange::ExportFormat format, const char* name) {
    QTemporaryDir dir;
    exchange::ExportTarget target;
    target.format = format;
    target.path = QDir(dir.path()).filePath(QString::fromLatin1(name));
    const exchange::ExportQueryRewrite rewrite = [](const QString& sql) {
        return filter::rewriteQuery(sql, filter::FilterContext{}).statement;
    };
    return exchange::runExport(*f.shared.gDB, exchange::CollectionKind::Dictionary, target, rewrite);
}

// The Paradox table beside the workbook of the same rows: the rows per second are the counter.
const bool exportParadox = addLargePath({
    "ExportParadox",
    [](LargeFile& f) { benchmark::DoNotOptimize(exportWhole(f, exchange::ExportFormat::Paradox, "out.db")); },
    // The reference: the same rows into a workbook.
    [](LargeFile& f) { benchmark::DoNotOptimize(exportWhole(f, exchange::ExportFormat::Excel, "out.xlsx")); },
});

} // namespace
