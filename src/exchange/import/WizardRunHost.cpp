#include "WizardRunHost.h"
#include "exchange/common/ImportTexts.h"

#include "ProgressStep.h"

#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/ProgressWindow.h"

namespace lexo::exchange {

WizardRunHost::WizardRunHost(shell::Shared& g, QWidget* owner)
    : g_(g), owner_(owner), flat_(g, owner),
      progress_(new shell::window::ProgressWindow(shell::window::ProgressKind::DrivenBar, owner)) {
    progress_->setActivity(g.gLabelTxt[LabelTxt::ImportingRows]);
    // While the rows go in, no other window reads or writes the collection.
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->show();
    shell::window::ProgressWindow::yield();
}

WizardRunHost::~WizardRunHost() {
    delete progress_;
}

RowDecision WizardRunHost::refused(const RowRefusal& r) {
    const int answer = shell::showMessage(
        g_.gDialogTxt[DialogTxt::Record] + r.value + g_.gDialogTxt[r.textNumber], shell::MsgButtons::YesNo,
        shell::MsgIcon::Information, QStringLiteral("Lexomant"), owner_);
    return answer == 7 ? RowDecision::Stop : RowDecision::Skip;
}

void WizardRunHost::progress(qint64 row, qint64 total) {
    if (pace_.due(total > 0 ? static_cast<double>(row) * 100 / static_cast<double>(total) : 0))
        stepProgress(*progress_, row, total);
}

void WizardRunHost::flatRowFailed(const jet::JetError& e) {
    shell::LogError(e, QString::fromLatin1(shell::SharedModuleSource));
}

} // namespace lexo::exchange
