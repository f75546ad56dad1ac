#include "RebuildCommands.h"

#include "RebuildProgressWindow.h"
#include "SearchTextRebuild.h"
#include "ServicesHubSession.h"
#include "ServicesHubTexts.h"
#include "SortKeyRebuild.h"

#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"

#include "jet/JetError.h"

#include <QApplication>

namespace lexo::services {

namespace {

using shell::MsgAnswer::Yes;

bool ask(const shell::Shared& g, int dialogText, QWidget* parent) {
    return shell::showMessage(g.gDialogTxt[dialogText], shell::MsgButtons::YesNo, shell::MsgIcon::Question,
                              g.gLabelTxt[HubLabel::Title], parent) == Yes;
}

void tell(const shell::Shared& g, const QString& text, QWidget* parent) {
    shell::showMessage(text, shell::MsgButtons::Ok, shell::MsgIcon::Information, g.gLabelTxt[HubLabel::Title],
                       parent);
}

void tell(const shell::Shared& g, int dialogText, QWidget* parent) {
    tell(g, g.gDialogTxt[dialogText], parent);
}

// The rebuild deletes sub-entries whose main entry is gone; each is logged by its term.
void logOrphans(const SortKeyRebuildResult& result, const QString& windowName) {
    for (const SortKeyRebuildResult::Orphan& orphan : result.orphans)
        shell::writeErrorLogLine(static_cast<int>(jet::ErrorCode::NoCurrentRecord),
                                 QStringLiteral("Sub-entry '%1' deleted: its main entry %2 does not exist")
                                     .arg(orphan.term)
                                     .arg(orphan.parentId),
                                 windowName);
}

// The questions and the guard every rebuild starts with; false when it is not to run.
bool mayStart(ServicesHubSession& session, int question, QWidget* parent) {
    shell::Shared& g = session.shared();
    if (!g.gDB || session.busy()) {
        QApplication::beep();
        return false;
    }
    return ask(g, question, parent) && ask(g, HubDialog::TakesTime, parent);
}

QString activity(const shell::Shared& g, int labelText) {
    return g.gLabelTxt[labelText] + QStringLiteral("...");
}

} // namespace

void GenerateMetaSearchIndex(ServicesHubSession& session, const QString& windowName, QWidget* parent) {
    if (!mayStart(session, HubDialog::SearchTextQuestion, parent))
        return;
    ServiceRun run(session);
    shell::Shared& g = session.shared();
    try {
        RebuildProgressWindow progress(activity(g, HubLabel::SearchTextActivity), session.frame());
        rebuildSearchText(*g.gDB, g.gProjektTyp, progress);
    } catch (const std::exception& e) {
        shell::LogError(e, windowName);
        return;
    }
    tell(g, HubDialog::SearchTextDone, parent);
}

void GenerateSortBegriff(ServicesHubSession& session, const QString& windowName, QWidget* parent) {
    if (!mayStart(session, HubDialog::SortKeyQuestion, parent))
        return;
    ServiceRun run(session);
    shell::Shared& g = session.shared();
    SortKeyRebuildResult result;
    try {
        RebuildProgressWindow progress(activity(g, HubLabel::SortKeyActivity), session.frame());
        result = rebuildSortKeys(*g.gDB, g.gIgnoreAtSort, progress,
                                 [&g](const QString& term) { g.gBegriff = term; });
        g.gBegriff.clear();
        if (result.shortened > 0)
            shell::writeErrorLogLine(static_cast<int>(jet::ErrorCode::ValueTooLong),
                                     QStringLiteral("%1 sort keys were cut to %2 characters")
                                         .arg(result.shortened)
                                         .arg(kSortKeyWidth),
                                     windowName);
        logOrphans(result, windowName);
    } catch (const std::exception& e) {
        g.gBegriff.clear();
        shell::LogError(e, windowName);
        return;
    }
    QString done = g.gDialogTxt[HubDialog::SortKeyDone];
    if (result.deletedOrphans > 0)
        done += QStringLiteral("\r\n\r\n") + g.gDialogTxt[HubDialog::OrphansDeleted] + QLatin1Char(' ') +
                QString::number(result.deletedOrphans);
    tell(g, done, parent);
}

} // namespace lexo::services
