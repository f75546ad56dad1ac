// The round state: scoring, the summary, re-training and Start's checks.
#include "trainer/CountBoxKeys.h"
#include "trainer/TrainerRound.h"
#include "trainer/TrainerSession.h"
#include "trainer/TrainerTexts.h"

#include <gtest/gtest.h>

using namespace lexo::trainer;

namespace {

std::vector<Question> questions(const std::vector<std::pair<QString, QString>>& qa) {
    std::vector<Question> out;
    for (const auto& [q, a] : qa)
        out.push_back({q, a, {q, a}});
    return out;
}

QString labels(int i) {
    switch (i) {
    case TrainerLabel::RightOf:
        return "right of";
    case TrainerLabel::Questions:
        return "questions";
    case TrainerLabel::WrongAnswersWere:
        return "Wrong:";
    case TrainerLabel::RetrainQuestion:
        return "Again?";
    default:
        return {};
    }
}

} // namespace

TEST(TrainerRound, ScoresRightOnlyForTheExactExpectedTextOfTheShownQuestion) {
    struct Case {
        std::optional<QString> picked;
        QString caption;
        AnswerVerdict verdict;
    };
    const std::vector<Case> cases{
        {QString("house"), "Haus", AnswerVerdict::Right},
        {QString(" house "), " Haus", AnswerVerdict::Right}, // outer blanks do not count
        {QString("House"), "Haus", AnswerVerdict::Wrong},    // letter case does
        {QString("tree"), "Haus", AnswerVerdict::Wrong},
        {QString("building"), "Haus", AnswerVerdict::Right}, // another question of the round asks Haus too
        {std::nullopt, "Haus", AnswerVerdict::Wrong},
    };
    for (const Case& c : cases) {
        TrainerRound round;
        round.begin(questions({{"Haus", "house"}, {"Baum", "tree"}, {"Haus", "building"}}), {});
        EXPECT_EQ(round.score(c.picked, c.caption), c.verdict) << c.picked.value_or("-").toStdString();
        EXPECT_EQ(round.correctCount(), c.verdict == AnswerVerdict::Right ? 1 : 0);
        EXPECT_EQ(round.wrongText(), c.verdict == AnswerVerdict::Right ? QString() : "\r\nHaus");
    }
}

TEST(TrainerRound, ShownPairFollowsTheDirection) {
    TrainerRound round;
    round.begin(questions({{" house ", "Haus"}}), {QuestionKind::Terms, Direction::Reverse});
    EXPECT_EQ(round.shownPair().begriff, "Haus");
    EXPECT_EQ(round.shownPair().wortbedeutung, "house");
}

TEST(TrainerRound, SummaryCountsAndPercentHalvesToEven) {
    struct Case {
        int right;
        int count;
        int percent;
    };
    for (const Case& c :
         std::vector<Case>{{1, 8, 12}, {3, 8, 38}, {2, 3, 67}, {7, 10, 70}, {0, 4, 0}, {5, 5, 100}})
        EXPECT_EQ(percentRight(c.right, c.count), c.percent) << c.right << "/" << c.count;

    TrainerRound round;
    round.begin(questions({{"a", "1"}, {"b", "2"}, {"c", "3"}}), {});
    round.score(QString("1"), "a");
    round.advance();
    round.score(QString("x"), "b");
    round.advance();
    round.score(QString("3"), "c");
    EXPECT_FALSE(round.advance());
    const RoundSummary summary = round.summary(labels);
    EXPECT_TRUE(summary.offersRetraining);
    EXPECT_EQ(summary.text, " 2 right of  3 questions =  67 %\r\n\r\n\r\nWrong:\r\n\r\nb\r\n\r\nAgain?");
}

TEST(TrainerRound, RetrainingAsksTheWrongQuestionsFromOne) {
    TrainerRound round;
    round.begin(questions({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}), {});
    for (const char* q : {"a", "b", "c", "d"}) {
        round.score(QString("wrong"), QString::fromLatin1(q));
        round.advance();
    }
    ASSERT_EQ(round.wrongCount(), 4);
    round.retrain();
    EXPECT_EQ(round.questionCount(), 4);
    EXPECT_EQ(round.questionNo(), 1);
    EXPECT_EQ(round.shownQuestion(), "a");
    EXPECT_EQ(round.expectedAnswer(), "1");
    EXPECT_EQ(round.score(QString("1"), "a"), AnswerVerdict::Right);
    EXPECT_EQ(round.wrongCount(), 0);
    const RoundSummary summary = round.summary(labels);
    EXPECT_FALSE(summary.offersRetraining);
    EXPECT_EQ(summary.text, " 1 right of  4 questions =  25 %");
}

TEST(StartChecks, CountsAgainstDistinctQuestions) {
    struct Case {
        int n;
        int m;
        int k;
        StartCheck check;
    };
    const std::vector<Case> cases{
        {10, 8, 10, StartCheck::Accepted},        {11, 5, 10, StartCheck::TooFewQuestions},
        {10, 9, 10, StartCheck::TooFewQuestions}, {5, 30, 32, StartCheck::Accepted},
        {5, 31, 40, StartCheck::TooFewQuestions}, {1, 5, 10, StartCheck::BelowTwo},
        {5, 1, 10, StartCheck::BelowTwo},         {2, 2, 0, StartCheck::TooFewQuestions},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkRoundCounts({c.n, c.m}, c.k), c.check) << c.n << " " << c.m << " " << c.k;
}

TEST(StartChecks, CountBoxTextsMustBeNumbers) {
    EXPECT_EQ(parseRoundCounts("10", " 5 ")->questions, 10);
    for (const auto& [n, m] :
         std::vector<std::pair<QString, QString>>{{"", "5"}, {"10", "abc"}, {"40000", "5"}})
        EXPECT_FALSE(parseRoundCounts(n, m).has_value()) << n.toStdString() << "/" << m.toStdString();
}

TEST(CountBoxKeys, OnlyMainKeyboardDigits) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool allowed;
    };
    const std::vector<Case> cases{
        {Qt::Key_0, Qt::NoModifier, true},         {Qt::Key_9, Qt::NoModifier, true},
        {Qt::Key_5, Qt::KeypadModifier, false},    {Qt::Key_Backspace, Qt::NoModifier, false},
        {Qt::Key_Delete, Qt::NoModifier, false},   {Qt::Key_Left, Qt::NoModifier, false},
        {Qt::Key_Shift, Qt::ShiftModifier, false}, {Qt::Key_A, Qt::NoModifier, false},
        {Qt::Key_Tab, Qt::NoModifier, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countBoxKeyAllowed(c.key, c.modifiers), c.allowed) << c.key;
}
