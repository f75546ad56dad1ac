// The training history: the table made when it is missing, the round marks, the scores and the
// write-back, and a whole round through the session.
#include "TrainerFixture.h"

#include "trainer/TrainerSession.h"
#include "trainer/TrainingHistory.h"

#include "jet/JetError.h"

using namespace lexo;
using namespace lexo::trainer;
using lexo::trainer::fixture::SeededRandom;

namespace {

class History : public fixture::TrainerCollection {};

const RoundStamp kStamp{"2026-12-27 10:00:00", QDate(2026, 12, 27)};

} // namespace

TEST_F(History, MissingTableIsCreatedWithItsCaseBlindKeyAndTakesEmptyTexts) {
    db().execute("DROP TABLE Vokabeltraining");
    TrainingHistory history(db());
    EXPECT_TRUE(history.ensureTable());
    EXPECT_FALSE(history.ensureTable());
    addHistory("", "", QVariant());
    addHistory("Haus", "house", 1);
    EXPECT_EQ(historyRows(), 2);
    try {
        addHistory("HAUS", "House", 2);
        FAIL() << "a pair differing in case only was added";
    } catch (const jet::JetError& e) {
        EXPECT_EQ(e.code(), jet::ErrorCode::DuplicateKey);
    }
}

TEST_F(History, MarkingResetsOtherRowsFindsPairsWithoutCaseAndAddsNewOnes) {
    addHistory("Haus", "house", 4, 1);
    addHistory("Baum", "tree", 2, -1);
    TrainingHistory(db()).markRound({{"haus", "HOUSE"}, {"Tisch", "table"}, {"Tisch", "table"}});
    EXPECT_EQ(historyRows(), 3);
    EXPECT_EQ(historyOf("Haus", "house")->first.toInt(), 4); // the count stays
    EXPECT_EQ(historyOf("Haus", "house")->second.toInt(), -1);
    EXPECT_TRUE(historyOf("Baum", "tree")->second.isNull());
    EXPECT_TRUE(historyOf("Tisch", "table")->first.isNull());
    EXPECT_EQ(historyOf("Tisch", "table")->second.toInt(), -1);
}

TEST_F(History, AnswersAreWrittenOnlyOntoTheMarkedPair) {
    struct Case {
        QVariant before;
        AnswerVerdict verdict;
        int richtig;
        int zuletzt;
    };
    const std::vector<Case> cases{{QVariant(), AnswerVerdict::Right, 1, 1},
                                  {4, AnswerVerdict::Right, 5, 1},
                                  {4, AnswerVerdict::Wrong, -1, -1}};
    TrainingHistory history(db());
    for (const Case& c : cases) {
        db().execute("delete * from Vokabeltraining");
        addHistory("Haus", "house", c.before, -1);
        addHistory("Baum", "tree", 3, 1);
        EXPECT_TRUE(history.recordAnswer({"Haus", "house"}, c.verdict, kStamp));
        EXPECT_EQ(historyOf("Haus", "house")->first.toInt(), c.richtig);
        EXPECT_EQ(historyOf("Haus", "house")->second.toInt(), c.zuletzt);
        // A pair not marked for the round is not touched.
        EXPECT_FALSE(history.recordAnswer({"Baum", "tree"}, c.verdict, kStamp));
        EXPECT_EQ(historyOf("Baum", "tree")->first.toInt(), 3);
    }
    EXPECT_EQ(
        db().scalar("SELECT ZuletztTrainiertDatum FROM Vokabeltraining WHERE Begriff = 'Haus'").toString(),
        "27.12.2026");
}

