// The export of a whole collection to a delimited text file, as the Export window writes it.
#include "large_bench.h"

#include "exchange/export/ExportRun.h"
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

} // namespace
