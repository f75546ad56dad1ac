#include "TrainerSession.h"

#include "AnswerChoices.h"
#include "QuestionSelection.h"

#include "jet/JetDate.h"

#include <limits>

namespace lexo::trainer {

namespace {

std::optional<int> countOf(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return n;
}

} // namespace

std::optional<RoundCounts> parseRoundCounts(const QString& questionsText, const QString& choicesText) {
    const std::optional<int> n = countOf(questionsText);
    const std::optional<int> m = countOf(choicesText);
    if (!n || !m)
        return std::nullopt;
    return RoundCounts{*n, *m};
}

StartCheck checkRoundCounts(const RoundCounts& counts, int distinctQuestions) {
    if (counts.questions > distinctQuestions || counts.choices > 30 || counts.choices > distinctQuestions - 2)
        return StartCheck::TooFewQuestions;
    if (counts.questions < 2 || counts.choices < 2)
        return StartCheck::BelowTwo;
    return StartCheck::Accepted;
}

StartCheck TrainerSession::start(TrainingSource source, const RoundCounts& counts, TrainingMode mode,
                                 const QDateTime& now) {
    source_ = std::move(source);
    mode_ = mode;
    choiceCount_ = counts.choices;
    lookup_ = std::make_unique<SameQuestionLookup>(source_, mode_);
    const std::vector<Question> questions = selectQuestions(source_.rows, counts.questions, mode_, random_);
    if (questions.empty())
        return StartCheck::TooFewQuestions;
    std::vector<HistoryPair> pairs;
    pairs.reserve(questions.size());
    for (const Question& q : questions)
        pairs.push_back(q.pair);
    history_.markRound(pairs);
    round_.begin(questions, mode_);
    roundStart_ = jet::toIsoDateTime(now);
    return StartCheck::Accepted;
}

QStringList TrainerSession::choices() {
    const ChoiceRequest request{round_.expectedAnswer(), round_.shownQuestion(), choiceCount_, mode_};
    const SameQuestionLookup* lookup = lookup_.get();
    return buildChoices(
        source_.rows, request,
        [lookup](const TrainingRow& row) { return lookup ? (*lookup)(row) : QVariant(); }, random_);
}

AnswerVerdict TrainerSession::answer(const std::optional<QString>& picked, const QString& shownCaption,
                                     const QDate& today) {
    const AnswerVerdict verdict = round_.score(picked, shownCaption);
    history_.recordAnswer(round_.shownPair(), verdict, {roundStart_, today});
    return verdict;
}

void TrainerSession::finish(const QDate& today) {
    history_.writeBackWrong({roundStart_, today});
}

} // namespace lexo::trainer
