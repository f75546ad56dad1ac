// The standard report of a whole collection: its rows read, and the report laid out as the
// preview lays it out (every page measured, the first one shown).
#include "large_bench.h"

#include "filter/QueryRewriter.h"
#include "jet/Collation.h"
#include "jet/Database.h"
#include "report/ReportLayout.h"
#include "reports/ElementFonts.h"
#include "reports/StandardReportRun.h"
#include "shell/Shared.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFontMetricsF>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace lexo;

namespace {

// The entries report as the standard-report window runs it with its first choices, or the
// report of another kind (1 by subject area, 2 by attribute, 3 by cross-reference).
report::ReportDocument reportDocument(LargeFile& f, int kind = 0, const QStringList& further = {}) {
    reports::StandardReportSession session;
    // The built collection lacks the font and geometry rows: the run puts the standard values
    // in their place.
    try {
        reports::LoadDruckSchriften(*f.shared.gDB, session.fonts);
        session.geometry = reports::LoadReportAttributes(*f.shared.gDB);
    } catch (const std::exception&) {
    }
    reports::StandardReportOptions options;
    options.reportKind = kind;
    filter::FilterContext context;
    context.caller = filter::CallerWindow::StandardReports;
    context.furtherCollections = further;
    const reports::QueryRewrite rewrite = [context](const QString& sql) {
        return filter::rewriteQuery(sql, context).statement;
    };
    return session.run(*f.shared.gDB, options, reports::StandardReportState{}, rewrite);
}

// The report's joins by hand over the tables of a schema ("main" or an attached file).
QByteArray reportSelect(const char* schema) {
    return QByteArray(
               "SELECT w.ID_Woerterbuch, w.ID_Woerterbuch1, w.Begriff, w.DatabaseName, w.Bild, w.Aussprache, "
               "w.SortBegriff, w.Unterbegriff, w.Bemerkung, m.ID_Wortbedeutung, m.Wortbedeutung, "
               "wf.EigenschaftenZumBegriff, wf.AbkEigenschaftenZumBegriff, wf.AbkSachgebieteZumBegriff, "
               "wf.SachgebieteZumBegriff, mf.ID_Wortbedeutung, mf.EigenschaftenZurWortbedeutung, "
               "mf.SachgebieteZurWortbedeutung, mf.AbkEigenschaftenZurWortbedeutung, "
               "mf.AbkSachgebieteZurWortbedeutung, mf.Beispiele, mf.Beispieluebersetzungen, wf.Querverweise, "
               "wf.URLs FROM %1.Woerterbuch w LEFT JOIN %1.WoerterbuchFlat wf ON wf.ID_Woerterbuch = "
               "w.ID_Woerterbuch LEFT JOIN %1.Wortbedeutung m ON m.ID_Woerterbuch = w.ID_Woerterbuch "
               "LEFT JOIN %1.WortbedeutungFlat mf ON mf.ID_Wortbedeutung = m.ID_Wortbedeutung")
        .replace("%1", schema);
}

// The floor: the report's joins by hand, every value read as text.
void floorReport(LargeFile& f) {
    floorRows(f.handle(), reportSelect("main").constData());
}

const bool data = addLargePath({
    "StandardReportData",
    [](LargeFile& f) { benchmark::DoNotOptimize(reportDocument(f).data.rowCount()); },
    floorReport,
});

// The fields the layout measures (those that grow with their text) in the sections that show
// rows (the report's groups of an entry and a meaning, its details, its subreports' details), by
// the column they show; a group's once per group.
struct MeasuredField {
    QString column; // folded, without its table
    QString group;  // the group's first column, likewise; empty in details
    report::ReportFont font;
    std::int32_t width = 0;
};
std::vector<MeasuredField> measuredFields;

QString bareColumn(const QString& field) {
    return field.section(QLatin1Char(','), 0, 0).section(QLatin1Char('.'), -1).trimmed().toCaseFolded();
}

void collectMeasured(const std::vector<report::ReportSection>& sections) {
    for (const report::ReportSection& section : sections) {
        const bool rows = section.kind == report::SectionKind::Details ||
                          section.kind == report::SectionKind::GroupHeader ||
                          section.kind == report::SectionKind::GroupFooter;
        if (!rows || section.suppressed)
            continue;
        const QString group =
            section.kind == report::SectionKind::Details ? QString() : bareColumn(section.groupField);
        for (const report::ReportObject& o : section.objects)
            if (o.kind == report::ObjectKind::Field && o.canGrow && !o.suppressed)
                measuredFields.push_back({bareColumn(o.field), group, o.font, o.width});
    }
}

int columnIndex(sqlite3_stmt* stmt, const QString& folded) {
    for (int c = 0; c < sqlite3_column_count(stmt); ++c)
        if (QString::fromUtf8(sqlite3_column_name(stmt, c)).toCaseFolded() == folded)
            return c;
    return -1;
}

// The rows in the report's order, by hand; with measure, each text the report's fields show
// measured as the layout measures it (its own measure, its memo fresh for the run).
void floorInKeyOrder(LargeFile& f, const report::TextMeasure& measure) {
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = reportSelect("main") + " ORDER BY w.SortBegriff";
    if (sqlite3_prepare_v2(f.handle(), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        qFatal("floor: %s", sqlite3_errmsg(f.handle()));
    struct Measured {
        int column;
        int group; // -1: every row
        const MeasuredField* field;
        QByteArray last; // the group's value it was measured for
    };
    std::vector<Measured> measured;
    for (const MeasuredField& field : measure ? measuredFields : std::vector<MeasuredField>{})
        if (const int c = columnIndex(stmt, field.column); c >= 0)
            measured.push_back({c, field.group.isEmpty() ? -1 : columnIndex(stmt, field.group), &field, {}});
    if (measure && measured.empty())
        qFatal("floor: no measured column is read");
    std::int64_t height = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        for (Measured& m : measured) {
            if (m.group >= 0) {
                const QByteArray value(reinterpret_cast<const char*>(sqlite3_column_text(stmt, m.group)),
                                       sqlite3_column_bytes(stmt, m.group));
                if (value == m.last)
                    continue;
                m.last = value;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, m.column));
            height += measure(QString::fromUtf8(text, sqlite3_column_bytes(stmt, m.column)), m.field->font,
                              m.field->width);
        }
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(height);
}

// Every text wrapped in full by its font's metrics (made once per font), without the layout's
// short cut for a line that surely fits or its memo of what it measured.
report::TextMeasure wrappedInFull() {
    auto metrics = std::make_shared<std::map<QString, QFontMetricsF>>();
    return
        [metrics](const QString& text, const report::ReportFont& font, std::int32_t width) -> std::int32_t {
            const QString key = QStringLiteral("%1/%2/%3/%4")
                                    .arg(font.family)
                                    .arg(font.pointSize)
                                    .arg(font.bold)
                                    .arg(font.italic);
            auto it = metrics->find(key);
            if (it == metrics->end())
                it = metrics->emplace(key, QFontMetricsF(report::textFont(font))).first;
            const double widthPixels = width / report::kTextTwipsPerPixel * 0.96;
            const QRectF r = it->second.boundingRect(QRectF(0, 0, widthPixels, 1e7), Qt::TextWordWrap, text);
            return std::int32_t(std::ceil(r.height() * report::kTextTwipsPerPixel));
        };
}

// Every page counted, as the preview counts them after showing the first, beside four floors:
// the rows read unordered, read in the report's key order, read so with every text measured as
// the layout measures it, and read so with every text wrapped in full.
const bool laidOut = addLargePath({
    "StandardReportLaidOut",
    [](LargeFile& f) {
        const report::PagedLayout layout(reportDocument(f));
        benchmark::DoNotOptimize(layout.pageCount());
        benchmark::DoNotOptimize(layout.page(0).items.size());
    },
    floorReport,
    [](LargeFile& f) {
        measuredFields.clear();
        const report::ReportDocument document = reportDocument(f);
        collectMeasured(document.definition.sections);
        for (const report::SubreportDefinition& sub : document.definition.subreports)
            collectMeasured(sub.sections);
        if (measuredFields.empty())
            qFatal("the report measures no field");
    },
    {},
    {},
    {{"key_order", [](LargeFile& f) { floorInKeyOrder(f, {}); }},
     {"key_order_measured", [](LargeFile& f) { floorInKeyOrder(f, report::defaultTextMeasure()); }},
     {"key_order_wrapped", [](LargeFile& f) { floorInKeyOrder(f, wrappedInFull()); }}},
});

// The standard report over a further collection, every page counted. The floor reads the
// union of both files' rows through a connection of its own, the copy attached.
const bool furtherLaidOut = addLargePath({
    "StandardReportFurtherLaidOut",
    [](LargeFile& f) {
        const report::PagedLayout layout(reportDocument(f, 0, furtherCopies(f, 1)));
        benchmark::DoNotOptimize(layout.pageCount());
    },
    [](LargeFile& f) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(qPrintable(f.path), &db, SQLITE_OPEN_READONLY, nullptr);
        jet::registerCollation(db, QString());
        const QByteArray attach = "ATTACH DATABASE '" + furtherCopies(f, 1).front().toUtf8() + "' AS f1";
        sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr);
        floorRows(db, (reportSelect("main") + " UNION " + reportSelect("f1") + " ORDER BY 7").constData());
        sqlite3_close(db);
    },
});

