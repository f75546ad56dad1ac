#include "WordTrainerWindow.h"

#include "CountBoxKeys.h"
#include "TrainerTexts.h"
#include "TrainingHistory.h"
#include "TrainingReports.h"

#include "filter/FilterIndicator.h"
#include "report/ReportDocument.h"
#include "report/ReportPreview.h"
#include "reports/ReportWindowSupport.h"
#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lexo::trainer {

namespace {

const QString kPlace = QString::fromLatin1(kTrainerWindowName);

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

std::int16_t mouseButtonState(Qt::MouseButtons buttons) {
    std::int16_t state = 0;
    if (buttons.testFlag(Qt::LeftButton))
        state |= 1;
    if (buttons.testFlag(Qt::RightButton))
        state |= 2;
    if (buttons.testFlag(Qt::MiddleButton))
        state |= 4;
    return state;
}

} // namespace

WordTrainerWindow::WordTrainerWindow(shell::Shared& shared, TrainerHost& host,
                                     std::unique_ptr<RandomSource> random, QWidget* parent)
    : QWidget(parent, Qt::Window), g_(shared), host_(host), random_(std::move(random)) {
    setObjectName(kPlace);
    ssTab1_ = named(new QTabWidget(this), "SSTab1");
    ssTab1_->addTab(buildTrainingTab(), QString());
    ssTab1_->addTab(buildReportTab(), QString());
    combo3_ = named(new QComboBox(this), "Combo3");
    combo3_->installEventFilter(this);
    command5_ = named(new QPushButton(this), "Command5");
    command4_ = named(new QPushButton(this), "Command4");
    command3_ = named(new QPushButton(this), "Command3");
    auto* below = new QHBoxLayout;
    below->addWidget(combo3_, 1);
    below->addWidget(command5_);
    below->addWidget(command4_);
    below->addWidget(command3_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ssTab1_, 1);
    layout->addLayout(below);
    connectControls();
    load();
}

WordTrainerWindow::~WordTrainerWindow() = default;

QWidget* WordTrainerWindow::buildTrainingTab() {
    auto* page = new QWidget;
    label8_ = named(new QLabel(page), "Label8");
    label9_ = named(new QLabel(page), "Label9");
    label9_->setWordWrap(true);
    label3_ = named(new QLabel(page), "Label3");
    combo1_ = named(new QComboBox(page), "Combo1");
    label4_ = named(new QLabel(page), "Label4");
    combo2_ = named(new QComboBox(page), "Combo2");
    for (QComboBox* box : {combo1_, combo2_}) {
        box->setEditable(true);
        box->lineEdit()->installEventFilter(this);
    }
    check1_ = named(new QCheckBox(page), "Check1");
    label7_ = named(new QLabel(page), "Label7");
    check2_ = named(new QCheckBox(page), "Check2");
    label10_ = named(new QLabel(page), "Label10");
    options_ = new QButtonGroup(page);
    for (int i = 0; i < 4; ++i) {
        option1_[i] = new QRadioButton(page);
        option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        options_->addButton(option1_[i], i);
    }
    ssCommand2_ = named(new QPushButton(page), "SSCommand2");
    ssCommand2_->setMouseTracking(true);
    ssCommand2_->installEventFilter(this);
    label6_ = named(new QLabel(page), "Label6");
    command1_ = named(new QPushButton(page), "Command1");
    label2_ = named(new QLabel(page), "Label2");
    label1_ = named(new QLabel(page), "Label1");
    label5_ = named(new QLabel(page), "Label5");
    list3_ = named(new QListWidget(page), "List3");
    list3_->installEventFilter(this);
    command2_ = named(new QPushButton(page), "Command2");

    auto* grid = new QGridLayout(page);
    grid->addWidget(label8_, 0, 0, 1, 4);
    grid->addWidget(label9_, 1, 0, 1, 4);
    grid->addWidget(label3_, 2, 0);
    grid->addWidget(combo1_, 2, 1);
    grid->addWidget(label4_, 3, 0);
    grid->addWidget(combo2_, 3, 1);
    grid->addWidget(check1_, 4, 0, Qt::AlignRight);
    grid->addWidget(label7_, 4, 1);
    grid->addWidget(check2_, 5, 0, Qt::AlignRight);
    grid->addWidget(label10_, 5, 1);
    for (int i = 0; i < 4; ++i)
        grid->addWidget(option1_[i], 2 + i, 2, 1, 2);
    grid->addWidget(ssCommand2_, 6, 0);
    grid->addWidget(label6_, 6, 1);
    grid->addWidget(command1_, 6, 2);
    grid->addWidget(label5_, 7, 0, 1, 4);
    grid->addWidget(label2_, 8, 0, Qt::AlignRight);
    grid->addWidget(label1_, 8, 1, 1, 3);
    grid->addWidget(list3_, 9, 0, 1, 4);
    grid->addWidget(command2_, 10, 3);
    grid->setRowStretch(11, 1);
    return page;
}

