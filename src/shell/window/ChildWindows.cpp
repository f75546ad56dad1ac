#include "ChildWindows.h"

#include "FrameState.h"
#include "ShellUi.h"
#include "StatusLine.h"

#include "shell/Shared.h"
#include "shell/TextPositions.h"

namespace lexo::shell::window {

bool ChildWindows::registerChildWindow() {
    if (g_.gChildWindows >= MaxChildWindows) {
        g_.gAntwort = ui_.message(g_.gDialogTxt.text(DialogTxt::ChildLimit), MsgButtons::Ok,
                                  MsgIcon::Exclamation, g_.gLabelTxt[LabelTxt::ProgramName]);
        ui_.setBusy(false);
        status_.setStatusText(QString());
        return false;
    }
    ++g_.gChildWindows;
    return true;
}

void ChildWindows::showDataMenus() {
    frame_.showDataMenus();
    ui_.frameChanged();
    ui_.arrangeChildren(arrangementFor(g_.gChildWindows));
}

void ChildWindows::childWindowClosed() {
    const int before = g_.gChildWindows;
    if (g_.gChildWindows > 0)
        --g_.gChildWindows;
    if (before == 1) {
        frame_.hideDataMenus();
        ui_.frameChanged();
    }
}

Arrangement ChildWindows::arrangementFor(int childWindows) {
    return childWindows > 1 ? Arrangement::Cascade : Arrangement::TileHorizontal;
}

} // namespace lexo::shell::window
