#pragma once

#include "ProgressWindow.h"

#include <QPointer>
#include <QString>

namespace lexo::shell::window {

// The driven progress window of a maintenance run, gone with the scope on every path. While the
// run yields, no other window takes input, so the collection cannot be closed under it; the
// run's own questions come up above it.
class ModalRunProgress {
public:
    ModalRunProgress(QWidget* parent, const QString& activity, ProgressKind kind = ProgressKind::DrivenBar);
    ~ModalRunProgress();
    ModalRunProgress(const ModalRunProgress&) = delete;
    ModalRunProgress& operator=(const ModalRunProgress&) = delete;

    // Shows done of total (nothing when total is 0) and lets the event loop run.
    void step(qint64 done, qint64 total);
    // For work whose share done is not known: lets the event loop run, so the moving bar moves
    // and the windows repaint, at most every few tens of milliseconds however often it is called.
    void tick();
    // Label2 under the activity, e.g. the rows written so far.
    void setNote(const QString& text);

private:
    QPointer<ProgressWindow> window_;
    ProgressPace pace_;
};

} // namespace lexo::shell::window
