#pragma once

#include "RandomSource.h"
#include "TrainingRow.h"

#include <vector>

namespace lexo::trainer {

struct Question {
    QString question;
    QString answer;
    HistoryPair pair;
};

// GenerateWords' draw: up to count questions from the rows, in the order drawn. In example mode
// a row without example or translation is passed over and the next offset counts from it.
// Fewer questions come back when the offsets run out before count rows were reached.
std::vector<Question> selectQuestions(const TrainingRows& rows, int count, TrainingMode mode,
                                      RandomSource& random);

} // namespace lexo::trainer