QWidget* WordTrainerWindow::buildReportTab() {
    crystalReport1_ = named(new report::ReportPreview, "CrystalReport1");
    return crystalReport1_;
}

void WordTrainerWindow::connectControls() {
    connect(command1_, &QPushButton::clicked, this, &WordTrainerWindow::start);
    connect(command2_, &QPushButton::clicked, this, &WordTrainerWindow::next);
    connect(command3_, &QPushButton::clicked, this, &QWidget::close);
    connect(command4_, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QString::fromLatin1(kTrainerHelpTopic)); });
    connect(command5_, &QPushButton::clicked, this, &WordTrainerWindow::deleteHistory);
    // A choice by the user, also of the item already chosen; the program's own choice while
    // loading prepares no report.
    connect(combo3_, &QComboBox::activated, this, &WordTrainerWindow::chooseReport);
    connect(ssTab1_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            showReport();
    });
    connect(ssCommand2_, &QPushButton::clicked, this, &WordTrainerWindow::showFilter);
    connect(list3_, &QListWidget::itemClicked, this, [this] {
        command2_->setEnabled(true);
        command2_->setFocus();
    });
    connect(list3_, &QListWidget::itemDoubleClicked, this, [this] {
        command2_->setEnabled(true);
        next();
    });
}

QString WordTrainerWindow::label(int position) const {
    return g_.gLabelTxt.at(position);
}

void WordTrainerWindow::setCaptions() {
    setWindowTitle(label(TrainerLabel::Program) + QStringLiteral(": ") + label(TrainerLabel::TrainingTab));
    ssTab1_->setTabText(0, label(TrainerLabel::TrainingTab));
    ssTab1_->setTabText(1, label(TrainerLabel::ReportsTab));
    // The filter button has no caption of its own; its hover text names it.
    ssCommand2_->setText(label(TrainerLabel::FilterHint));
    command1_->setText(label(TrainerLabel::Start));
    command1_->setStyleSheet(QStringLiteral("color: rgb(114, 196, 121); font-weight: bold;"));
    label3_->setText(label(TrainerLabel::QuestionCount));
    label4_->setText(label(TrainerLabel::ChoiceCount));
    label5_->setText(label(TrainerLabel::RoundRunning));
    label7_->setText(label(TrainerLabel::Reverse));
    label10_->setText(label(TrainerLabel::ExampleMode));
    command2_->setText(label(TrainerLabel::Next));
    command3_->setText(label(TrainerLabel::Close));
    command4_->setText(label(TrainerLabel::Help));
    command5_->setText(label(TrainerLabel::DeleteHistory));
    label8_->setText(label(TrainerLabel::Intro));
    QStringList intro;
    for (int i = 0; i < 4; ++i)
        intro << label(TrainerLabel::IntroLine1 + i);
    label9_->setText(intro.join(QLatin1Char(' ')));
    const std::array<int, 4> options{TrainerLabel::SetAll, TrainerLabel::SetNotMastered,
                                     TrainerLabel::SetWrong, TrainerLabel::SetNeverTrained};
    for (int i = 0; i < 4; ++i)
        option1_[i]->setText(label(options[i]));
    combo1_->addItems({"5", "10", "15", "20", "30", "40", "50"});
    combo2_->addItems({"5", "6", "7", "8", "9", "10", "15"});
    for (int i = 0; i < kTrainingReportCount; ++i)
        combo3_->addItem(label(trainingReportKind(i).itemLabel));
}

