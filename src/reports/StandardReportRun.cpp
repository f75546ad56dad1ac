#include "StandardReportRun.h"

#include "ReportRows.h"
#include "StandardReportDefinitions.h"

#include "filter/SqlTemp.h"
#include "jet/Database.h"
#include "jet/QueryDef.h"
#include "report/ReportError.h"
#include "report/ReportLayout.h"
#include "report/Twips.h"

namespace lexo::reports {

using report::ReportError;
using report::ReportErrorCode;

namespace {

constexpr const char* kConditionFormula = "Chr(9)";

void setConditionFormula(std::vector<report::ReportSection>& sections) {
    for (report::ReportSection& s : sections)
        for (report::ReportObject& o : s.objects)
            o.conditionFormula = QString::fromLatin1(kConditionFormula);
}

} // namespace

const QStringList& standardGeometry() {
    // Left, Top, Height, Width of elements 1 to 13 (term ... picture); 0 keeps the design size.
    static const QStringList values = [] {
        QStringList v;
        for (int left : {0, 62, 5, 0, 0, 0, 0, 60, 10, 85, 10, 87, 0})
            v << QString::number(left);
        for (int i = 0; i < 13; ++i)
            v << QStringLiteral("0");
        for (int height : {6, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 25})
            v << QString::number(height);
        for (int width : {60, 55, 165, 170, 170, 170, 170, 110, 73, 85, 75, 82, 25})
            v << QString::number(width);
        return v;
    }();
    return values;
}

QStringList completeGeometry(QStringList geometry) {
    const QStringList& standard = standardGeometry();
    for (int i = int(geometry.size()); i < standard.size(); ++i)
        geometry << standard[i];
    return geometry;
}

void StandardReportSession::connectToSubReports(jet::Database& db, std::int16_t kind, bool subreports,
                                                const QStringList& furtherCollections) {
    urlRows = {};
    attributeRows = {};
    subjectRows = {};
    std::vector<std::unique_ptr<jet::Database>> further;
    for (const QString& path : furtherCollections)
        further.push_back(jet::Database::open(path, jet::OpenMode::ReadOnly));
    // The rows of the open collection's saved query, then those of the same text in each further
    // one: a further collection's ids repeat the open one's, the subreports link by file and id.
    const auto rowsOf = [&db, &further](const QString& query) {
        jet::Recordset rs = db.openRecordset(query, jet::RecordsetType::ForwardOnly);
        report::ReportTable rows = tableFromRecordset(rs);
        const QString text = db.queryDefText(query);
        for (const auto& other : further) {
            jet::Recordset more = other->openRecordset(text, jet::RecordsetType::ForwardOnly);
            const report::ReportTable added = tableFromRecordset(more);
            for (int r = 0; r < added.rowCount(); ++r)
                rows.addRow(added.row(r));
        }
        return rows;
    };
    if (kind == 2)
        urlRows = rowsOf(QStringLiteral("ViewBegriffURL"));
    // Every assignment of the collection: read only for a run that prints them.
    if (!subreports)
        return;
    attributeRows = rowsOf(QStringLiteral("QueryOrderWKategorie"));
    subjectRows = rowsOf(QStringLiteral("QueryOrderWSachgebiet"));
}

std::optional<report::ReportDefinition> StandardReportSession::reportOf(const StandardReportChoice& choice,
                                                                        const QString& programFolder) {
    const std::optional<QString> name = standardReportFileName(choice);
    if (!name)
        return std::nullopt;
    return openStandardReport(programFolder, *name);
}
report::ReportTable StandardReportSession::openMainData(jet::Database& db,
                                                        const StandardReportOptions& options,
                                                        const StandardReportState& state,
                                                        const QueryRewrite& rewrite,
                                                        const report::ReportDefinition* laidOut) {
    const QStringList sortFields = laidOut ? laidOut->sortFields : QStringList();
    // Rows read range by range for the layout hold only the columns it shows.
    RangedReportRows::ColumnsRead read;
    if (laidOut)
        read = [definition = *laidOut](const QStringList& columns) {
            return report::columnsLaidOut(definition, columns);
        };
    groupedBy_.clear();
    if (state.singleEntry) {
        const QString source = reportQueryName(state.dictionaryKind, options.reportKind, true);
        jet::QueryDef temp = db.queryDef(QStringLiteral("SQLTemp"));
        temp.setSql(db.queryDefText(source));
        temp.setParameter(QStringLiteral("lWordID"), state.shownEntryId);
        jet::Recordset rs = temp.openRecordset();
        return tableFromRecordset(rs);
    }
    if (options.reportKind == kNoReportKind)
        return {};
    const QString text =
        rewrite(db.queryDefText(reportQueryName(state.dictionaryKind, options.reportKind, false)));
    if (text.isEmpty())
        throw SilentRunEnd();
    // A large collection's rows are read a range of entries at a time as the pages ask for
    // them; a statement that cannot be read so is read once, forward, into the report's table.
    db.setScratchQueryText(QStringLiteral("SQLTemp"), text);
    // A report sorted by a list's column reads its rows group by group, in the order it lays
    // them out in, unless its report file sorts otherwise.
    const std::optional<ReportGroups> groups = reportGroupsOf(options.reportKind);
    if (groups && sortFields.size() == 1 &&
        sortFields.front().compare(groups->column, Qt::CaseInsensitive) == 0)
        if (std::optional<report::ReportTable> grouped =
                RangedReportRows::openGrouped(db, text, *groups, read)) {
            groupedBy_ = groups->column;
            return std::move(*grouped);
        }
    // A report sorted by a column no index follows (the cross-references) reads its statement
    // once for the order, and the rows of a stretch of that order again as the pages ask.
    if (!sortFields.isEmpty())
        if (std::optional<report::ReportTable> sorted = openSortedReportRows(db, text, sortFields)) {
            groupedBy_ = sortFields.join(u',');
            return std::move(*sorted);
        }
    if (std::optional<report::ReportTable> ranged = RangedReportRows::open(db, text, read))
        return std::move(*ranged);
    jet::Recordset rs = filter::openThroughSqlTemp(db, text, jet::RecordsetType::ForwardOnly);
    return tableFromRecordset(rs);
}

void StandardReportSession::placePicture(report::ReportDefinition& report, const QString& scaleText,
                                         const QStringList& geometry) const {
    bool ok = false;
    const double percent = scaleText.trimmed().toDouble(&ok);
    if (!ok)
        throw ReportError(ReportErrorCode::TypeMismatch,
                          QStringLiteral("Type mismatch: \"%1\"").arg(scaleText));
    const double scale = percent / 100.0;
    report::ReportSection& section = report.section(slotNames[0]);
    for (report::ReportObject& o : section.objects) {
        if (o.kind != report::ObjectKind::Picture)
            continue;
        o.scaleX = scale;
        o.scaleY = scale;
        o.left = report::twipsFromMillimetreText(geometryEntry(geometry, 13));
        o.top = report::twipsFromMillimetreText(geometryEntry(geometry, 26));
        return;
    }
    throw ReportError(ReportErrorCode::ObjectNotFound,
                      QStringLiteral("Object variable not set: no picture in section %1").arg(section.name));
}

report::ReportDocument StandardReportSession::run(jet::Database& db, const StandardReportOptions& options,
                                                  const StandardReportState& state,
                                                  const QueryRewrite& rewrite) {
    connectToSubReports(db, state.dictionaryKind, options.subreports, state.furtherCollections);
    // The third layout keeps the report and sections of the run before; before any run it
    // stands for layout N, so that it always has a report.
    const ReportLayoutVariant layout =
        options.layout == ReportLayoutVariant::Third && !current ? ReportLayoutVariant::N : options.layout;
    BereicheSetzen(slotNames, state.dictionaryKind, layout);

    report::ReportDocument doc;
    doc.pictureFolder = state.mediaFolder;
    // The report is known before its rows are read, for the order it sorts them in; it becomes
    // the held one once they are.
    const StandardReportChoice choice{state.dictionaryKind, options.reportKind, options.subreports,
                                      state.abbreviations, layout};
    std::optional<report::ReportDefinition> chosen = reportOf(choice, state.programFolder);
    const std::optional<report::ReportDefinition>& next = chosen ? chosen : current;
    doc.data = openMainData(db, options, state, rewrite, next ? &*next : nullptr);
    if (chosen)
        current = std::move(chosen);
    if (!current)
        throw ReportError(ReportErrorCode::FileUnreadable, QStringLiteral("No report file for this choice"));
    doc.definition = *current;
    report::ReportDefinition& r = doc.definition;
    // Rows read group by group come in the order the sort would give them.
    if (!groupedBy_.isEmpty())
        r.sortFields.clear();

    if (state.dictionaryKind == 2) {
        r.subreport(QString::fromLatin1(kUrlSubreport));
        doc.subreportData[QString::fromLatin1(kUrlSubreport)] = urlRows;
    }
    if (options.subreports) {
        r.subreport(attributeSubreportName(state.abbreviations));
        r.subreport(subjectSubreportName(state.abbreviations));
        doc.subreportData[attributeSubreportName(state.abbreviations)] = attributeRows;
        doc.subreportData[subjectSubreportName(state.abbreviations)] = subjectRows;
    }

    setConditionFormula(r.sections);
    if (state.dictionaryKind == 2)
        setConditionFormula(r.subreport(QString::fromLatin1(kUrlSubreport)).sections);

    const QStringList geometryInUse = completeGeometry(geometry);
    placePicture(r, options.pictureScale, geometryInUse);
    if (options.newPageAfterGroup)
        r.section(QStringLiteral("GF6")).newPageAfter = true;

    LayoutInputs in;
    in.reportKind = options.reportKind;
    in.dictionaryKind = state.dictionaryKind;
    in.slotNames = slotNames;
    in.parts = options.parts;
    in.subreports = options.subreports;
    in.abbreviations = state.abbreviations;
    in.enumMeaning = state.enumMeaning;
    in.fonts = fonts;
    fillStandardFonts(in.fonts);
    in.geometry = geometryInUse;
    applyStandardLayout(r, in);

    if (!options.pageHeader)
        r.section(QStringLiteral("PH")).suppressed = true;
    return doc;
}

} // namespace lexo::reports
