#pragma once

#include "ImportRun.h"

#include "database/flat/FlatProgressWindow.h"
#include "shell/window/ProgressWindow.h"

class QWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::exchange {

// The wizard's side of the run: the row prompts, the progress window and the flat refresh.
class WizardRunHost final : public ImportRunHost {
public:
    WizardRunHost(shell::Shared& g, QWidget* owner);
    ~WizardRunHost() override;
    WizardRunHost(const WizardRunHost&) = delete;
    WizardRunHost& operator=(const WizardRunHost&) = delete;

    RowDecision refused(const RowRefusal& r) override;
    // The bar moves by whole steps; between them the event loop still runs a few times a
    // second, so the windows repaint and stay usable without costing every row a repaint.
    void progress(qint64 row, qint64 total) override;
    database::FlatProgressSink& flatProgress() override { return flat_; }
    void flatRowFailed(const jet::JetError& e) override;

private:
    shell::Shared& g_;
    QWidget* owner_;
    database::FlatProgressWindow flat_;
    shell::window::ProgressWindow* progress_;
    shell::window::ProgressPace pace_;
};

} // namespace lexo::exchange
