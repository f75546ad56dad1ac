#include "filter/CountKeyRule.h"

#include <Qt>

namespace lexo::filter {

CountKeyVerdict countKeyVerdict(int qtKey, const QString& currentText) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return currentText.size() > 3 ? CountKeyVerdict::RefuseEmpty : CountKeyVerdict::Pass;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CountKeyVerdict::Swallow;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return CountKeyVerdict::Pass;
    default:
        return CountKeyVerdict::RefuseReset;
    }
}

} // namespace lexo::filter
