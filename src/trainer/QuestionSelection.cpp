#include "QuestionSelection.h"

#include "OffsetWalk.h"

namespace lexo::trainer {

std::vector<Question> selectQuestions(const TrainingRows& rows, int count, TrainingMode mode,
                                      RandomSource& random) {
    std::vector<Question> out;
    random.reseed();
    OffsetWalk walk(random, static_cast<qint64>(rows.size()));
    while (static_cast<int>(out.size()) < count) {
        walk.restart();
        std::optional<qint64> at = walk.step();
        while (at && mode.examples() &&
               (isBlankValue(rows[*at].beispiel) || isBlankValue(rows[*at].beispieluebersetzung)))
            at = walk.step();
        if (!at)
            break;
        const TrainingRow& row = rows[*at];
        out.push_back({questionOf(row, mode), answerOf(row, mode), pairOf(row, mode)});
    }
    return out;
}

} // namespace lexo::trainer
