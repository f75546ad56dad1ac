#include "StandardReportsWindow.h"

#include "LetterAssignment.h"
#include "ReportWindowSupport.h"

#include "filter/CallerWindow.h"
#include "filter/CountBoxGuard.h"
#include "filter/FilterDialog.h"
#include "filter/FilterIndicator.h"
#include "filter/QueryRewriter.h"
#include "filter/ShellFilterContext.h"
#include "report/ReportDocument.h"
#include "report/ReportPreview.h"
#include "shell/CenterForm.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lexo::reports {

using shell::shared;

namespace {

constexpr const char* kWindowName = "frmStandardReports";
constexpr std::array<int, 12> kPartTexts{139, 165, 168, 169, 21, 384, 20, 170, 171, 167, 455, 352};
// Screen order of the content check boxes: entry, URLs and picture, meaning.
constexpr std::array<int, 12> kPartOrder{0, 1, 2, 3, 4, 5, 10, 11, 6, 7, 8, 9};
constexpr std::array<int, 4> kKindTexts{452, 448, 453, 454};
constexpr std::array<int, 3> kLayoutTexts{644, 645, 646};
constexpr std::array<const char*, 11> kScales{"10",  "20",  "30",  "40",  "50",  "100",
                                              "200", "300", "400", "500", "1000"};

void logFailure(const std::exception& e) {
    shell::LogError(e, QString::fromLatin1(kWindowName));
}

} // namespace

StandardReportsWindow::StandardReportsWindow(ReportHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), hooks_(std::move(hooks)) {
    setObjectName(QString::fromLatin1(kWindowName));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    tabs_ = new QTabWidget(this);
    tabs_->addTab(buildOptionsTab(), QString());
    preview_ = new report::ReportPreview(this);
    preview_->setFailureHandler([](const std::exception& e) { logFailure(e); });
    tabs_->addTab(preview_, QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(buildButtonRow());
    resize(820, 640);

    connect(command1_, &QPushButton::clicked, this, &StandardReportsWindow::runReport);
    connect(command2_, &QPushButton::clicked, this, &QWidget::close);
    connect(command3_, &QPushButton::clicked, this, [] {
        showHelpTopicOrLog(QStringLiteral("html\\lexo9f8x.htm"), QString::fromLatin1(kWindowName));
    });
    connect(command4_, &QPushButton::clicked, this, &StandardReportsWindow::openConfiguration);
    connect(ssCommand1_, &QToolButton::clicked, this, &StandardReportsWindow::openFilter);
    // Every key and paste that reaches the scale box, on the box or its line edit, meets the rule.
    new filter::CountBoxGuard(combo1_, QStringLiteral("10"), filter::EditingKeys::Refused,
                              [this] { warn(32); });
    ssCommand1_->installEventFilter(this);
}

StandardReportsWindow::~StandardReportsWindow() = default;

QWidget* StandardReportsWindow::buildOptionsTab() {
    auto* page = new QWidget;
    frame1_ = new QGroupBox(page);
    auto* grid = new QGridLayout(frame1_);
    auto* parts = new QVBoxLayout;
    for (int i : kPartOrder) {
        check1_[i] = new QCheckBox(frame1_);
        check1_[i]->setChecked(true);
        parts->addWidget(check1_[i]);
    }
    // The term and the meanings are always part of the report.
    check1_[0]->setEnabled(false);
    check1_[6]->setEnabled(false);
    grid->addLayout(parts, 0, 0, 3, 1);
    auto* kinds = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        option1_[i] = new QRadioButton(frame1_);
        kinds->addWidget(option1_[i]);
    }
    option1_[0]->setChecked(true);
    grid->addLayout(kinds, 0, 1);
    frame3_ = new QGroupBox(frame1_);
    auto* layouts = new QVBoxLayout(frame3_);
    for (int i = 0; i < 3; ++i) {
        option2_[i] = new QRadioButton(frame3_);
        layouts->addWidget(option2_[i]);
    }
    option2_[0]->setChecked(true);
    option2_[2]->setVisible(false); // the third layout has no report file
    grid->addWidget(frame3_, 1, 1);
    label1_ = new QLabel(frame1_);
    combo1_ = new QComboBox(frame1_);
    combo1_->setEditable(true);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    auto* scale = new QHBoxLayout;
    scale->addWidget(label1_);
    scale->addWidget(combo1_);
    scale->addStretch();
    grid->addLayout(scale, 2, 1);

    frame2_ = new QGroupBox(page);
    auto* options = new QGridLayout(frame2_);
    check2_ = new QCheckBox(frame2_);
    check3_ = new QCheckBox(frame2_);
    check3_->setChecked(true);
    check5_ = new QCheckBox(frame2_);
    options->addWidget(check2_, 0, 0, 1, 2);
    options->addWidget(check3_, 1, 0);
    options->addWidget(check5_, 1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame1_, 1);
    layout->addWidget(frame2_);
    return page;
}

