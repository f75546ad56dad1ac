#include "ProductivityReport.h"

#include "ReportRows.h"
#include "StandardReportDefinitions.h"

#include "jet/Database.h"
#include "report/ReportDefinitionFile.h"
#include "shell/TextList.h"

#include <QDate>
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

namespace {

constexpr int kCreatedText = 728;
constexpr int kChangedText = 729;

void showTexts(report::ReportDefinition& r, TimeStamp stamp, const shell::TextList& labels) {
    static const QString kTextRef = QStringLiteral("@txt ");
    for (report::ReportSection& s : r.sections)
        for (report::ReportObject& o : s.objects) {
            if (o.kind != report::ObjectKind::Label)
                continue;
            if (o.text.startsWith(kTextRef))
                o.text = labels.at(o.text.mid(kTextRef.size()).toInt());
            if (o.name == QLatin1String("stamp"))
                o.text = labels.at(stamp == TimeStamp::Created ? kCreatedText : kChangedText);
        }
}

// The calendar day is stored as ISO text; the report shows it as a date.
report::ReportTable withCalendarDates(const report::ReportTable& rows) {
    const int day = rows.column(QStringLiteral("full_date"));
    if (day < 0)
        return rows;
    report::ReportTable out(rows.columns());
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVariantList row = rows.row(r);
        if (row[day].typeId() == QMetaType::QString) {
            const QDate d = QDate::fromString(row[day].toString().left(10), Qt::ISODate);
            if (d.isValid())
                row[day] = d;
        }
        out.addRow(std::move(row));
    }
    return out;
}

} // namespace

report::ReportDocument productivityReport(jet::Database& db, const QString& programFolder, Period period,
                                          TimeStamp stamp, const shell::TextList& labels) {
    report::ReportDocument doc;
    jet::Recordset rs = db.openRecordset(productivityQuery(stamp), jet::RecordsetType::Snapshot);
    doc.data = withCalendarDates(tableFromRecordset(rs));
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
    showTexts(r, stamp, labels);
    return doc;
}

} // namespace lexo::reports
