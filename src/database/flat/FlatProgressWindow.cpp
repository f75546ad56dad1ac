#include "FlatProgressWindow.h"

#include "shell/Shared.h"
#include "shell/window/ProgressWindow.h"

namespace lexo::database {

namespace {
constexpr int EntryBuildText = 445;   // labelTxt
constexpr int MeaningBuildText = 469; // labelTxt
} // namespace

QString flatBuildActivity(const shell::Shared& g, FlatTable table) {
    return g.gLabelTxt[table == FlatTable::Entries ? EntryBuildText : MeaningBuildText] +
           QStringLiteral(" ...");
}

FlatProgressWindow::~FlatProgressWindow() {
    end();
}

void FlatProgressWindow::begin(FlatTable table, qint64) {
    end();
    window_ = new shell::window::ProgressWindow(shell::window::ProgressKind::DrivenBar, parent_);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    // While the build yields, no other window may change the rows it reads.
    window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    window_->setActivity(flatBuildActivity(g_, table));
    shell::window::ProgressWindow::yield();
}

void FlatProgressWindow::step(qint64 done, qint64 total) {
    const float percent = flatProgressPercent(done, total);
    if (!window_ || !pace_.due(percent))
        return;
    window_->setPercent(percent);
    shell::window::ProgressWindow::yield();
}

void FlatProgressWindow::end() {
    if (window_)
        window_->close();
    window_ = nullptr;
}

} // namespace lexo::database