QWidget* StandardReportsWindow::buildButtonRow() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    command4_ = new QPushButton(row);
    ssCommand1_ = new QToolButton(row);
    ssCommand1_->setMouseTracking(true); // the hint shows without a button held
    ssCommand1_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    label2_ = new QLabel(row);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setStyleSheet(QStringLiteral("color: red"));
    command1_ = new QPushButton(row);
    command3_ = new QPushButton(row);
    command2_ = new QPushButton(row);
    h->addWidget(command4_);
    h->addWidget(ssCommand1_);
    h->addWidget(label2_, 1);
    h->addWidget(command1_);
    h->addWidget(command3_);
    h->addWidget(command2_);
    return row;
}

QString StandardReportsWindow::label(int index) const {
    return shared().gLabelTxt.at(index);
}

void StandardReportsWindow::warn(int dialogText) {
    shell::showMessage(shared().gDialogTxt.text(dialogText), shell::MsgButtons::Ok,
                       shell::MsgIcon::Exclamation, label(1), this);
}

void StandardReportsWindow::setCaptions() {
    setWindowTitle(label(1) + QStringLiteral(": ") + label(446));
    frame1_->setTitle(label(447));
    frame2_->setTitle(label(637));
    frame3_->setTitle(label(643));
    for (int i = 0; i < 3; ++i)
        option2_[i]->setText(label(kLayoutTexts[i]));
    check2_->setText(label(638));
    check3_->setText(label(648));
    check5_->setText(label(649));
    tabs_->setTabText(0, label(446));
    tabs_->setTabText(1, label(635));
    command2_->setText(label(54));
    command3_->setText(label(273));
    command1_->setText(label(449));
    command4_->setText(label(451));
    label1_->setText(label(404) + QStringLiteral(":"));
    for (int i = 0; i < 12; ++i)
        check1_[i]->setText(label(kPartTexts[i]));
    for (int i = 0; i < 4; ++i)
        option1_[i]->setText(label(kKindTexts[i]));
}

void StandardReportsWindow::load() {
    shell::Shared& g = shared();
    try {
        shell::CenterForm(*this);
        setCaptions();
        combo1_->clear();
        for (const char* s : kScales)
            combo1_->addItem(QString::fromLatin1(s));
        combo1_->setCurrentIndex(2);
        tabs_->setCurrentIndex(0);
        if (g.gEinzelBegriff)
            for (QRadioButton* o : option1_)
                o->setVisible(false);
        auto hide = [this](std::initializer_list<int> parts) {
            for (int i : parts) {
                check1_[i]->setVisible(false);
                check1_[i]->setChecked(false);
            }
        };
        if (g.gProjektTyp == 1)
            hide({10});
        else if (g.gProjektTyp == 2)
            hide({1, 6, 7, 8, 9});
        if (!g.gDB)
            return;
        loadFonts();
        session_.connectToSubReports(*g.gDB, g.gProjektTyp, check5_->isChecked(),
                                     filter::furtherCollectionPaths(g));
        loadGeometry();
        assignLetter();
    } catch (const std::exception& e) {
        logFailure(e);
        return;
    }
    if (g.gEinzelBegriff)
        runReport();
}

