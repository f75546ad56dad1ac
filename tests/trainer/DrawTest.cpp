// The random walks of the question selection and the answer choices.
#include "TrainerFixture.h"

#include "trainer/AnswerChoices.h"
#include "trainer/QuestionSelection.h"

#include <QSet>

using namespace lexo::trainer;
using lexo::trainer::fixture::SeededRandom;
using lexo::trainer::fixture::termRows;

namespace {

constexpr TrainingMode kTerms{QuestionKind::Terms, Direction::Forward};

QSet<QString> questionSet(const std::vector<Question>& questions) {
    QSet<QString> out;
    for (const Question& q : questions)
        out.insert(q.question);
    return out;
}

} // namespace

TEST(QuestionSelection, AsksEveryRowButTheFirstOnceWhenAllAreNeeded) {
    const TrainingRows rows = termRows(10);
    for (quint32 seed : {1u, 7u, 42u, 2026u}) {
        SeededRandom random(seed);
        const std::vector<Question> questions = selectQuestions(rows, 9, kTerms, random);
        ASSERT_EQ(questions.size(), 9u) << seed;
        QSet<QString> expected;
        for (int i = 1; i < 10; ++i)
            expected.insert(QStringLiteral("t%1").arg(i));
        EXPECT_EQ(questionSet(questions), expected) << seed;
    }
}

TEST(QuestionSelection, EndsWithTheRowsItCanReachInsteadOfHanging) {
    // Three rows and three questions: the first row is never reached, so two are asked.
    SeededRandom random(3);
    EXPECT_EQ(selectQuestions(termRows(3), 3, kTerms, random).size(), 2u);
    SeededRandom single(3);
    EXPECT_TRUE(selectQuestions(termRows(1), 2, kTerms, single).empty());
}

TEST(QuestionSelection, QuestionAnswerAndPairFollowTheMode) {
    const TrainingRow row{1, "Haus", "house", "Das Haus ist alt.", "The house is old."};
    struct Case {
        TrainingMode mode;
        QString question;
        QString answer;
    };
    const std::vector<Case> cases{
        {{QuestionKind::Terms, Direction::Forward}, "Haus", "house"},
        {{QuestionKind::Terms, Direction::Reverse}, "house", "Haus"},
        {{QuestionKind::Examples, Direction::Forward}, "Das Haus ist alt.", "The house is old."},
        {{QuestionKind::Examples, Direction::Reverse}, "The house is old.", "Das Haus ist alt."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(questionOf(row, c.mode), c.question);
        EXPECT_EQ(answerOf(row, c.mode), c.answer);
        const HistoryPair pair = pairOf(row, c.mode);
        // The pair never depends on the direction.
        EXPECT_EQ(pair.begriff, c.mode.examples() ? "Das Haus ist alt." : "Haus");
        EXPECT_EQ(pair.wortbedeutung, c.mode.examples() ? "The house is old." : "house");
    }
}

TEST(QuestionSelection, ExampleModeNeverAsksARowWithoutExampleOrTranslation) {
    TrainingRows rows = termRows(12);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool complete = i % 3 == 0;
        rows[i].beispiel = complete ? QVariant(QStringLiteral("e%1").arg(i)) : QVariant();
        rows[i].beispieluebersetzung =
            i % 3 == 1 ? QVariant(QString()) : QVariant(QStringLiteral("u%1").arg(i));
    }
    for (quint32 seed : {5u, 11u, 99u}) {
        SeededRandom random(seed);
        const std::vector<Question> questions =
            selectQuestions(rows, 6, {QuestionKind::Examples, Direction::Forward}, random);
        EXPECT_FALSE(questions.empty());
        for (const Question& q : questions)
            EXPECT_TRUE(q.question.startsWith('e') && q.question.mid(1).toInt() % 3 == 0)
                << q.question.toStdString();
    }
}

TEST(AnswerChoices, OneOrderingPassByCharacterCodes) {
    struct Case {
        QStringList before;
        QStringList after;
    };
    const std::vector<Case> cases{
        {{"Haus", "Baum", "Tisch"}, {"Baum", "Haus", "Tisch"}},
        {{"apple", "Zebra", "Apfel"}, {"Zebra", "Apfel", "apple"}},
        {{"c", "b", "a"}, {"b", "a", "c"}}, // one pass only
    };
    for (Case c : cases) {
        orderingPass(c.before);
        EXPECT_EQ(c.before, c.after);
    }
}

TEST(AnswerChoices, ExpectedAnswerAndDistinctDistractorsFromReachableRows) {
    const TrainingRows rows = termRows(12);
    for (quint32 seed : {2u, 8u, 31u}) {
        SeededRandom random(seed);
        const QStringList choices = buildChoices(rows, {"m5", "t5", 5, kTerms}, {}, random);
        ASSERT_EQ(choices.size(), 5) << seed;
        EXPECT_TRUE(choices.contains("m5"));
        EXPECT_FALSE(choices.contains("m0")); // the first row is never offered
        EXPECT_EQ(choices.count("m5"), 1);    // the row of the expected answer is refused
    }
}

TEST(AnswerChoices, RefusesOtherMeaningsOfTheShownQuestionAndStopsWhenRowsRunOut) {
    // t1 has a second meaning in row 2; the look-up names the term of each row's entry.
    TrainingRows rows = termRows(4);
    rows[2].begriff = "t1";
    rows[2].entryId = rows[1].entryId;
    const QuestionLookup lookup = [](const TrainingRow& row) { return row.begriff; };
    SeededRandom random(4);
    const QStringList choices = buildChoices(rows, {"m1", "t1", 4, kTerms}, lookup, random);
    // Only row 3 is left as a distractor.
    EXPECT_EQ(choices, (QStringList{"m1", "m3"}));
}

TEST(AnswerChoices, ChoicesAreTrimmedAndACaseVariantOfTheAnswerIsKept) {
    TrainingRows rows = termRows(3);
    rows[1].wortbedeutung = "  House ";
    SeededRandom random(1);
    QStringList choices = buildChoices(rows, {"house", "t9", 3, kTerms}, {}, random);
    choices.sort();
    EXPECT_EQ(choices, (QStringList{"House", "house", "m2"}));
}
