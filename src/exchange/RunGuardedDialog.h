#pragma once

#include <QDialog>

class QCloseEvent;

namespace lexo::exchange {

// A window whose run yields to the event loop once per step: while it runs, Close, Escape and
// the title-bar button leave it open, so the run never loses the window it reports to.
class RunGuardedDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    bool running() const { return running_; }

protected:
    void beginRun() { running_ = true; }
    void endRun() { running_ = false; }

    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool running_ = false;
};

} // namespace lexo::exchange
