// The export of a whole collection to a delimited text file, as the Export window writes it.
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
        floorRows(
            f.handle(),
            "SELECT w.ID_Woerterbuch, w.ID_Woerterbuch1, w.Begriff, w.Ebene, w.Prioritaet, w.DatabaseName, "
            "w.SortBegriff, w.Aussprache, w.Bemerkung, k.Kategorie, k.Abkuerzung, r.KategorieWert, "
            "s.Sachgebiet, s.Abkuerzung, m.Wortbedeutung, b.Beispiel, b.Beispieluebersetzung, "
            "mk.Kategorie, mk.Abkuerzung, mr.KategorieWert, ms.Sachgebiet, ms.Abkuerzung, q.Querverweis "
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
            "LEFT JOIN WSachgebiet ms ON ms.ID_Sachgebiet = mrs.ID_Sachgebiet "
            "LEFT JOIN Querverweis q ON q.ID_Woerterbuch = w.ID_Woerterbuch ORDER BY w.SortBegriff");
    },
});

} // namespace
