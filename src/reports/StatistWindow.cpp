#include "StatistWindow.h"

#include "LetterAssignment.h"
#include "ReportWindowSupport.h"

#include "filter/FilterDialog.h"
#include "filter/FilterIndicator.h"
#include "filter/QueryRewriter.h"
#include "filter/ShellFilterContext.h"
#include "jet/Database.h"
#include "jet/JetError.h"
#include "report/ReportPainter.h"
#include "shell/CenterForm.h"
#include "shell/LogError.h"
#include "shell/PrinterInstalled.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"

#include <QDate>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace lexo::reports {

using shell::shared;

namespace {

constexpr const char* kWindowName = "frmStatist";

QString source() {
    return QString::fromLatin1(kWindowName);
}

void logFailure(const std::exception& e) {
    shell::LogError(e, source());
}

// An empty text gives the status line back its default text.
void showStatus(const ReportHooks& hooks, const QString& text) {
    if (hooks.setStatusText)
        hooks.setStatusText(text);
}

} // namespace

StatistWindow::StatistWindow(ReportHooks hooks, QWidget* parent) : QDialog(parent), hooks_(std::move(hooks)) {
    setObjectName(QString::fromLatin1(kWindowName));
    picture1_ = new QWidget(this);
    picture1_->setMouseTracking(true);
    picture1_->installEventFilter(this);
    auto* strip = new QGridLayout(picture1_);
    for (int i = 0; i < kLetterButtons; ++i) {
        command1_[i] = new QPushButton(picture1_);
        command1_[i]->setFixedWidth(28);
        command1_[i]->installEventFilter(this);
        command1_[i]->setMouseTracking(true);
        strip->addWidget(command1_[i], i / 13, i % 13);
        connect(command1_[i], &QPushButton::clicked, this, [this, i] { letter(i + 1); });
    }
    command2_ = new QPushButton(picture1_);
    command2_->installEventFilter(this);
    command2_->setMouseTracking(true);
    command6_ = new QPushButton(picture1_);
    ssCommand1_ = new QToolButton(picture1_);
    ssCommand1_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ssCommand1_->installEventFilter(this);
    ssCommand1_->setMouseTracking(true);
    label1_ = new QLabel(picture1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setStyleSheet(QStringLiteral("color: red"));
    strip->addWidget(command2_, 0, 13);
    strip->addWidget(command6_, 1, 13);
    strip->addWidget(ssCommand1_, 0, 14);
    strip->addWidget(label1_, 1, 14);

    picture2_ = new QLabel(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture2_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    picture2_->setAutoFillBackground(true);
    picture2_->setBackgroundRole(QPalette::Base);
    picture2_->setMinimumSize(640, 420);
    picture2_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // long text is cut off

    command5_ = new QPushButton(this);
    command7_ = new QPushButton(this);
    command3_ = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command5_);
    buttons->addStretch();
    buttons->addWidget(command7_);
    buttons->addWidget(command3_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture1_);
    layout->addWidget(picture2_, 1);
    layout->addLayout(buttons);

    connect(command2_, &QPushButton::clicked, this, &StatistWindow::allLetters);
    connect(command5_, &QPushButton::clicked, this, &StatistWindow::printStatistic);
    connect(command6_, &QPushButton::clicked, this, &StatistWindow::unsetFilter);
    connect(ssCommand1_, &QToolButton::clicked, this, &StatistWindow::openFilter);
    connect(command3_, &QPushButton::clicked, this, &QDialog::accept);
    connect(command7_, &QPushButton::clicked, this,
            [] { showHelpTopicOrLog(QStringLiteral("html\\lexo9f77.htm"), source()); });
    load();
}

QString StatistWindow::label(int index) const {
    return shared().gLabelTxt.at(index);
}

void StatistWindow::load() {
    shell::Shared& g = shared();
    try {
        shell::CenterForm(*this);
        captionLetters();
        g.gAllLetters = false;
        if (g.gFilterKategorie.isEmpty())
            g.gFilterKategorie = label(34);
        if (g.gFilterSachgebiet.isEmpty())
            g.gFilterSachgebiet = label(35);
        // The dialog is not the active window yet: the rewriting follows the word browser's rules.
        counts_.atLoad = count(QStringLiteral("AllWords"), filter::CallerWindow::Woerter);
        setWindowTitle(label(1) + label(213));
        command2_->setText(label(25));
        command6_->setText(label(16));
        command5_->setText(label(265));
        command7_->setText(label(273));
        command3_->setText(label(54));
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

void StatistWindow::captionLetters() {
    shell::Shared& g = shared();
    if (!g.gDB)
        return;
    try {
        jet::Recordset rs = g.gDB->openRecordset(
            QStringLiteral("SELECT Filterbuchstabe1 FROM Buchstaben ORDER BY ID_Buchstabe"),
            jet::RecordsetType::Snapshot);
        for (int k = 0; !rs.eof(); rs.moveNext(), ++k) {
            const QVariant letter = rs.value(0);
            if (k >= kLetterButtons)
                throw jet::JetError(jet::ErrorCode::Generic,
                                    QStringLiteral("Control array element does not exist"));
            if (letter.isNull())
                throw jet::JetError(jet::ErrorCode::TypeMismatch, QStringLiteral("Invalid use of Null"));
            command1_[k]->setText(letter.toString());
        }
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

std::int32_t StatistWindow::count(const QString& query, filter::CallerWindow caller) {
    shell::Shared& g = shared();
    if (!g.gDB)
        return 0;
    const filter::FilterState state = filterStateOf(hooks_);
    const QString statement = filter::ApplyFilterToSQL(
        g.gDB->queryDefText(query), filter::filterContextFrom(g, caller, state),
        [](const QString& source, const QString& message) { shell::LogError(0, message, source); });
    if (statement.isEmpty())
        return 0;
    return countRows(*g.gDB, statement);
}

void StatistWindow::selectByLetter() {
    shell::Shared& g = shared();
    if (g.gFilterKategorie.isEmpty())
        g.gFilterKategorie = label(34);
    if (g.gFilterSachgebiet.isEmpty())
        g.gFilterSachgebiet = label(35);
    counts_.firstLevel = count(QStringLiteral("AllWordsErsteEbene"), filter::CallerWindow::Statist);
    counts_.all = count(QStringLiteral("AllWordsOrderByBegriff"), filter::CallerWindow::Statist);
}

StatisticFilter StatistWindow::currentFilter() const {
    const shell::Shared& g = shared();
    return {filterStateOf(hooks_), g.gFilterKategorie, g.gFilterSachgebiet, g.gAllLetters,
            g.gFilterBuchstabe1};
}

void StatistWindow::showStatistic() {
    lines_ = statisticLines([this](int i) { return label(i); }, counts_, currentFilter());
    picture2_->setText(lines_.join(u'\n'));
}

void StatistWindow::allLetters() {
    shell::Shared& g = shared();
    shell::BusyCursor busy;
    showStatus(hooks_, label(14));
    try {
        g.gAllLetters = true;
        const QString current = hooks_.currentOpenPath ? hooks_.currentOpenPath() : QString();
        if (!current.isEmpty())
            g.gDBPath = current;
        selectByLetter();
        showStatistic();
    } catch (const std::exception& e) {
        logFailure(e);
    }
    showStatus(hooks_, QString());
}

void StatistWindow::letter(int index) {
    shell::Shared& g = shared();
    try {
        g.gFilterBuchstabe1 = command1_[index - 1]->text();
        if (g.gDB)
            BuchstabenZuweisung(*g.gDB, g.gFilterBuchstabe1, g, SetLetter::No);
        g.gAllLetters = false;
        shell::BusyCursor busy;
        showStatus(hooks_, label(14));
        selectByLetter();
        showStatistic();
    } catch (const std::exception& e) {
        logFailure(e);
    }
    showStatus(hooks_, QString());
}

void StatistWindow::printStatistic() {
    if (!shell::PrinterInstalled().contains(u','))
        return;
    shell::BusyCursor busy;
    showStatus(hooks_, label(175));
    try {
        // The print-out repeats the last count.
        const QStringList lines =
            statisticLines([this](int i) { return label(i); }, counts_, currentFilter());
        QPrinter printer(QPrinter::HighResolution);
        report::printPages({statisticPage(label(1) + QStringLiteral(" - ") + label(211), lines,
                                          QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                                          report::pageSetupFor(printer))},
                           printer);
    } catch (const std::exception& e) {
        logFailure(e);
    }
    showStatus(hooks_, QString());
}

void StatistWindow::showIndicator() {
    try {
        filter::ShowFilterIndicator(this, filter::CallerWindow::Statist, filterStateOf(hooks_),
                                    [](int i) { return shared().gLabelTxt.at(i); });
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

void StatistWindow::openFilter() {
    shell::Shared& g = shared();
    filter::FilterDialog* dialog = filterDialogOf(hooks_);
    if (!dialog || !g.gDB)
        return;
    if (!showCollectionFilter(*dialog, g, filter::FilterOpener::Statistics, source()))
        return;
    update();
    showIndicator();
    allLetters();
}

void StatistWindow::unsetFilter() {
    shell::Shared& g = shared();
    filter::FilterDialog* dialog = filterDialogOf(hooks_);
    if (dialog && g.gDB) {
        const auto reset = [dialog] {
            dialog->fillCategoryList();
            dialog->fillSubjectList();
            dialog->fillCountLists();
            dialog->resetCriteria();
        };
        if (!withCollectionFilterStore(*dialog, g, reset, source()))
            return;
    }
    showIndicator();
    allLetters();
}

bool StatistWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        showIndicator();
        allLetters();
    }
    return QDialog::event(event);
}

bool StatistWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (watched == picture1_ && hooks_.resetHint) {
            hooks_.resetHint();
        } else if (hooks_.showStatusHint) {
            for (int i = 0; i < kLetterButtons; ++i)
                if (watched == command1_[i])
                    hooks_.showStatusHint(std::int16_t(i + 1), label(221) + command1_[i]->text() + label(27));
            if (watched == command2_)
                hooks_.showStatusHint(std::int16_t(move->buttons()), label(222));
            if (watched == ssCommand1_)
                hooks_.showStatusHint(std::int16_t(int(move->buttons()) + 30), label(44));
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lexo::reports
