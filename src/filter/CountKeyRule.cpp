#include "filter/CountKeyRule.h"

namespace lexo::filter {

namespace {

constexpr int kMaxDigits = 4;
constexpr int kDefaultPageSize = 50;

bool isEditingKey(int key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_X:
    case Qt::Key_Z:
    case Qt::Key_Y:
        return modifiers & Qt::ControlModifier;
    default:
        return false;
    }
}

bool isPasteKey(int key, Qt::KeyboardModifiers modifiers) {
    return (key == Qt::Key_V && (modifiers & Qt::ControlModifier)) ||
           (key == Qt::Key_Insert && (modifiers & Qt::ShiftModifier));
}

bool digitsOnly(const QString& text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

CountKeyVerdict countKeyVerdict(int qtKey, const QString& currentText, EditingKeys editing,
                                Qt::KeyboardModifiers modifiers) {
    if (isPasteKey(qtKey, modifiers))
        return CountKeyVerdict::Paste;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9 && !(modifiers & Qt::ControlModifier))
        return currentText.size() >= kMaxDigits ? CountKeyVerdict::RefuseEmpty : CountKeyVerdict::Pass;
    if (editing == EditingKeys::Allowed && isEditingKey(qtKey, modifiers))
        return CountKeyVerdict::Pass;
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

CountKeyVerdict pasteVerdict(const QString& pasted, const QString& currentText, int selectedLength) {
    if (!digitsOnly(pasted))
        return CountKeyVerdict::RefuseReset;
    if (currentText.size() - selectedLength + pasted.size() > kMaxDigits)
        return CountKeyVerdict::RefuseEmpty;
    return CountKeyVerdict::Pass;
}

int pageSizeOf(const QString& text) {
    int digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    const int n = text.left(digits).toInt();
    return n > 0 ? n : kDefaultPageSize;
}

} // namespace lexo::filter