void StandardReportsWindow::loadFonts() {
    try {
        LoadDruckSchriften(*shared().gDB, session_.fonts);
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

void StandardReportsWindow::loadGeometry() {
    session_.geometry = LoadReportAttributes(*shared().gDB);
}

void StandardReportsWindow::assignLetter() {
    try {
        BuchstabenZuweisung(*shared().gDB, filterStateOf(hooks_).reportLetter, shared(), SetLetter::Yes);
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

void StandardReportsWindow::showIndicator() {
    try {
        filter::ShowFilterIndicator(this, filter::CallerWindow::StandardReports, filterStateOf(hooks_),
                                    [](int i) { return shared().gLabelTxt.at(i); });
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

StandardReportOptions StandardReportsWindow::options() const {
    StandardReportOptions o;
    o.reportKind = kNoReportKind;
    for (int i = 0; i < 4; ++i)
        if (option1_[i]->isChecked()) {
            o.reportKind = i;
            break;
        }
    o.layout = option2_[0]->isChecked()   ? ReportLayoutVariant::N
               : option2_[1]->isChecked() ? ReportLayoutVariant::B
                                          : ReportLayoutVariant::Third;
    for (int i = 0; i < 12; ++i)
        o.parts[i] = check1_[i]->isChecked();
    o.newPageAfterGroup = check2_->isChecked();
    o.pageHeader = check3_->isChecked();
    o.subreports = check5_->isChecked();
    o.pictureScale = combo1_->currentText();
    return o;
}

void StandardReportsWindow::runReport() {
    shell::Shared& g = shared();
    if (!g.gDB)
        return;
    shell::BusyCursor busy;
    try {
        // One connection per open collection: the run reads the one that is open and names
        // the last listed path as the current one.
        const QString last = hooks_.lastOpenPath ? hooks_.lastOpenPath() : QString();
        if (!last.isEmpty())
            g.gDBPath = last;
        const StandardReportState state{
            g.gProjektTyp,  g.gEinzelBegriff, g.gShownWortID, g.gUseAbbrev,
            g.gEnumMeaning, g.gAppPath,       g.gMediaFolder, filter::furtherCollectionPaths(g)};
        const filter::FilterState filterState = filterStateOf(hooks_);
        const QueryRewrite rewrite = [&g, filterState](const QString& sql) {
            return filter::ApplyFilterToSQL(
                sql, filter::filterContextFrom(g, filter::CallerWindow::StandardReports, filterState),
                [](const QString& source, const QString& message) { shell::LogError(0, message, source); });
        };
        const report::ReportDocument doc = session_.run(*g.gDB, options(), state, rewrite);
        showInPreview(*preview_, doc);
        tabs_->setCurrentIndex(1);
    } catch (const SilentRunEnd&) {
        // Reported already.
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

void StandardReportsWindow::openFilter() {
    shell::Shared& g = shared();
    if (g.gOpenDBCount > 1) {
        warn(150);
        return;
    }
    if (g.gEinzelBegriff) {
        warn(154);
        return;
    }
    filter::FilterDialog* dialog = filterDialogOf(hooks_);
    if (!dialog || !g.gDB)
        return;
    if (!showCollectionFilter(*dialog, g, filter::FilterOpener::StandardReports,
                              QString::fromLatin1(kWindowName)))
        return;
    assignLetter();
    showIndicator();
}

void StandardReportsWindow::openConfiguration() {
    if (hooks_.showConfig)
        hooks_.showConfig();
    if (!shared().gDB)
        return;
    loadFonts();
    try {
        loadGeometry();
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

bool StandardReportsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ssCommand1_ && event->type() == QEvent::MouseMove && hooks_.showStatusHint) {
        const auto* move = static_cast<QMouseEvent*>(event);
        hooks_.showStatusHint(std::int16_t(30 + int(move->buttons())), label(44));
    }
    return QWidget::eventFilter(watched, event);
}

void StandardReportsWindow::mouseMoveEvent(QMouseEvent* event) {
    if (hooks_.resetHint)
        hooks_.resetHint();
    QWidget::mouseMoveEvent(event);
}

bool StandardReportsWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        showIndicator();
    return QWidget::event(event);
}

void StandardReportsWindow::closeEvent(QCloseEvent* event) {
    if (filter::FilterDialog* dialog = filterDialogOf(hooks_))
        dialog->setFrames(filter::framesFor(filter::FilterOpener::WordBrowser));
    shared().gEinzelBegriff = false;
    QWidget::closeEvent(event);
}

} // namespace lexo::reports
