#pragma once

#include "RandomSource.h"
#include "SameQuestionLookup.h"
#include "TrainerRound.h"
#include "TrainingHistory.h"
#include "TrainingSource.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::trainer {

// The numbers of the two count boxes as Start reads them.
struct RoundCounts {
    int questions = 0; // N
    int choices = 0;   // M
};

// The box texts as whole numbers of the 16-bit range; nullopt when either is empty or no number.
std::optional<RoundCounts> parseRoundCounts(const QString& questionsText, const QString& choicesText);

enum class StartCheck {
    Accepted,
    TooFewQuestions, // label text 319: N > K, M > 30 or M > K - 2
    BelowTwo,        // label text 321: N < 2 or M < 2
};

// Start's checks of the counts against K, the distinct questions of the source.
StartCheck checkRoundCounts(const RoundCounts& counts, int distinctQuestions);

// The logic behind Start, the answers and Next: the source read at Start, the round state and
// the history writes. The window only shows what this holds.
class TrainerSession {
public:
    TrainerSession(jet::Database& db, RandomSource& random) : random_(random), history_(db) {}

    // Start after the source was read and the counts passed their checks: the questions are
    // drawn and marked in the history. TooFewQuestions when no question could be reached.
    StartCheck start(TrainingSource source, const RoundCounts& counts, TrainingMode mode,
                     const QDateTime& now);

    // The choices of the shown question, in list order.
    QStringList choices();
    // Scores the picked choice against the shown caption and writes it into the history.
    AnswerVerdict answer(const std::optional<QString>& picked, const QString& shownCaption,
                         const QDate& today);
    // The end of a round without re-training.
    void finish(const QDate& today);

    TrainerRound& round() { return round_; }
    const TrainerRound& round() const { return round_; }
    const TrainingSource& source() const { return source_; }
    const QString& roundStart() const { return roundStart_; }
    TrainingMode mode() const { return mode_; }

private:
    RandomSource& random_;
    TrainingHistory history_;
    TrainingSource source_;
    std::unique_ptr<SameQuestionLookup> lookup_;
    TrainerRound round_;
    TrainingMode mode_;
    int choiceCount_ = 0;
    QString roundStart_;
};

} // namespace lexo::trainer
