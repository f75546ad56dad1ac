#pragma once

#include "ElementFonts.h"
#include "StandardReportChoice.h"
#include "StandardReportLayouts.h"

#include "report/ReportDocument.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>

namespace lexo::jet {
class Database;
}

namespace lexo::reports {

// The choices of the standard-report window as its controls hold them.
struct StandardReportOptions {
    int reportKind = 0; // kNoReportKind when none is chosen
    ReportLayoutVariant layout = ReportLayoutVariant::N;
    ContentParts parts = {true, true, true, true, true, true, true, true, true, true, true, true};
    bool newPageAfterGroup = false; // a new page after "GF6"
    bool pageHeader = true;         // the page header "PH"
    bool subreports = false;        // the T reports
    QString pictureScale = QStringLiteral("30");
};

// The collection and program state a run reads.
struct StandardReportState {
    std::int16_t dictionaryKind = 1;
    bool singleEntry = false;
    std::int32_t shownEntryId = 0;
    bool abbreviations = false;
    bool enumMeaning = false;
    QString programFolder;
    QString mediaFolder;
    QStringList furtherCollections; // their subreport rows join the open collection's
};

// The rewriting of a saved query's text for the standard-report window (filter, letter and the
// further collections); an empty result means the rewriting failed and has been reported.
using QueryRewrite = std::function<QString(const QString&)>;

// A run that ends without a message: the failure has been reported already.
class SilentRunEnd : public std::runtime_error {
public:
    SilentRunEnd() : std::runtime_error("run ended") {}
};

// The element geometry, with the entries a short table lacks taken from the standard values
// of a new collection (a collection with fewer rows would fail every run).
QStringList completeGeometry(QStringList geometry);
// The 52 standard values of a new collection, in millimetres, in table order.
const QStringList& standardGeometry();

// The state of one standard-report window and its run.
class StandardReportSession {
public:
    ElementFonts fonts;
    QStringList geometry;                            // LoadReportAttributes
    SectionSlots slotNames;                          // BereicheSetzen
    std::optional<report::ReportDefinition> current; // the report SetReports opened last
    report::ReportTable urlRows;
    report::ReportTable attributeRows;
    report::ReportTable subjectRows;

    // ConnectToSubReports: the URL rows (link collections only), the attribute and the
    // subject-area rows (when the subreports are printed), from the saved queries as they stand.
    // The rows of the further collections join them, each file's read from that file.
    void connectToSubReports(jet::Database& db, std::int16_t dictionaryKind, bool subreports,
                             const QStringList& furtherCollections = {});

    // SetReports: the report file of the choice; none when no file matches (the run keeps the
    // report held then).
    static std::optional<report::ReportDefinition> reportOf(const StandardReportChoice& choice,
                                                            const QString& programFolder);

    // The run: data, report, subreports, picture, page break, layout, page header. Throws
    // jet::JetError, report::ReportError or SilentRunEnd; what was set before stays set.
    report::ReportDocument run(jet::Database& db, const StandardReportOptions& options,
                               const StandardReportState& state, const QueryRewrite& rewrite);

private:
    // The report's rows; those of a report laid out by a definition sorted by its sortFields in
    // that order where they can be read so (groupedBy_ names the column then), of its columns
    // only those it lays out where they are read range by range.
    report::ReportTable openMainData(jet::Database& db, const StandardReportOptions& options,
                                     const StandardReportState& state, const QueryRewrite& rewrite,
                                     const report::ReportDefinition* laidOut);
    void placePicture(report::ReportDefinition& report, const QString& scaleText,
                      const QStringList& geometry) const;

    QString groupedBy_;
};

} // namespace lexo::reports
