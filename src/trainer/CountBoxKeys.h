#pragma once

#include <Qt>

namespace lexo::trainer {

// The count boxes take the digit keys of the main keyboard only: any other key, the keypad's
// digits, Backspace, Delete, the arrows and Shift among them, is refused (a message, then the
// box is emptied). Tab passes so that the focus can leave the box.
bool countBoxKeyAllowed(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace lexo::trainer