// A far page of a report already counted, as the preview shows it when the user goes there:
// each time another one of 17 spread over the report, more than the report holds the rows of,
// so that its rows are read again. The floor reads the rows of 256 entries there by hand.
std::unique_ptr<report::PagedLayout> counted;
int farPages = 0;

void floorFarRows(LargeFile& f) {
    floorRows(
        f.handle(),
        "SELECT w.*, m.* FROM (SELECT * FROM Woerterbuch WHERE SortBegriff IS NOT NULL ORDER BY SortBegriff "
        "LIMIT 256 OFFSET ?) AS w LEFT JOIN Wortbedeutung m ON m.ID_Woerterbuch = w.ID_Woerterbuch",
        [&f](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 1, f.entries * 3 / 4); });
}

const bool farPage = addLargePath({
    "StandardReportFarPage",
    [](LargeFile&) {
        const int at = 1 + 2 * (farPages++ % 17);
        benchmark::DoNotOptimize(counted->page(counted->pageCount() * at / 35).items.size());
    },
    floorFarRows,
    [](LargeFile& f) {
        counted = std::make_unique<report::PagedLayout>(reportDocument(f));
        benchmark::DoNotOptimize(counted->pageCount());
    },
});

// The first page of a report grouped by a column of an assignment, as the preview shows it:
// the rows come in the group's order, by sort key within a group.
struct GroupedKind {
    const char* name;
    int kind;
    const char* floor; // the same rows by hand, in the report's order
};

