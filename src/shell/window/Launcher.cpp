#include "Launcher.h"

#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/TextPositions.h"

#include <QDesktopServices>
#include <QProcess>

namespace lexo::shell::window {

namespace {

const QString kSource = QStringLiteral("StartBrowser");
constexpr int CannotStart = 5;

} // namespace

QString confirmProgramQuestion(const LaunchPlan& plan) {
    const QString command =
        QStringList(plan.program + QLatin1Char(' ') + plan.arguments.join(QLatin1Char(' '))).join(QString());
    if (shared().gUILanguage == UILanguage::English)
        return QStringLiteral("This collection asks to open the file with:\n\n%1\n\nStart this program?")
            .arg(command);
    return QStringLiteral("Diese Datenbank möchte die Datei öffnen mit:\n\n%1\n\nDieses Programm starten?")
        .arg(command);
}

bool executeLaunchPlan(const LaunchPlan& plan, QWidget* parent, const ConfirmProgram& confirm) {
    switch (plan.action) {
    case LaunchAction::Nothing:
        return false;
    case LaunchAction::OpenUrl:
        if (!QDesktopServices::openUrl(plan.url)) {
            LogError(CannotStart, QStringLiteral("Cannot open %1").arg(plan.url.toString()), kSource);
            return false;
        }
        return true;
    case LaunchAction::StartProgram:
        break;
    }
    if (plan.needsConfirmation) {
        const bool yes =
            confirm ? confirm(plan)
                    : showMessage(confirmProgramQuestion(plan), MsgButtons::YesNo, MsgIcon::Question,
                                  shared().gLabelTxt[LabelTxt::ProgramName], parent) == MsgAnswer::Yes;
        if (!yes)
            return false;
    }
    if (!QProcess::startDetached(plan.program, plan.arguments)) {
        LogError(CannotStart, QStringLiteral("Cannot start %1").arg(plan.program), kSource);
        return false;
    }
    return true;
}

void StartBrowser(LaunchSource source, const QString& cellText, QWidget* parent) {
    const Shared& g = shared();
    LaunchRequest request{source, cellText, g.gDBPath, {}};
    try {
        if (source == LaunchSource::Attachment && g.gDB)
            request.viewerProgram = viewerProgramFor(*g.gDB, attachmentFileType(cellText));
    } catch (const std::exception& e) {
        LogError(e, kSource);
        return;
    }
    executeLaunchPlan(planLaunch(request), parent);
}

} // namespace lexo::shell::window
