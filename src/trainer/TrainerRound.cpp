#include "TrainerRound.h"

#include "TrainerTexts.h"

#include <cmath>

namespace lexo::trainer {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QStringList emptyList(int size) {
    QStringList list;
    list.resize(size);
    return list;
}

} // namespace

void TrainerRound::clear() {
    wrongText_.clear();
    wrongCount_ = 0;
    questions_.clear();
    answers_.clear();
    wrongQuestions_.clear();
    wrongAnswers_.clear();
    correctCount_ = 0;
}

void TrainerRound::begin(const std::vector<Question>& questions, TrainingMode mode) {
    mode_ = mode;
    const int n = static_cast<int>(questions.size());
    questions_ = emptyList(n + 1);
    answers_ = emptyList(n + 1);
    wrongQuestions_ = emptyList(n + 1);
    wrongAnswers_ = emptyList(n + 1);
    for (int i = 0; i < n; ++i) {
        questions_[i] = questions[i].question;
        answers_[i] = questions[i].answer;
    }
    questionCount_ = n;
    wrongCount_ = 0;
    wrongText_.clear();
    questionNo_ = 1;
    correctCount_ = 0;
}

QString TrainerRound::shownQuestion() const {
    return questionNo_ >= 1 && questionNo_ <= questions_.size() ? questions_[questionNo_ - 1] : QString();
}

QString TrainerRound::expectedAnswer() const {
    return questionNo_ >= 1 && questionNo_ <= answers_.size() ? answers_[questionNo_ - 1] : QString();
}

HistoryPair TrainerRound::shownPair() const {
    const QString q = shownQuestion().trimmed();
    const QString a = expectedAnswer().trimmed();
    return mode_.reverse() ? HistoryPair{a, q} : HistoryPair{q, a};
}

AnswerVerdict TrainerRound::score(const std::optional<QString>& picked, const QString& shownCaption) {
    AnswerVerdict verdict = AnswerVerdict::Wrong;
    if (picked) {
        const QString text = picked->trimmed();
        const QString caption = shownCaption.trimmed();
        for (int j = 0; j < questionCount_ && j < answers_.size(); ++j)
            if (text == answers_[j].trimmed() && caption == questions_[j].trimmed()) {
                verdict = AnswerVerdict::Right;
                break;
            }
    }
    if (verdict == AnswerVerdict::Right) {
        ++correctCount_;
        return verdict;
    }
    const QString caption = shownCaption.trimmed();
    wrongText_ += kCrLf + caption;
    if (wrongCount_ >= wrongQuestions_.size()) {
        wrongQuestions_.resize(wrongCount_ + 1);
        wrongAnswers_.resize(wrongCount_ + 1);
    }
    wrongQuestions_[wrongCount_] = caption;
    wrongAnswers_[wrongCount_] = expectedAnswer();
    ++wrongCount_;
    return verdict;
}

bool TrainerRound::advance() {
    ++questionNo_;
    return questionNo_ <= questionCount_;
}

RoundSummary TrainerRound::summary(const TrainerTextLookup& label) const {
    const QString first = signedNumberText(correctCount_) + QLatin1Char(' ') + label(TrainerLabel::RightOf) +
                          QLatin1Char(' ') + signedNumberText(questionCount_) + QLatin1Char(' ') +
                          label(TrainerLabel::Questions) + QStringLiteral(" = ") +
                          signedNumberText(percentRight(correctCount_, questionCount_)) +
                          QStringLiteral(" %");
    if (wrongText_.trimmed().isEmpty())
        return {first, false};
    return {first + kCrLf + kCrLf + kCrLf + label(TrainerLabel::WrongAnswersWere) + kCrLf + wrongText_ +
                kCrLf + kCrLf + label(TrainerLabel::RetrainQuestion),
            true};
}

void TrainerRound::retrain() {
    const int n = wrongCount_;
    for (int i = 0; i < n; ++i) {
        if (i >= questions_.size()) {
            questions_.resize(i + 1);
            answers_.resize(i + 1);
        }
        questions_[i] = wrongQuestions_[i];
        answers_[i] = wrongAnswers_[i];
    }
    questionNo_ = 1;
    correctCount_ = 0;
    wrongText_.clear();
    questionCount_ = n;
    wrongQuestions_ = emptyList(n + 1);
    wrongAnswers_ = emptyList(n + 1);
    wrongCount_ = 0;
}

void TrainerRound::reset() {
    wrongText_.clear();
    questions_.clear();
    wrongQuestions_.clear();
    wrongAnswers_.clear();
}

QString signedNumberText(qint64 value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

int percentRight(int right, int count) {
    if (count <= 0)
        return 0;
    return static_cast<int>(std::nearbyint(static_cast<double>(right) / count * 100.0));
}

} // namespace lexo::trainer
