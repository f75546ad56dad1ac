#pragma once

#include "EntryDialog.h"

class QWidget;

namespace lexo::editor {

// Opens the entry editor modally for what the shared state hands over (gEntryEditMode,
// gWortID, gBegriff, gEbene, gShownWortID, gShownWortID1, gNewDBDescription, gRefreshWordList)
// and returns when it closes. The answer is in the shared state: after a save gBegriff holds
// the saved term with its quotes doubled, gWortID and gSavedWortID its id, gSavedParentID its
// parent and gEbene 2 after a save on the next level; after a cancel or a close without saving
// gBegriff is empty and gCancelled is set. Returns QDialog::Accepted after a closing save.
int runEntryEditor(QWidget* parent, StatusSink status = {}, ListFilter filter = {});

} // namespace lexo::editor