const char* const kGroupedColumns =
    "w.ID_Woerterbuch, w.ID_Woerterbuch1, w.Begriff, w.Aussprache, w.DatabaseName, w.Bild, w.SortBegriff, "
    "w.Unterbegriff, w.Bemerkung, m.ID_Wortbedeutung, m.Wortbedeutung, wf.EigenschaftenZumBegriff, "
    "wf.AbkEigenschaftenZumBegriff, wf.AbkSachgebieteZumBegriff, wf.SachgebieteZumBegriff, "
    "mf.ID_Wortbedeutung, "
    "mf.EigenschaftenZurWortbedeutung, mf.SachgebieteZurWortbedeutung, mf.AbkEigenschaftenZurWortbedeutung, "
    "mf.AbkSachgebieteZurWortbedeutung, mf.Beispiele, mf.Beispieluebersetzungen, wf.Querverweise, wf.URLs ";
const char* const kGroupedJoins =
    "LEFT JOIN WoerterbuchFlat wf ON wf.ID_Woerterbuch = w.ID_Woerterbuch LEFT JOIN Wortbedeutung m ON "
    "m.ID_Woerterbuch = w.ID_Woerterbuch LEFT JOIN WortbedeutungFlat mf ON mf.ID_Wortbedeutung = "
    "m.ID_Wortbedeutung ";

const GroupedKind kGroupedKinds[] = {
    {"BySubject", 1,
     "FROM WSachgebiet s JOIN relWoertSachgebiet rs ON rs.ID_WSachgebiet = s.ID_Sachgebiet JOIN Woerterbuch "
     "w "
     "ON w.ID_Woerterbuch = rs.ID_Woerterbuch %1 ORDER BY s.Sachgebiet, w.SortBegriff"},
    {"ByAttribute", 2,
     "FROM WKategorie k JOIN relWoertWKat r ON r.ID_WKategorie = k.ID_WKategorie JOIN Woerterbuch w ON "
     "w.ID_Woerterbuch = r.ID_Woerterbuch %1 ORDER BY k.Kategorie, w.SortBegriff"},
    {"ByCrossReference", 3,
     "FROM Querverweis q JOIN Woerterbuch w ON w.ID_Woerterbuch = q.ID_Woerterbuch %1 ORDER BY "
     "q.Querverweis, "
     "w.SortBegriff"},
};

const bool grouped = [] {
    for (const GroupedKind& g : kGroupedKinds) {
        const auto floor = [g](LargeFile& f) {
            const QString sql = QStringLiteral("SELECT ") + QLatin1String(kGroupedColumns) +
                                QString::fromLatin1(g.floor).arg(QLatin1String(kGroupedJoins));
            floorRows(f.handle(), sql.toUtf8().constData());
        };
        addLargePath({
            std::string("StandardReport") + g.name + "FirstPage",
            [kind = g.kind](LargeFile& f) {
                const report::PagedLayout layout(reportDocument(f, kind));
                benchmark::DoNotOptimize(layout.page(0).items.size());
            },
            floor,
        });
        // Every page counted, as the preview counts them after showing the first and as a
        // print run goes through them.
        addLargePath({
            std::string("StandardReport") + g.name + "LaidOut",
            [kind = g.kind](LargeFile& f) {
                const report::PagedLayout layout(reportDocument(f, kind));
                benchmark::DoNotOptimize(layout.pageCount());
            },
            floor,
        });
    }
    return true;
}();

} // namespace
