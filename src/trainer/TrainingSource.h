#pragma once

#include "TrainingRow.h"

#include "filter/FilterContext.h"

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::trainer {

inline constexpr const char* kMeaningSourceName = "ViewBegriffWortbedeutung3";
inline constexpr const char* kListSourceName = "ExportView2";

enum class SourceKind {
    Meanings, // ViewBegriffWortbedeutung3: the filter restricts no attribute or subject area
    Lists,    // ExportView2: the attribute and subject-area columns the filter's lists need
};

// The source for the shared list texts of the filter; an empty text first becomes its "all"
// text (label texts 34 and 35), as the shared state then holds it.
SourceKind chooseSourceKind(QString& attributeText, QString& subjectText, const QString& allAttributes,
                            const QString& allSubjects);
// The same, where the filter's last Apply named attributes or subject areas the list source is
// taken even when no window has copied the dialog's list texts into the shared state.
SourceKind chooseSourceKind(const filter::FilterState& state, QString& attributeText, QString& subjectText,
                            const QString& allAttributes, const QString& allSubjects);

// The rows a round draws from, and the rows the same-question look-ups read (the filter alone,
// without the training-set choice, as during a round).
struct TrainingSource {
    SourceKind kind = SourceKind::Meanings;
    QString name;             // the query the rows come from
    TrainingRows rows;        // filtered and restricted to the training set, in the query's order
    TrainingRows lookupRows;  // the same query with the filter only
    TrainingRows meaningRows; // ViewBegriffWortbedeutung3 with the filter only
};

// BuildRecordset: reads the source through the filter's rewriting for the trainer window.
// The training-set clause is the rewriting's for the meaning view; over ExportView2, whose
// columns the clause cannot name, the same rule is applied to the rows read. Throws
// jet::JetError or filter::FilterError.
TrainingSource loadTrainingSource(jet::Database& db, SourceKind kind, const filter::FilterContext& context);

// The number of distinct questions (terms, or examples in example mode) among the rows, texts
// compared without regard to case as the collection compares them; Null counts as one value.
int distinctQuestionCount(const TrainingRows& rows, QuestionKind kind);

} // namespace lexo::trainer
