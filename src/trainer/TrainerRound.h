#pragma once

#include "QuestionSelection.h"
#include "TrainingHistory.h"
#include "TrainingRow.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lexo::trainer {

using TrainerTextLookup = std::function<QString(int)>;

// The summary after the last question.
struct RoundSummary {
    QString text;
    bool offersRetraining = false; // Yes/No with the question icon; else OK with the information icon
};

// The round state of the trainer window: the questions in the order asked, the counts and the
// wrongly answered questions. A re-training round reuses the arrays from the front.
class TrainerRound {
public:
    // A new round of the selected questions; question 1 is shown next.
    void begin(const std::vector<Question>& questions, TrainingMode mode);
    // Start's clearing before the source is read.
    void clear();

    int questionCount() const { return questionCount_; }
    int questionNo() const { return questionNo_; }
    int correctCount() const { return correctCount_; }
    int wrongCount() const { return wrongCount_; }
    const QString& wrongText() const { return wrongText_; }
    const QStringList& questions() const { return questions_; }
    const QStringList& answers() const { return answers_; }
    QString shownQuestion() const;
    QString expectedAnswer() const;
    // The pair of the shown question in the history, from its trimmed texts.
    HistoryPair shownPair() const;

    // Auswertung's judgement of the picked choice (nullopt: nothing picked, which is wrong):
    // right when some question of the round with the shown caption expects the picked text.
    // Counts a right answer; lists a wrong one for re-training.
    AnswerVerdict score(const std::optional<QString>& picked, const QString& shownCaption);

    // To the next question; false after the last.
    bool advance();

    RoundSummary summary(const TrainerTextLookup& label) const;
    // The wrongly answered questions become the next round, numbered from 1.
    void retrain();
    // FormReset's part: the summary's texts and the question lists emptied.
    void reset();

private:
    TrainingMode mode_;
    QStringList questions_;
    QStringList answers_;
    int questionCount_ = 0;
    int questionNo_ = 0;
    int correctCount_ = 0;
    QString wrongText_;
    QStringList wrongQuestions_;
    QStringList wrongAnswers_;
    int wrongCount_ = 0;
};

// A number as the general number-to-text conversion writes it: a leading blank when not negative.
QString signedNumberText(qint64 value);
// The share of right answers in per cent, halves to the even neighbour.
int percentRight(int right, int count);

} // namespace lexo::trainer
