#pragma once

#include <QDialog>

class QCloseEvent;

namespace lexo::services {

// A maintenance window whose run yields to the event loop: while it runs, the window is
// disabled and Close, Escape and the title-bar button leave it open.
class RunGuardedWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    bool running() const { return running_; }

protected:
    // Marks a run for its scope and ends it on every path.
    class RunScope {
    public:
        explicit RunScope(RunGuardedWindow& window);
        ~RunScope();
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        RunGuardedWindow& window_;
    };

    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool running_ = false;
};

} // namespace lexo::services
