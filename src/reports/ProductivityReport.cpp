#include "ProductivityReport.h"

#include "ReportRows.h"
#include "StandardReportDefinitions.h"

#include "jet/Database.h"
#include "report/ReportDefinitionFile.h"

#include <QDir>

namespace lexo::reports {

QString productivityQuery(TimeStamp stamp) {
    const QString field = stamp == TimeStamp::Created ? QStringLiteral("DateTimeStamp")
                                                      : QStringLiteral("DateTimeStampLastChange");
    return QStringLiteral(
               "select woerterbuch.%1, WZeit.* from woerterbuch, WZeit"
               " where datevalue(woerterbuch.%1) = WZeit.full_date"
               " order by WZeit.year_num desc, WZeit.quarter_num_of_year desc, WZeit.month_num_of_year desc,"
               " WZeit.week_num_of_year desc, WZeit.day_num_of_week desc;")
        .arg(field);
}

PeriodSettings periodSettings(Period period) {
    const QString year = QStringLiteral("{Bound_Control.year_num}");
    switch (period) {
    case Period::Day:
        return {{true, false, false, false}, QStringLiteral("{Bound_Control.day_of_week_name}"), year};
    case Period::Week:
        return {{true, false, false, true}, QStringLiteral("{Bound_Control.week_num_of_year}"), year};
    case Period::Month:
        return {{true, false, true, true}, QStringLiteral("{Bound_Control.month_num_of_year}"), year};
    case Period::Quarter:
        return {{false, true, true, true}, QStringLiteral("{Bound_Control.quarter_num_of_year}"), year};
    case Period::Year:
        break;
    }
    return {{true, true, true, true}, year, year};
}

report::ReportDocument productivityReport(jet::Database& db, const QString& programFolder, Period period,
                                          TimeStamp stamp) {
    report::ReportDocument doc;
    jet::Recordset rs = db.openRecordset(productivityQuery(stamp), jet::RecordsetType::Snapshot);
    doc.data = tableFromRecordset(rs);
    doc.definition = report::loadDefinitionFile(
        QDir(reportFolder(programFolder)).filePath(QString::fromLatin1(kProductivityReportFile)));
    report::ReportDefinition& r = doc.definition;
    for (report::ReportSection& s : r.sections)
        for (report::ReportObject& o : s.objects)
            o.conditionFormula = QStringLiteral("Chr(9)");
    const PeriodSettings settings = periodSettings(period);
    for (int i = 0; i < 4; ++i)
        r.section(QStringLiteral("GH%1").arg(i + 2)).suppressed = settings.suppressed[i];
    r.formulaField(1) = settings.periodFormula;
    r.formulaField(2) = settings.yearFormula;
    return doc;
}

} // namespace lexo::reports
