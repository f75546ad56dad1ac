#pragma once

#include "report/ReportDocument.h"

#include <QString>

#include <array>

namespace lexo::jet {
class Database;
}
namespace lexo::shell {
class TextList;
}

namespace lexo::reports {

enum class Period { Day, Week, Month, Quarter, Year };
enum class TimeStamp { Created, LastChanged };

inline constexpr const char* kProductivityReportFile = "lexomantproductivity1.rpt";

// The fixed query of the report: the chosen time stamp and the calendar row of its day, newest
// period first.
QString productivityQuery(TimeStamp stamp);

// Which of the group headers GH2 to GH5 a period shows, and the two formula fields.
struct PeriodSettings {
    std::array<bool, 4> suppressed{}; // GH2, GH3, GH4, GH5
    QString periodFormula;
    QString yearFormula;
};
PeriodSettings periodSettings(Period period);

// The run: the rows of the query on db, the report file of the program folder's reports folder,
// the condition formula on every object, the period's sections and formula fields. The file's
// labels "@txt n" show interface text n of labels; the label "stamp" names the time stamp.
// Throws jet::JetError or report::ReportError.
report::ReportDocument productivityReport(jet::Database& db, const QString& programFolder, Period period,
                                          TimeStamp stamp, const shell::TextList& labels);

} // namespace lexo::reports