void WordTrainerWindow::load() {
    setCaptions();
    // Centred at the size its captions give it.
    adjustSize();
    shell::CenterForm(*this);
    combo1_->setCurrentIndex(combo1_->findText(QStringLiteral("10")));
    combo2_->setCurrentIndex(combo2_->findText(QStringLiteral("5")));
    label1_->clear();
    label2_->clear();
    option1_[1]->setChecked(true);
    combo3_->setCurrentIndex(0);
    loading_ = true;
    ssTab1_->setCurrentIndex(0);
    command2_->setVisible(false);
    label5_->setVisible(false);
    list3_->setVisible(false);
    updateFilterIndicator();
    if (!g_.gDB)
        return;
    try {
        TrainingHistory(*g_.gDB).ensureTable();
    } catch (const std::exception& e) {
        shell::LogError(e, kPlace);
    }
}

void WordTrainerWindow::updateFilterIndicator() {
    const filter::FilterState state = host_.filterState();
    try {
        filter::ShowFilterIndicator(this, filter::CallerWindow::WordTrainer, state,
                                    [this](int i) { return label(i); });
    } catch (const std::exception& e) {
        shell::LogError(e, kPlace);
    }
}

filter::TrainerChoice WordTrainerWindow::trainerChoice() const {
    switch (options_->checkedId()) {
    case 1:
        return filter::TrainerChoice::NotFiveTimesRight;
    case 2:
        return filter::TrainerChoice::NeverRight;
    case 3:
        return filter::TrainerChoice::NeverTrained;
    default:
        return filter::TrainerChoice::None;
    }
}

TrainingMode WordTrainerWindow::mode() const {
    return {check2_->isChecked() ? QuestionKind::Examples : QuestionKind::Terms,
            check1_->isChecked() ? Direction::Reverse : Direction::Forward};
}

void WordTrainerWindow::refuse(int labelPosition) {
    shell::showMessage(label(labelPosition), shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                       label(TrainerLabel::Program), this);
}

void WordTrainerWindow::deleteHistory() {
    const std::int32_t answer =
        shell::showMessage(g_.gDialogTxt.text(TrainerDialog::DeleteHistoryQuestion), shell::MsgButtons::YesNo,
                           shell::MsgIcon::Question, label(TrainerLabel::Program), this);
    if (answer != shell::MsgAnswer::Yes || !g_.gDB)
        return;
    try {
        TrainingHistory(*g_.gDB).deleteAll();
    } catch (const std::exception& e) {
        shell::LogError(e, kPlace);
    }
}

void WordTrainerWindow::showFilter() {
    host_.showFilterDialog();
    update();
    updateFilterIndicator();
}

void WordTrainerWindow::chooseReport() {
    if (loading_)
        return;
    // By way of the training tab, so that the reports tab shows the choice also when it is
    // already in front.
    ssTab1_->setCurrentIndex(0);
    ssTab1_->setCurrentIndex(1);
}

void WordTrainerWindow::showReport() {
    shell::BusyCursor busy;
    crystalReport1_->clear();
    if (!g_.gDB)
        return;
    try {
        const TrainingReportLook look{combo3_->currentText(), g_.gFontVon.toString(),
                                      g_.gFontNach.toString()};
        const report::ReportDocument doc =
            trainingReport(*g_.gDB, g_.gAppPath, combo3_->currentIndex(), look);
        reports::showInPreview(*crystalReport1_, doc);
    } catch (const std::exception& e) {
        shell::LogError(e, kPlace);
    }
}

bool WordTrainerWindow::handleCountKey(QComboBox* box, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (countBoxKeyAllowed(key->key(), key->modifiers()))
        return false;
    refuse(TrainerLabel::DigitsOnly);
    box->clearEditText();
    return true;
}

bool WordTrainerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == combo3_ && event->type() == QEvent::FocusIn)
        loading_ = false;
    if (event->type() == QEvent::KeyPress) {
        if (watched == combo1_->lineEdit())
            return handleCountKey(combo1_, event);
        if (watched == combo2_->lineEdit())
            return handleCountKey(combo2_, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == list3_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            command2_->setEnabled(true);
            next();
            return true;
        }
    }
    if (watched == ssCommand2_ && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        host_.showStatusHint(static_cast<std::int16_t>(30 + mouseButtonState(move->buttons())),
                             label(TrainerLabel::FilterHint));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lexo::trainer
