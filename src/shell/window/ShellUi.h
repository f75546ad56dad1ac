#pragma once

#include "jet/JetError.h"
#include "shell/Messages.h"

#include <QString>

#include <cstdint>

namespace lexo::shell::window {

// How the child windows of the frame are laid out.
enum class Arrangement { Cascade, TileHorizontal, TileVertical };

// What the frame's logic asks of the screen. The main window implements it; tests implement it
// without widgets, so that the rules can be checked without a window.
class ShellUi {
public:
    virtual ~ShellUi() = default;

    // A message box; the answer code (1 OK, 2 Cancel, 6 Yes, 7 No).
    virtual std::int32_t message(const QString& text, MsgButtons buttons, MsgIcon icon,
                                 const QString& title) = 0;
    // One error-log line and its message.
    virtual void logError(int number, const QString& text, const QString& source) = 0;
    // A database error: the log keeps the engine's text, the user reads the program's words.
    virtual void logError(const jet::JetError& error, const QString& source) {
        logError(error.number(), error.message(), source);
    }
    // The status label's caption, painted at once.
    virtual void showStatus(const QString& caption) = 0;
    virtual void setBusy(bool busy) = 0;
    // The menu, toolbar and header states of FrameState changed.
    virtual void frameChanged() = 0;
    virtual void arrangeChildren(Arrangement arrangement) = 0;
    // Closes every window but the main window, the last opened first.
    virtual void unloadChildWindows() = 0;
    // Empties the list of open collection paths.
    virtual void clearOpenPaths() = 0;
    virtual void setWindowCaption(const QString& caption) = 0;
    // Long work that cannot be cut into steps (a compaction): the modal progress window with the
    // moving bar from begin to end, above every window; tick lets it repaint meanwhile.
    virtual void beginLongWork(const QString& activity) = 0;
    virtual void longWorkTick() = 0;
    virtual void endLongWork() = 0;
};

} // namespace lexo::shell::window
