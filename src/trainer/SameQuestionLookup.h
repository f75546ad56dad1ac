#pragma once

#include "TrainingRow.h"
#include "TrainingSource.h"

#include <QHash>

namespace lexo::trainer {

// The same-question test's look-up over the rows read at Start: for the meaning view the
// entry's first row (by entry id), for ExportView2 the first row with the drawn row's term
// (compared without regard to case), in the reverse direction read from the meaning view. It
// gives the question side of that row: the term or the meaning, or their example fields.
class SameQuestionLookup {
public:
    SameQuestionLookup(const TrainingSource& source, TrainingMode mode);

    QVariant operator()(const TrainingRow& row) const;

private:
    const TrainingRows* rows_ = nullptr;
    TrainingMode mode_;
    bool byEntry_ = true;
    QHash<qint64, qsizetype> firstByEntry_;
    QHash<QString, qsizetype> firstByTerm_;
};

} // namespace lexo::trainer
