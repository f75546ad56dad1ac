#include "HiddenButtonSignal.h"

#include <QPushButton>
#include <QWidget>

namespace lexo::shell::window {

namespace {

// The code travels with the button, read by its handler during click().
constexpr const char* kCodeProperty = "lexoSignalCode";

} // namespace

const char* hiddenButtonName(HiddenButton button) {
    switch (button) {
    case HiddenButton::EntryAction:
        return "Command2";
    case HiddenButton::WordList:
        return "Command3";
    case HiddenButton::JumpToEntry:
        return "Command6";
    case HiddenButton::ActionDispatch:
        return "Command8";
    case HiddenButton::FilterReset:
        return "SSCommand1";
    }
    return "";
}

QPushButton* addHiddenButton(QWidget* window, HiddenButton button) {
    auto* b = new QPushButton(window);
    b->setObjectName(QString::fromLatin1(hiddenButtonName(button)));
    b->setVisible(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

bool sendHiddenButtonSignal(QWidget* window, HiddenButton button, MouseCode code) {
    if (!window)
        return false;
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(hiddenButtonName(button)));
    if (!b)
        return false;
    b->setProperty(kCodeProperty, static_cast<std::int32_t>(code));
    // click() on a hidden button still emits clicked(), synchronously.
    b->click();
    return true;
}

std::int32_t signalCode(const QPushButton* button) {
    return button ? button->property(kCodeProperty).toInt() : 0;
}

} // namespace lexo::shell::window
