#include "AppController.h"

#include "browser/EntryCopyCommands.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/StartupSequence.h"
#include "shell/TextPositions.h"
#include "shell/window/MainWindow.h"
#include "views/OpenDataView.h"

#include <QEvent>

namespace lexo::app {

using shell::window::MainWindow;

AppController::AppController(shell::StartupSequence& startup)
    : startup_(startup), window_(std::make_unique<MainWindow>()) {
    window_->installEventFilter(this);
    registerHandlers();
}

AppController::~AppController() = default;

void AppController::registerHandlers() {
    auto& registry = window_->registry();
    registry.add(QStringLiteral("CopyEntryToClipboard"), [] { browser::CopyEntryToClipboard(); });
    registry.add(QStringLiteral("CopyEntryAsRSS"), [] { browser::CopyEntryAsRSS(); });
    views::registerDataViews(*window_);
    window_->refreshFrame();
}

void AppController::showMainWindow() {
    startup_.mainWindowInitialize();
    const std::vector<shell::StartupProblem> problems = startup_.mainWindowLoad();
    const QString title = shell::shared().gLabelTxt.at(shell::LabelTxt::ProgramName);
    window_->setWindowTitle(title.isEmpty() ? QStringLiteral("Lexomant") : title);
    window_->setIniFilePath(startup_.iniPath());
    window_->setRecentFiles(startup_.recentFiles());
    window_->refreshFrame();
    window_->show();
    for (const shell::StartupProblem& p : problems)
        shell::showMessage(shell::errorMessageText(p.number, p.text), shell::MsgButtons::Ok,
                           shell::MsgIcon::Exclamation, {}, window_.get());
}

bool AppController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::WindowActivate && !activatedOnce_) {
        activatedOnce_ = true;
        reopenLastCollection();
    }
    return QObject::eventFilter(watched, event);
}

// On the first activation the collection used last is opened again, through the same
// command as a recent-file item.
void AppController::reopenLastCollection() {
    const QString last = startup_.mainWindowActivate();
    if (last.isEmpty())
        return;
    if (openCollection_)
        openCollection_(last);
}

} // namespace lexo::app
