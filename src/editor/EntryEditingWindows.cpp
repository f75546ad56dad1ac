#include "EntryEditingWindows.h"

#include "DerivedData.h"
#include "FullPictureWindow.h"
#include "QtSoundDevice.h"
#include "QuickEntryDialog.h"
#include "RelinkDialog.h"
#include "SoundInfoDialog.h"

#include "shell/Shared.h"

#include <QPointer>

namespace lexo::editor {

void runQuickEntry(QWidget* parent) {
    const auto derived = makeDerivedData();
    QuickEntryDialog dialog(shell::shared(), *derived, parent);
    dialog.exec();
}

bool runRelink(QWidget* parent, RelinkFilter filter) {
    RelinkDialog dialog(shell::shared(), std::move(filter), parent);
    return dialog.exec() == QDialog::Accepted;
}

void runFullPicture(QWidget* parent) {
    FullPictureWindow window(shell::shared(), parent);
    window.exec();
}

void runSoundInfo(QWidget* parent) {
    SoundInfoDialog dialog(shell::shared(), parent);
    dialog.exec();
}

HistoryWindow* showHistory(QWidget* parent, HistoryHooks hooks) {
    static QPointer<HistoryWindow> open; // the one instance the menu commands bring forward
    if (!open) {
        open = new HistoryWindow(shell::shared(), std::move(hooks), parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

std::unique_ptr<SoundDevice> makeSoundDevice() {
    return std::make_unique<QtSoundDevice>();
}

} // namespace lexo::editor
