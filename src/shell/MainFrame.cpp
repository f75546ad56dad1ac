#include "MainFrame.h"

#include "LogError.h"
#include "Messages.h"
#include "Shared.h"
#include "StartupSequence.h"
#include "TextPositions.h"

#include <QEvent>
#include <QMdiArea>

namespace lexo::shell {

namespace {

constexpr int DefaultWidth = 1024;
constexpr int DefaultHeight = 720;

} // namespace

MainFrame::MainFrame(StartupSequence& startup, QWidget* parent) : QMainWindow(parent), startup_(startup) {
    setObjectName(QStringLiteral("frmMDI"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea_);
    resize(DefaultWidth, DefaultHeight);
}

void MainFrame::showAndStart() {
    startup_.mainWindowInitialize();
    const std::vector<StartupProblem> problems = startup_.mainWindowLoad();
    const QString title = shared().gLabelTxt.at(LabelTxt::ProgramName);
    setWindowTitle(title.isEmpty() ? QStringLiteral("Lexomant") : title);
    show();
    for (const StartupProblem& p : problems)
        showMessage(errorMessageText(p.number, p.text), MsgButtons::Ok, MsgIcon::Exclamation, {}, this);
}

bool MainFrame::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !activatedOnce_) {
        activatedOnce_ = true;
        const QString last = startup_.mainWindowActivate();
        if (!last.isEmpty())
            emit reopenLastCollection(last);
    }
    return QMainWindow::event(e);
}

} // namespace lexo::shell
