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

namespace Texts {
constexpr int ProgramQuestion = 393;    // DialogTxt
constexpr int ProgramQuestionEnd = 394; // DialogTxt
constexpr int OpenQuestion = 395;       // DialogTxt
} // namespace Texts

} // namespace

QString oneLine(const QString& text) {
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Line breaks, tabs and direction marks would hide a part of the command.
        if (u < 0x20 || u == 0x7F || (u >= 0x200E && u <= 0x200F) || (u >= 0x2028 && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069))
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString commandLine(const LaunchPlan& plan) {
    QStringList parts;
    for (const QString& part : QStringList{plan.program} + plan.arguments) {
        const bool quote =
            part.isEmpty() || part.contains(QLatin1Char(' ')) || part.contains(QLatin1Char('"'));
        parts << (quote ? QLatin1Char('"') + QString(part).replace(QLatin1Char('"'), QStringLiteral("\\\"")) +
                              QLatin1Char('"')
                        : part);
    }
    return oneLine(parts.join(QLatin1Char(' ')));
}

QString confirmProgramQuestion(const LaunchPlan& plan) {
    const Shared& g = shared();
    return g.gDialogTxt[Texts::ProgramQuestion] + QStringLiteral("\n\n") + commandLine(plan) +
           QStringLiteral("\n\n") + g.gDialogTxt[Texts::ProgramQuestionEnd];
}

QString confirmOpenQuestion(const LaunchPlan& plan) {
    return shared().gDialogTxt[Texts::OpenQuestion] + QStringLiteral("\n\n") + oneLine(plan.location);
}

bool executeLaunchPlan(const LaunchPlan& plan, QWidget* parent, const ConfirmProgram& confirm) {
    switch (plan.action) {
    case LaunchAction::Nothing:
        return false;
    case LaunchAction::OpenUrl:
        if (plan.needsConfirmation &&
            !(confirm ? confirm(plan)
                      : showMessage(confirmOpenQuestion(plan), MsgButtons::YesNo, MsgIcon::Question,
                                    shared().gLabelTxt[LabelTxt::ProgramName], parent) == MsgAnswer::Yes))
            return false;
        if (!QDesktopServices::openUrl(plan.url)) {
            LogError(CannotStart,
                     shared().gDialogTxt.text(DialogTxt::CannotOpenAddress) + QLatin1Char(' ') +
                         plan.url.toString(),
                     kSource);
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
        LogError(CannotStart,
                 shared().gDialogTxt.text(DialogTxt::CannotStartProgram) + QLatin1Char(' ') + plan.program,
                 kSource);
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
