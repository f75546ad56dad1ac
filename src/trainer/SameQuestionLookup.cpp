#include "SameQuestionLookup.h"

namespace lexo::trainer {

SameQuestionLookup::SameQuestionLookup(const TrainingSource& source, TrainingMode mode) : mode_(mode) {
    byEntry_ = source.kind == SourceKind::Meanings;
    rows_ = byEntry_ || !mode.reverse() ? &source.lookupRows : &source.meaningRows;
    for (qsizetype i = 0; i < static_cast<qsizetype>(rows_->size()); ++i) {
        const TrainingRow& row = (*rows_)[i];
        if (byEntry_)
            firstByEntry_.insert(row.entryId, firstByEntry_.value(row.entryId, i));
        else if (!row.begriff.isNull()) {
            const QString key = row.begriff.toString().toCaseFolded();
            firstByTerm_.insert(key, firstByTerm_.value(key, i));
        }
    }
}

QVariant SameQuestionLookup::operator()(const TrainingRow& row) const {
    qsizetype at = -1;
    if (byEntry_)
        at = firstByEntry_.value(row.entryId, -1);
    else if (!row.begriff.isNull())
        at = firstByTerm_.value(row.begriff.toString().toCaseFolded(), -1);
    if (at < 0)
        return {};
    const TrainingRow& found = (*rows_)[at];
    if (mode_.reverse())
        return mode_.examples() ? found.beispieluebersetzung : found.wortbedeutung;
    return mode_.examples() ? found.beispiel : found.begriff;
}

} // namespace lexo::trainer
