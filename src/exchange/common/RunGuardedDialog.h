#pragma once

#include <QDialog>

#include <exception>

class QCloseEvent;

namespace lexo::shell::window {
class StatusLine;
}

namespace lexo::exchange {

// A window whose run yields to the event loop once per step: while it runs, Close, Escape and
// the title-bar button leave it open, so the run never loses the window it reports to, and the
// rest of the program waits, so nothing closes the collection under it. A run
// shows its note in the main window's status line, when the window was given one.
class RunGuardedDialog : public QDialog {
    Q_OBJECT
public:
    explicit RunGuardedDialog(shell::window::StatusLine* status, QWidget* parent = nullptr);

    bool running() const { return running_; }

protected:
    shell::window::StatusLine* statusLine() const { return status_; }

    void beginRun(const QString& note = {});
    // Ends the run and clears its note.
    void endRun();
    // Ends a run that failed and logs the error under the window's name.
    void endFailedRun(const std::exception& e);

    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    shell::window::StatusLine* status_;
    bool running_ = false;
    Qt::WindowModality modalityBeforeRun_ = Qt::NonModal;
};

} // namespace lexo::exchange
