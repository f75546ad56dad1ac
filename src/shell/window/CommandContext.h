#pragma once

#include "HiddenButtonSignal.h"

#include <QString>

namespace lexo::shell::window {

// What a main-window command may do besides setting shared mode variables. The main window
// implements it; tests record the calls.
class CommandContext {
public:
    virtual ~CommandContext() = default;

    // Runs the handler registered for a window or procedure; false when none is registered.
    virtual bool invoke(const QString& target) = 0;
    // Runs another item's command exactly as a click on it.
    virtual void runItem(const QString& item) = 0;
    // Goes to the active word browser; FilterReset goes to the filter dialog instead.
    virtual void signal(HiddenButton button, MouseCode code) = 0;
    // The filter question: false when the user answered No.
    virtual bool filterQuestion() = 0;
    virtual void resetHint() = 0;
    virtual void repaintActiveChild() = 0;
    // RegisterChildWindow and ShowDataMenus.
    virtual bool registerChildWindow() = 0;
    virtual void showDataMenus() = 0;
    // ShowWordInstance: one more word browser.
    virtual void showWordInstance() = 0;
};

} // namespace lexo::shell::window
