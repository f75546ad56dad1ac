#include "CountBoxKeys.h"

namespace lexo::trainer {

bool countBoxKeyAllowed(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab)
        return true;
    if (modifiers.testFlag(Qt::KeypadModifier))
        return false;
    return qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
}

} // namespace lexo::trainer
