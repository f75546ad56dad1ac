#include "RunGuardedDialog.h"

#include <QCloseEvent>

namespace lexo::exchange {

void RunGuardedDialog::closeEvent(QCloseEvent* event) {
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void RunGuardedDialog::reject() {
    if (!running_)
        QDialog::reject();
}

} // namespace lexo::exchange
