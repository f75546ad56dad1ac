#pragma once

#include <cstdint>

class QPushButton;
class QWidget;

namespace lexo::shell::window {

// The hidden buttons through which one window drives another.
enum class HiddenButton {
    EntryAction,    // Command2 of a word browser
    WordList,       // Command3 of a word browser
    JumpToEntry,    // Command6 of a word browser
    ActionDispatch, // Command8 of a word browser
    FilterReset,    // SSCommand1 of the filter dialog
};

// The mouse-button codes a signal carries.
enum class MouseCode : std::int32_t { LeftDown = 513, LeftUp = 514, RightDown = 516, RightUp = 517 };

// The object name of the receiving button.
const char* hiddenButtonName(HiddenButton button);

// Puts the hidden receiving button on a window; its clicked() runs the window's handler, which
// reads the code with signalCode(button).
QPushButton* addHiddenButton(QWidget* window, HiddenButton button);

// Delivers a code to the hidden button of a window: the code is stored, then click() runs the
// handler before this returns. False (and nothing run) when the window has no such button.
bool sendHiddenButtonSignal(QWidget* window, HiddenButton button, MouseCode code);

// The code of the signal last delivered to a button (0 before the first).
std::int32_t signalCode(const QPushButton* button);

} // namespace lexo::shell::window
