#include "ProdReportsWindow.h"

#include "ReportWindowSupport.h"

#include "report/ReportDocument.h"
#include "report/ReportPreview.h"
#include "shell/CenterForm.h"
#include "shell/LogError.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lexo::reports {

using shell::shared;

namespace {

constexpr const char* kWindowName = "frmProdReports";
constexpr std::array<int, 5> kPeriodTexts{764, 768, 765, 766, 767};

void logFailure(const std::exception& e) {
    shell::LogError(e, QString::fromLatin1(kWindowName));
}

} // namespace

ProdReportsWindow::ProdReportsWindow(ReportHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), hooks_(std::move(hooks)) {
    setObjectName(QString::fromLatin1(kWindowName));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    auto* choices = new QWidget;
    frame1_ = new QGroupBox(choices);
    auto* periods = new QVBoxLayout(frame1_);
    for (int i = 0; i < 5; ++i) {
        option1_[i] = new QRadioButton(frame1_);
        periods->addWidget(option1_[i]);
    }
    frame2_ = new QGroupBox(choices);
    auto* stamps = new QVBoxLayout(frame2_);
    for (int i = 0; i < 2; ++i) {
        option2_[i] = new QRadioButton(frame2_);
        stamps->addWidget(option2_[i]);
    }
    auto* choiceLayout = new QVBoxLayout(choices);
    choiceLayout->addWidget(frame1_);
    choiceLayout->addWidget(frame2_);
    choiceLayout->addStretch();
    tabs_ = new QTabWidget(this);
    tabs_->addTab(choices, QString());
    preview_ = new report::ReportPreview(this);
    tabs_->addTab(preview_, QString());

    command1_ = new QPushButton(this);
    command3_ = new QPushButton(this);
    command2_ = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addWidget(command3_);
    buttons->addWidget(command2_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    resize(760, 600);

    connect(command1_, &QPushButton::clicked, this, &ProdReportsWindow::runReport);
    connect(command2_, &QPushButton::clicked, this, &QWidget::close);
    connect(command3_, &QPushButton::clicked, this, [] {
        showHelpTopicOrLog(QStringLiteral("html\\html\\produktivitat.html"),
                           QString::fromLatin1(kWindowName));
    });
    load();
}

void ProdReportsWindow::load() {
    try {
        const shell::TextList& t = shared().gLabelTxt;
        shell::CenterForm(*this);
        setWindowTitle(t.at(1) + QStringLiteral(": ") + t.at(762));
        frame1_->setTitle(t.at(763));
        frame2_->setTitle(t.at(769));
        tabs_->setTabText(0, t.at(762));
        tabs_->setTabText(1, t.at(635));
        command2_->setText(t.at(54));
        command3_->setText(t.at(273));
        command1_->setText(t.at(449));
        tabs_->setCurrentIndex(0);
        for (int i = 0; i < 5; ++i)
            option1_[i]->setText(t.at(kPeriodTexts[i]));
        option1_[2]->setChecked(true);
        option2_[0]->setText(t.at(728));
        option2_[1]->setText(t.at(729));
        option2_[0]->setChecked(true);
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

Period ProdReportsWindow::period() const {
    constexpr std::array<Period, 5> kPeriods{Period::Day, Period::Week, Period::Month, Period::Quarter,
                                             Period::Year};
    for (int i = 0; i < 5; ++i)
        if (option1_[i]->isChecked())
            return kPeriods[i];
    return Period::Month;
}

TimeStamp ProdReportsWindow::timeStamp() const {
    return option2_[1]->isChecked() ? TimeStamp::LastChanged : TimeStamp::Created;
}

void ProdReportsWindow::runReport() {
    shell::Shared& g = shared();
    if (!g.gDB)
        return;
    shell::BusyCursor busy;
    try {
        const QString last = hooks_.lastOpenPath ? hooks_.lastOpenPath() : QString();
        if (!last.isEmpty())
            g.gDBPath = last;
        const report::ReportDocument doc =
            productivityReport(*g.gDB, g.gAppPath, period(), timeStamp(), g.gLabelTxt);
        showInPreview(*preview_, doc);
        tabs_->setCurrentIndex(1);
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

void ProdReportsWindow::mouseMoveEvent(QMouseEvent* event) {
    if (hooks_.resetHint)
        hooks_.resetHint();
    QWidget::mouseMoveEvent(event);
}

void ProdReportsWindow::closeEvent(QCloseEvent* event) {
    shared().gEinzelBegriff = false;
    QWidget::closeEvent(event);
}

} // namespace lexo::reports
