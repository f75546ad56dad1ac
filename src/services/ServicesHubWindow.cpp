#include "ServicesHubWindow.h"

#include "RebuildCommands.h"
#include "ServicesHubSession.h"
#include "ServicesHubTexts.h"
#include "ServicesWindowSupport.h"

#include "database/flat/FlatProgressWindow.h"
#include "database/flat/FlatTableBuild.h"
#include "shell/window/ProgressWindow.h"

#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexo::services {

namespace {

const QString kWindowName = QStringLiteral("frmServices");

struct ServiceCaption {
    bool menu; // menu text, else label text
    int position;
};

constexpr ServiceCaption kCaptions[kHubServiceCount] = {
    {true, HubMenu::CrossReferences},     {true, HubMenu::Doubles},
    {true, HubMenu::SearchText},          {true, HubMenu::ReportTablesFull},
    {true, HubMenu::ReportTablesChanges}, {true, HubMenu::SortKeys},
    {true, HubMenu::RemoveAttributes},    {true, HubMenu::RemoveSubjects},
    {false, HubLabel::DeleteByAttribute}, {false, HubLabel::DeleteBySubject},
    {false, HubLabel::DeleteByDate},      {false, HubLabel::SearchReplace},
};

// Menu texts carry an accelerator and sometimes "..."; a choice shows the plain words.
QString choiceText(QString text) {
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text;
}

} // namespace

ServicesHubWindow::ServicesHubWindow(ServicesHubSession& session, WindowOpener openWindow, QWidget* parent)
    : QDialog(parent), session_(session), openWindow_(std::move(openWindow)), group_(new QButtonGroup(this)),
      start_(new QPushButton(this)), close_(new QPushButton(this)), help_(new QPushButton(this)) {
    const shell::Shared& g = session_.shared();
    hubSetUpWindow(*this, kWindowName);
    setWindowTitle(g.gLabelTxt[HubLabel::HubCaption]);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < kHubServiceCount; ++i) {
        const ServiceCaption& c = kCaptions[i];
        auto* option =
            new QRadioButton(choiceText(c.menu ? g.gMenuTxt[c.position] : g.gLabelTxt[c.position]), this);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group_->addButton(option, i);
        layout->addWidget(option);
        options_.push_back(option);
    }
    start_->setObjectName(QStringLiteral("Command1"));
    close_->setObjectName(QStringLiteral("Command2"));
    help_->setObjectName(QStringLiteral("Command3"));
    start_->setText(g.gLabelTxt[HubLabel::Start]);
    close_->setText(g.gLabelTxt[HubLabel::Close]);
    help_->setText(g.gLabelTxt[HubLabel::Help]);
    start_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(close_);
    buttons->addWidget(help_);
    layout->addLayout(buttons);

    connect(group_, &QButtonGroup::idClicked, this, [this] { start_->setEnabled(true); });
    connect(start_, &QPushButton::clicked, this, &ServicesHubWindow::start);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(help_, &QPushButton::clicked, this, &ServicesHubWindow::help);
}

void ServicesHubWindow::start() {
    session_.resetStatus();
    if (group_->checkedId() >= 0)
        run(static_cast<HubService>(group_->checkedId()));
    session_.resetStatus();
}

void ServicesHubWindow::run(HubService service) {
    shell::Shared& g = session_.shared();
    switch (service) {
    case HubService::CrossReferences:
        return openWindow_(QStringLiteral("frmQuerverweise"));
    case HubService::Doubles:
        return openWindow_(QStringLiteral("frmDoubles"));
    case HubService::SearchText:
        return GenerateMetaSearchIndex(session_, kWindowName, this);
    case HubService::ReportTablesFull:
    case HubService::ReportTablesChanges:
        return buildReportTables(service);
    case HubService::SortKeys:
        return GenerateSortBegriff(session_, kWindowName, this);
    case HubService::RemoveAttributes:
    case HubService::RemoveSubjects:
        g.gDeleteEigenschaftMode = service == HubService::RemoveAttributes;
        return openWindow_(QStringLiteral("frmDeleteEigenschaftSach"));
    case HubService::DeleteByAttribute:
    case HubService::DeleteBySubject:
        g.gDeleteEigenschaftMode = service == HubService::DeleteByAttribute;
        return openWindow_(QStringLiteral("frmDeleteEintragEigenschaftSach"));
    case HubService::DeleteByDate:
        return openWindow_(QStringLiteral("frmDeleteEntries"));
    case HubService::SearchReplace:
        return openWindow_(QStringLiteral("frmReplace"));
    }
}

// Both report tables in one call, so that the meaning table compares against the same time of
// the last build as the entry table. A failure is shown instead of the completion message.
void ServicesHubWindow::buildReportTables(HubService service) {
    shell::Shared& g = session_.shared();
    if (!g.gDB || session_.busy()) {
        QApplication::beep();
        return;
    }
    if (shell::showMessage(g.gDialogTxt[HubDialog::TakesTime], shell::MsgButtons::YesNo,
                           shell::MsgIcon::Question, g.gLabelTxt[HubLabel::Title],
                           this) != shell::MsgAnswer::Yes)
        return;
    ServiceRun run(session_);
    const auto mode = service == HubService::ReportTablesFull ? database::FlatBuildMode::Full
                                                              : database::FlatBuildMode::Delta;
    int rowErrors = 0;
    try {
        database::FlatProgressWindow progress(g, session_.frame());
        database::BuildFlatTables(*g.gDB, mode, progress, [&](const jet::JetError& e) {
            ++rowErrors;
            shell::writeErrorLogLine(e.number(), e.message(), kWindowName);
        });
    } catch (const std::exception& e) {
        shell::LogError(e, kWindowName);
        return;
    }
    // What was built, as the import's summary says it; rows that failed are counted there too
    // and are named one by one in the error log.
    QString done = g.gDialogTxt[HubDialog::ReportTablesDone];
    try {
        const database::FlatRowCounts rows = database::flatRowCounts(*g.gDB);
        done += QChar(13) + g.gDialogTxt[HubDialog::EntryFlatRows] + QLatin1Char(' ') +
                QString::number(rows.entries) + QChar(13) + g.gDialogTxt[HubDialog::MeaningFlatRows] +
                QLatin1Char(' ') + QString::number(rows.meanings);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindowName);
    }
    if (rowErrors > 0)
        done += QChar(13) + g.gDialogTxt[HubDialog::FlatRowsFailed] + QLatin1Char(' ') +
                QString::number(rowErrors);
    shell::showMessage(done, shell::MsgButtons::Ok,
                       rowErrors > 0 ? shell::MsgIcon::Exclamation : shell::MsgIcon::Information,
                       g.gLabelTxt[HubLabel::Title], this);
}

void ServicesHubWindow::help() {
    hubShowHelp(QStringLiteral("html\\html\\dienstprogramme.html"), kWindowName);
}

} // namespace lexo::services
