// The trainer window: loading, the count boxes and a round from Start to the write-back.
#include "Checked.h"
#include "TrainerFixture.h"

#include "AppEnvironment.h"
#include "TextSupport.h"
#include "WidgetSupport.h"

#include "trainer/RegisterTrainer.h"
#include "trainer/WordTrainerWindow.h"

#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace lexo;
using namespace lexo::trainer;

namespace {

const auto* const kApplication = testsupport::addApplicationEnvironment("trainer_tests");

// Answers every message box that comes up with the given button, counts them and keeps their texts.
class MessageAnswerer : public testsupport::MessageAnswerer {
public:
    explicit MessageAnswerer(QMessageBox::StandardButton answer)
        : testsupport::MessageAnswerer(answer, std::chrono::milliseconds(5)) {}
};

using testsupport::child;

class Window : public fixture::TrainerCollection {
protected:
    void SetUp() override {
        TrainerCollection::SetUp();
        for (int i = 0; i < 12; ++i)
            addMeaning(addEntry(QStringLiteral("Wort%1").arg(i, 2, 10, QLatin1Char('0'))),
                       QStringLiteral("word%1").arg(i));
    }
    void TearDown() override { shell::shared().gDB.reset(); }
    fixture::QuietHost host_;

    std::unique_ptr<WordTrainerWindow> open() {
        shell::shared().gDB = std::move(db_);
        return std::make_unique<WordTrainerWindow>(shell::shared(), host_,
                                                   std::make_unique<fixture::SeededRandom>(12));
    }
};

} // namespace

TEST_F(Window, LoadingCreatesAMissingHistoryAndShowsTheSettings) {
    db().execute("DROP TABLE Vokabeltraining");
    const auto w = open();
    EXPECT_TRUE(db().hasTable("Vokabeltraining"));
    EXPECT_EQ(child<QComboBox>(*w, "Combo1")->currentText(), "10");
    EXPECT_EQ(child<QComboBox>(*w, "Combo2")->currentText(), "5");
    EXPECT_TRUE(child<QRadioButton>(*w, "Option1_1")->isChecked());
    EXPECT_EQ(w->trainerChoice(), filter::TrainerChoice::NotFiveTimesRight);
    EXPECT_TRUE(child<QListWidget>(*w, "List3")->isHidden());
    EXPECT_TRUE(child<QPushButton>(*w, "Command2")->isHidden());
}

TEST_F(Window, CountBoxRefusesAnyKeyButADigitAndEmptiesItself) {
    const auto w = open();
    auto* box = child<QComboBox>(*w, "Combo1");
    MessageAnswerer answerer(QMessageBox::Ok);
    QTest::keyClick(box->lineEdit(), Qt::Key_7);
    EXPECT_EQ(answerer.count(), 0);
    EXPECT_FALSE(box->currentText().isEmpty());
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(answerer.count(), 1);
    EXPECT_TRUE(box->currentText().isEmpty());
}

TEST_F(Window, StartRefusesMoreQuestionsThanTheSourceHas) {
    const auto w = open();
    child<QComboBox>(*w, "Combo1")->setCurrentText("20");
    MessageAnswerer answerer(QMessageBox::Ok);
    w->start();
    EXPECT_EQ(answerer.count(), 1);
    EXPECT_TRUE(child<QListWidget>(*w, "List3")->isHidden());
    EXPECT_EQ(historyRows(), 0);
}

// The first source row is never drawn: twelve rows give at most eleven questions, and the
// round says so before its first question. A round that gets all it asked for says nothing.
TEST_F(Window, ARoundWithFewerQuestionsThanAskedSaysSoAtItsStart) {
    const auto w = open();
    shell::shared().gDialogTxt = testsupport::numberedDialogTexts(400);
    struct Case {
        const char* asked;
        int boxes;
    };
    for (const Case& c : {Case{"12", 1}, Case{"5", 0}}) {
        child<QComboBox>(*w, "Combo1")->setCurrentText(c.asked);
        child<QComboBox>(*w, "Combo2")->setCurrentText("4");
        MessageAnswerer answerer(QMessageBox::Ok);
        w->start();
        ASSERT_TRUE(w->session()) << c.asked;
        EXPECT_EQ(answerer.count(), c.boxes) << c.asked;
        if (c.boxes) {
            EXPECT_EQ(answerer.texts().value(0),
                      "D341 " + QString::number(w->session()->round().questionCount()));
        }
        EXPECT_LT(w->session()->round().questionCount(), 12);
        EXPECT_FALSE(child<QListWidget>(*w, "List3")->isHidden());
    }
}

TEST_F(Window, ARoundRunsToTheSummaryAndWritesTheWrongAnswerBack) {
    const auto w = open();
    child<QComboBox>(*w, "Combo1")->setCurrentText("3");
    child<QComboBox>(*w, "Combo2")->setCurrentText("4");
    w->start();
    auto* list = child<QListWidget>(*w, "List3");
    ASSERT_FALSE(list->isHidden());
    EXPECT_TRUE(child<QRadioButton>(*w, "Option1_0")->isChecked());
    QStringList asked;
    QString lastAnswer;
    for (int q = 0; q < 3; ++q) {
        ASSERT_EQ(list->count(), 4);
        const TrainerRound& round = w->session()->round();
        asked << round.shownQuestion();
        lastAnswer = round.expectedAnswer();
        const QList<QListWidgetItem*> items = list->findItems(lastAnswer, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        // The last question is answered wrong.
        QListWidgetItem* pick = items.first();
        if (q == 2)
            for (int i = 0; i < list->count(); ++i)
                if (lexo::testsupport::checked(list->item(i))->text() != lastAnswer)
                    pick = list->item(i);
        list->setCurrentItem(pick);
        if (q == 2) {
            MessageAnswerer answerer(QMessageBox::No);
            QTest::keyClick(list, Qt::Key_Return);
            EXPECT_EQ(answerer.count(), 1);
            EXPECT_TRUE(answerer.texts().value(0).contains(asked.last()));
        } else {
            QTest::keyClick(list, Qt::Key_Return);
        }
    }
    EXPECT_FALSE(child<QPushButton>(*w, "Command1")->isHidden());
    EXPECT_TRUE(child<QRadioButton>(*w, "Option1_1")->isChecked());
    EXPECT_EQ(historyOf(asked[0], w->session()->round().answers().value(0))
                  .value_or(std::make_pair(QVariant(), QVariant()))
                  .first.toInt(),
              1);
    const auto wrong = historyOf(asked[2], lastAnswer);
    ASSERT_TRUE(wrong.has_value());
    EXPECT_EQ(wrong->first.toInt(), 0);
    EXPECT_EQ(wrong->second.toInt(), 0);
}

TEST_F(Window, TheMenuCommandOpensOneWindowAndShowsItAgain) {
    shell::shared().gDB = std::move(db_);
    shell::window::MainWindow frame;
    registerTrainerCommands(frame, host_);
    ASSERT_TRUE(frame.registry().call("frmWordTrainer"));
    const auto opened = frame.findChildren<WordTrainerWindow*>();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first()->isVisible());
    opened.first()->hide();
    frame.registry().call("frmWordTrainer");
    EXPECT_EQ(frame.findChildren<WordTrainerWindow*>(), opened);
    EXPECT_TRUE(opened.first()->isVisible());
}
