#pragma once

#include "HistoryWindow.h"
#include "Relink.h"
#include "SoundDevice.h"

#include <memory>

class QWidget;

namespace lexo::editor {

// The editing windows around the entry editor, as the word browser's and the main window's
// hooks open them. Each works on the shared state's open collection.

// frmFastEntry, modal.
void runQuickEntry(QWidget* parent);
// frmRelink for gShownWortID, modal, its list under the filter; true when the entry was moved
// (the word list is then stale).
bool runRelink(QWidget* parent, RelinkFilter filter = {});
// frmVollBild over gWordRS, positioned by the caller on the shown entry; modal.
void runFullPicture(QWidget* parent);
// frmSoundInfo, modal.
void runSoundInfo(QWidget* parent);
// frmHistory, modeless and one at a time: a second call brings the open window forward; it
// follows a changed gHistoryMode at its next period change.
HistoryWindow* showHistory(QWidget* parent, HistoryHooks hooks);
// The platform's sound output and input, for the word browser's play command.
std::unique_ptr<SoundDevice> makeSoundDevice();

} // namespace lexo::editor
