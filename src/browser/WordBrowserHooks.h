#pragma once

#include "filter/FilterState.h"

#include <QPoint>
#include <QString>

#include <functional>

namespace lexo::browser {

// The main window's entry commands after a selection.
enum class EntryCommands { Off, MainEntry, SubEntry };

// What the word browser needs of other windows, set by whoever creates it. Each may be left
// empty; the browser then does without.
struct WordBrowserHooks {
    std::function<filter::FilterState()> filterState; // the filter dialog's criteria
    std::function<bool()> isFilterActive;
    std::function<void()> resetFilter;      // the filter-reset signal
    std::function<void()> showFilterDialog; // modal, with the word browser's frames
    std::function<void()> showFilterIndicator;
    std::function<void()> runEditor;        // modal, from gEntryEditMode and gWortID
    std::function<void()> showSingleReport; // standard reports for gShownWortID
    std::function<void()> showQuickEntry;
    std::function<void()> showRelink;
    std::function<void()> showFullPicture;
    std::function<void(const QString& file)> playSound; // a wave file inside the companion folder
    std::function<void()> lookUpWord;                   // the look-up window for gBegriff and gMarkText
    std::function<void(const QPoint&)> showPopup;       // the entry popup menu at a screen position
    std::function<void()> closeOtherWindows;            // every window but this one and the editor
    std::function<void(EntryCommands, bool hasPicture)> setEntryCommands;
    std::function<void(const QString&)> setStatusText;
};

} // namespace lexo::browser
