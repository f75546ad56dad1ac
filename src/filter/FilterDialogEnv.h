#pragma once

#include "filter/FilterTexts.h"
#include "filter/QueryRewriter.h"

#include <QString>

#include <functional>

class QWidget;

namespace lexo::filter {

// What the filter dialog takes from the shell: the interface texts, the message box, the help
// file, the error log, and the facts of the open collection and the computer it shows.
struct FilterDialogEnv {
    TextLookup labelText;
    TextLookup dialogText;
    // An exclamation message with a title; a plain QMessageBox when not set.
    std::function<void(QWidget* parent, const QString& text, const QString& title)> warn;
    std::function<void(const QString& topic)> showHelp;
    ErrorLogger logError;
    bool linkCollection = false; // the open collection is a link collection
    bool soundDevice = true;     // the computer has a sound output device
};

} // namespace lexo::filter
