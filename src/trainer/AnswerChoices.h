#pragma once

#include "RandomSource.h"
#include "TrainingRow.h"

#include <QStringList>

#include <functional>

namespace lexo::trainer {

// The question side of the entry a drawn row belongs to, as the look-up reads it (its first
// row); Null when the look-up finds nothing.
using QuestionLookup = std::function<QVariant(const TrainingRow&)>;

struct ChoiceRequest {
    QString expected;      // the expected answer of the shown question
    QString shownQuestion; // the question as it is shown
    int count = 0;         // M, the expected answer included
    TrainingMode mode;
};

// GenerateMeaningsToWord: the expected answer and up to M - 1 distractors drawn from the rows.
// A distractor is refused when it equals the expected answer exactly, when its entry asks the
// shown question (the look-up), or when it is Null; in example mode rows without example or
// translation are passed over. The list then gets one ordering pass by character codes and
// every choice is trimmed. Fewer choices come back when the offsets run out.
QStringList buildChoices(const TrainingRows& rows, const ChoiceRequest& request, const QuestionLookup& lookup,
                         RandomSource& random);

// The one ordering pass: neighbours exchanged left to right where the left one sorts after
// the right one by character codes.
void orderingPass(QStringList& choices);

} // namespace lexo::trainer
