#pragma once

namespace lexo::shell {
struct Shared;
}

namespace lexo::shell::window {

class FrameState;
class ShellUi;
class StatusLine;
enum class Arrangement;

// The count of open word-list and data-view windows (five at most) and the data menus that
// appear with the first of them and go with the last.
class ChildWindows {
public:
    ChildWindows(Shared& shared, FrameState& frame, ShellUi& ui, StatusLine& status)
        : g_(shared), frame_(frame), ui_(ui), status_(status) {}

    // RegisterChildWindow: admits one more; refuses a sixth with its message.
    bool registerChildWindow();
    // ShowDataMenus: shows the data menus and arranges the windows.
    void showDataMenus();
    // ChildWindowClosed: counts one down; the last one hides the data menus and buttons.
    void childWindowClosed();

    // How the windows are arranged for a count: one fills the frame, more are cascaded.
    static Arrangement arrangementFor(int childWindows);

private:
    Shared& g_;
    FrameState& frame_;
    ShellUi& ui_;
    StatusLine& status_;
};

} // namespace lexo::shell::window
