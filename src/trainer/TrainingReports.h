#pragma once

#include "jet/Params.h"
#include "report/ReportDocument.h"

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::trainer {

// The nine reports of the training history, in the order of the trainer's report list.
inline constexpr int kTrainingReportCount = 9;

// Which fonts the term and meaning columns take.
enum class ReportFonts { FromFile, Collection };

struct TrainingReportKind {
    int itemLabel;        // position of the list item's interface text
    const char* fileName; // in the program folder's reports folder
    ReportFonts fonts;
};

// The report at a position of the list; std::out_of_range outside 0 to 8.
const TrainingReportKind& trainingReportKind(int index);

// The statement that selects the report's history rows, with the values it binds.
struct TrainingReportQuery {
    QString sql;
    jet::Params params;
};
TrainingReportQuery trainingReportQuery(int index);

// What a display takes from the window: the chosen item's text as the report's title and the
// collection's source-language and target-language font names.
struct TrainingReportLook {
    QString title;
    QString sourceFont;
    QString targetFont;
};

// The report's rows read from db and its definition read anew from the program folder, with the
// title and, where the report takes them, the collection's fonts on the first two detail objects.
// Throws jet::JetError or report::ReportError.
report::ReportDocument trainingReport(jet::Database& db, const QString& programFolder, int index,
                                      const TrainingReportLook& look);

} // namespace lexo::trainer
