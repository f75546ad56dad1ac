#pragma once

#include "filter/FilterState.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace lexo::browser {

// The main window's entry commands after a selection.
enum class EntryCommands { Off, MainEntry, SubEntry };

// What the word browser needs of the other windows. The program implements every member, so a
// command the browser offers can never be left without its window.
class WordBrowserHost {
public:
    virtual ~WordBrowserHost() = default;

    // The filter dialog: its criteria, whether they filter, its reset signal, the modal dialog
    // with the browser's frames, and the filter-state label of the active window.
    virtual filter::FilterState filterState() = 0;
    virtual bool isFilterActive() = 0;
    virtual void resetFilter() = 0;
    virtual void showFilterDialog() = 0;
    virtual void showFilterIndicator() = 0;

    // The entry editor, modal, from gEntryEditMode and gWortID.
    virtual void runEntryEditor() = 0;
    // The standard reports for gShownWortID (gEinzelBegriff is set), modeless.
    virtual void showSingleEntryReport() = 0;
    virtual void showQuickEntry() = 0;
    virtual void showRelink() = 0;
    virtual void showFullPicture() = 0;
    // A sound of the companion folder, checked and read: its bytes and its name.
    virtual void playSound(const QByteArray& clip, const QString& name) = 0;
    // The look-up window for gBegriff and gMarkText.
    virtual void showSelectedWordLookup() = 0;
    // The entry popup menu at a screen position.
    virtual void showEntryPopup(const QPoint& at) = 0;
    // Every window of the program but the main window, the entry editor and keep, before an
    // entry is deleted.
    virtual void closeOtherWindows(QWidget& keep) = 0;

    // The main window's entry menu and toolbar for the line selected.
    virtual void setEntryCommands(EntryCommands commands, bool hasPicture) = 0;
    // The main window's word-list toolbar and description (ShowWordListToolbar).
    virtual void showWordListToolbar() = 0;
    virtual void setStatusText(const QString& text) = 0;
};

} // namespace lexo::browser
