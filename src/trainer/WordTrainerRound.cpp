// Start, Next and the return to the settings state of the trainer window.
#include "WordTrainerWindow.h"

#include "TrainerTexts.h"

#include "filter/ShellFilterContext.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/UnicodeFonts.h"
#include "shell/window/BusyCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace lexo::trainer {

namespace {

const QString kPlace = QString::fromLatin1(kTrainerWindowName);

// The answer list's size during a round, given in twips.
constexpr int kListWidthTwips = 6615;
constexpr int kListHeightTwips = 2415;

int twipsToPixels(int twips, int dpi) {
    return twips * dpi / 1440;
}

} // namespace

void WordTrainerWindow::start() {
    try {
        shell::ApplyUnicodeFonts(*this);
        if (session_)
            session_->round().clear();
        label1_->clear();
        if (!g_.gDB)
            return;
        const filter::FilterState state = host_.filterState();
        const SourceKind kind =
            chooseSourceKind(state, g_.gFilterKategorie, g_.gFilterSachgebiet,
                             label(TrainerLabel::AllAttributes), label(TrainerLabel::AllSubjects));
        filter::FilterContext context =
            filter::filterContextFrom(g_, filter::CallerWindow::WordTrainer, state);
        context.trainer = trainerChoice();
        TrainingSource source = loadTrainingSource(*g_.gDB, kind, context);
        const int distinct = distinctQuestionCount(source.rows, mode().kind);
        const std::optional<RoundCounts> counts =
            parseRoundCounts(combo1_->currentText(), combo2_->currentText());
        if (!counts) {
            // The old conversion error: a count box empty or without a number.
            shell::LogError(13, QStringLiteral("Type mismatch"), kPlace);
            return;
        }
        const StartCheck check = checkRoundCounts(*counts, distinct);
        if (check != StartCheck::Accepted) {
            refuse(check == StartCheck::BelowTwo ? TrainerLabel::AtLeastTwo : TrainerLabel::TooFewQuestions);
            return;
        }
        auto session = std::make_unique<TrainerSession>(*g_.gDB, *random_);
        StartCheck started = StartCheck::TooFewQuestions;
        {
            shell::BusyCursor busy;
            started = session->start(std::move(source), *counts, mode(), QDateTime::currentDateTime());
        }
        // The draw reached no row that can be asked (the first row never is, and in example
        // mode rows without examples are passed over).
        if (started != StartCheck::Accepted) {
            refuse(TrainerLabel::TooFewQuestions);
            return;
        }
        session_ = std::move(session);
        // The draw can reach fewer rows than asked for (never the first one; in example mode
        // only rows with examples): the user learns it before the first question.
        if (session_->round().questionCount() < counts->questions)
            shell::showMessage(g_.gDialogTxt.text(TrainerDialog::FewerQuestions) +
                                   signedNumberText(session_->round().questionCount()),
                               shell::MsgButtons::Ok, shell::MsgIcon::Information,
                               label(TrainerLabel::Program), this);
        option1_[0]->setChecked(true);
        showQuestion();
        fillChoices();
        showRoundControls();
    } catch (const std::exception& e) {
        shell::LogError(e, kPlace);
    }
}

void WordTrainerWindow::showQuestion() {
    const TrainerRound& round = session_->round();
    label2_->setText(signedNumberText(round.questionNo()) + QStringLiteral(". "));
    label1_->setText(round.shownQuestion());
}

void WordTrainerWindow::fillChoices() {
    list3_->clear();
    try {
        list3_->addItems(session_->choices());
    } catch (const std::exception& e) {
        list3_->clear();
        shell::LogError(e, kPlace);
    }
    list3_->setCurrentRow(-1);
    list3_->clearSelection();
}

void WordTrainerWindow::showRoundControls() {
    command1_->setVisible(false);
    command2_->setVisible(true);
    command2_->setEnabled(false);
    label5_->setVisible(true);
    label2_->setVisible(true);
    label1_->setVisible(true);
    list3_->setFixedSize(twipsToPixels(kListWidthTwips, logicalDpiX()),
                         twipsToPixels(kListHeightTwips, logicalDpiY()));
    list3_->setVisible(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{label3_, label4_, combo1_, combo2_, check1_, label7_, check2_,
                                         label10_, option1_[0], option1_[1], option1_[2], option1_[3]})
        w->setVisible(false);
}

void WordTrainerWindow::next() {
    if (!session_)
        return;
    const QDate today = QDate::currentDate();
    const QListWidgetItem* picked = list3_->currentItem();
    const std::optional<QString> text =
        picked && picked->isSelected() ? std::optional<QString>(picked->text()) : std::nullopt;
    try {
        session_->answer(text, label1_->text(), today);
    } catch (const std::exception& e) {
        shell::LogError(e, kPlace);
    }
    command2_->setEnabled(false);
    if (session_->round().advance()) {
        showQuestion();
        fillChoices();
        return;
    }
    endRound();
}

void WordTrainerWindow::endRound() {
    list3_->clear();
    label2_->clear();
    label1_->clear();
    command2_->setVisible(false);
    TrainerRound& round = session_->round();
    const RoundSummary summary = round.summary([this](int i) { return label(i); });
    const std::int32_t answer = shell::showMessage(
        summary.text, summary.offersRetraining ? shell::MsgButtons::YesNo : shell::MsgButtons::Ok,
        summary.offersRetraining ? shell::MsgIcon::Question : shell::MsgIcon::Information,
        QStringLiteral("Lexomant"), this);
    if (answer == shell::MsgAnswer::Yes) {
        round.retrain();
        showQuestion();
        command2_->setVisible(true);
        fillChoices();
        return;
    }
    try {
        session_->finish(QDate::currentDate());
    } catch (const std::exception& e) {
        shell::LogError(e, kPlace);
    }
    formReset();
}

void WordTrainerWindow::formReset() {
    command1_->setVisible(true);
    label5_->setVisible(false);
    label2_->setVisible(false);
    label1_->setVisible(false);
    list3_->setVisible(false);
    list3_->setFixedSize(0, 0);
    command2_->setVisible(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{label3_, label4_, combo1_, combo2_, check1_, label7_, check2_,
                                         label10_, option1_[0], option1_[1], option1_[2], option1_[3]})
        w->setVisible(true);
    option1_[1]->setChecked(true);
    if (session_)
        session_->round().reset();
}

} // namespace lexo::trainer