TEST_F(History, WriteBackSetsThePairsStillWrongToZero) {
    addHistory("Haus", "house", -1, -1);
    addHistory("Baum", "tree", 0, 1);
    addHistory("Tisch", "table", 7, QVariant());
    TrainingHistory history(db());
    EXPECT_EQ(history.writeBackWrong(kStamp), 1);
    EXPECT_EQ(historyOf("Haus", "house")->first.toInt(), 0);
    EXPECT_EQ(historyOf("Haus", "house")->second.toInt(), 0);
    EXPECT_EQ(historyOf("Tisch", "table")->first.toInt(), 7);
    EXPECT_EQ(db().scalar("SELECT ZuletztTrainiert FROM Vokabeltraining WHERE Begriff = 'Haus'").toString(),
              kStamp.roundStart);
    history.deleteAll();
    EXPECT_EQ(historyRows(), 0);
}

TEST_F(History, QuotesInTextsAreDataNotCriteria) {
    const HistoryPair pair{"say \"hi\"", "it's"};
    TrainingHistory history(db());
    history.markRound({pair});
    EXPECT_TRUE(history.recordAnswer(pair, AnswerVerdict::Right, kStamp));
    EXPECT_EQ(historyOf(pair.begriff, pair.wortbedeutung)->first.toInt(), 1);
}

TEST_F(History, AWrongAnswerRightInTheRetrainingRoundEndsAtZeroRight) {
    TrainingSource source;
    source.rows = fixture::termRows(6);
    source.lookupRows = source.rows;
    SeededRandom random(5);
    TrainerSession session(db(), random);
    ASSERT_EQ(session.start(source, {2, 2}, {}, QDateTime(QDate(2026, 12, 27), QTime(10, 0))),
              StartCheck::Accepted);
    const QString first = session.round().shownQuestion();
    const QString answer = session.round().expectedAnswer();
    session.answer(QStringLiteral("nothing"), first, QDate(2026, 12, 27));
    ASSERT_TRUE(session.round().advance());
    session.answer(session.round().expectedAnswer(), session.round().shownQuestion(), QDate(2026, 12, 27));
    ASSERT_FALSE(session.round().advance());
    EXPECT_EQ(historyOf(first, answer)->first.toInt(), -1);
    session.round().retrain();
    ASSERT_EQ(session.round().questionCount(), 1);
    EXPECT_EQ(session.round().shownQuestion(), first);
    session.answer(answer, first, QDate(2026, 12, 27));
    session.finish(QDate(2026, 12, 27));
    EXPECT_EQ(historyOf(first, answer)->first.toInt(), 0);
    EXPECT_EQ(historyOf(first, answer)->second.toInt(), 1);
}

TEST_F(History, ARoundThroughTheSessionScoresAndWritesBack) {
    TrainingSource source;
    source.rows = fixture::termRows(8);
    source.lookupRows = source.rows;
    source.meaningRows = source.rows;
    SeededRandom random(17);
    TrainerSession session(db(), random);
    ASSERT_EQ(session.start(source, {4, 3}, {}, QDateTime(QDate(2026, 12, 27), QTime(10, 0))),
              StartCheck::Accepted);
    EXPECT_EQ(historyRows(), 4);
    QStringList asked;
    do {
        const QStringList choices = session.choices();
        EXPECT_EQ(choices.size(), 3);
        EXPECT_TRUE(choices.contains(session.round().expectedAnswer()));
        const QString q = session.round().shownQuestion();
        asked << q;
        // Right for the first two questions, wrong for the others.
        const QString pick = asked.size() <= 2 ? session.round().expectedAnswer() : QStringLiteral("nothing");
        session.answer(pick, q, QDate(2026, 12, 27));
    } while (session.round().advance());
    EXPECT_EQ(session.round().correctCount(), 2);
    EXPECT_EQ(session.round().wrongCount(), 2);
    session.finish(QDate(2026, 12, 27));
    for (int i = 0; i < asked.size(); ++i) {
        const QString meaning = "m" + asked[i].mid(1);
        const auto row = historyOf(asked[i], meaning);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->first.toInt(), i < 2 ? 1 : 0);
        EXPECT_EQ(row->second.toInt(), i < 2 ? 1 : 0);
    }
}
