#include "TrainingReports.h"

#include "jet/Database.h"
#include "report/ReportDefinitionFile.h"
#include "reports/ReportRows.h"
#include "reports/StandardReportDefinitions.h"

#include <QDir>

#include <array>
#include <optional>
#include <stdexcept>

namespace lexo::trainer {

namespace {

constexpr const char* kLatestRound = "lexomanttraining1.rpt";
constexpr const char* kEverAnswered = "lexomanttraining2.rpt";
constexpr const char* kNewestFirst = "lexomanttraining3.rpt";

constexpr std::array<TrainingReportKind, kTrainingReportCount> kKinds{{
    {695, kLatestRound, ReportFonts::Collection},
    {696, kEverAnswered, ReportFonts::FromFile},
    {697, kNewestFirst, ReportFonts::Collection},
    {718, kNewestFirst, ReportFonts::FromFile},
    {719, kNewestFirst, ReportFonts::FromFile},
    {720, kNewestFirst, ReportFonts::FromFile},
    {721, kNewestFirst, ReportFonts::FromFile},
    {722, kNewestFirst, ReportFonts::FromFile},
    {738, kNewestFirst, ReportFonts::FromFile},
}};

enum class Compare { Equal, AtLeast };

struct RightCondition {
    Compare compare;
    int count;
};

// The right-answer count each report of the newest-first file selects; reports 0 to 2 select
// by Null alone.
std::optional<RightCondition> rightCondition(int index) {
    switch (index) {
    case 3:
    case 4:
    case 5:
    case 6:
        return RightCondition{Compare::Equal, index - 2};
    case 7:
        return RightCondition{Compare::AtLeast, 5};
    case 8:
        return RightCondition{Compare::Equal, 0};
    default:
        return std::nullopt;
    }
}

// The stored text read back as a time, so that text order is time order whatever form the
// stamp was written in.
const QString kNewestFirstOrder =
    QStringLiteral(" order by  format(ZuletztTrainiert,'yyyy.mm.dd hh:mm:ss') desc");

void setFont(report::ReportSection& details, int position, const QString& family) {
    if (!family.isEmpty())
        report::objectAt(details, position).font.family = family;
}

} // namespace

const TrainingReportKind& trainingReportKind(int index) {
    if (index < 0 || index >= kTrainingReportCount)
        throw std::out_of_range("no training report at this position");
    return kKinds[static_cast<size_t>(index)];
}

TrainingReportQuery trainingReportQuery(int index) {
    trainingReportKind(index);
    if (index == 0)
        return {QStringLiteral("select * from Vokabeltraining where ZuletztRichtig is not null"), {}};
    if (index == 1)
        return {QStringLiteral("select * from Vokabeltraining where Richtig is not null"), {}};
    const std::optional<RightCondition> right = rightCondition(index);
    if (!right)
        return {QStringLiteral("select * from Vokabeltraining where Richtig is not null") + kNewestFirstOrder,
                {}};
    const QString op = right->compare == Compare::AtLeast ? QStringLiteral(">=") : QStringLiteral("=");
    return {
        QStringLiteral("PARAMETERS pRichtig Long; select * from Vokabeltraining where Richtig %1 pRichtig")
                .arg(op) +
            kNewestFirstOrder,
        jet::Params{{QStringLiteral("pRichtig"), right->count}}};
}

report::ReportDocument trainingReport(jet::Database& db, const QString& programFolder, int index,
                                      const TrainingReportLook& look) {
    const TrainingReportKind& kind = trainingReportKind(index);
    const TrainingReportQuery query = trainingReportQuery(index);
    report::ReportDocument doc;
    jet::Recordset rs = db.openRecordset(query.sql, jet::RecordsetType::Snapshot, query.params);
    doc.data = reports::tableFromRecordset(rs);
    doc.definition = report::loadDefinitionFile(
        QDir(reports::reportFolder(programFolder)).filePath(QString::fromLatin1(kind.fileName)));
    for (report::ReportSection& s : doc.definition.sections)
        for (report::ReportObject& o : s.objects)
            if (o.kind == report::ObjectKind::Label && o.name == QLatin1String("title") &&
                !look.title.isEmpty())
                o.text = look.title;
    if (kind.fonts == ReportFonts::Collection) {
        report::ReportSection& details = doc.definition.section(QStringLiteral("D"));
        setFont(details, 1, look.sourceFont);
        setFont(details, 2, look.targetFont);
    }
    return doc;
}

} // namespace lexo::trainer
