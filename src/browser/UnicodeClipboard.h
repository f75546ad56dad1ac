#pragma once

#include <QString>

#include <stdexcept>

namespace lexo::browser {

// There is no clipboard to write to: the program runs without a GUI application object.
class ClipboardUnavailable : public std::runtime_error {
public:
    ClipboardUnavailable() : std::runtime_error("The system clipboard is not available") {}
};

// Replaces the system clipboard's content with text as one Unicode text item and nothing else;
// the text goes unchanged, CR LF pairs and surrogate pairs included. Throws ClipboardUnavailable.
void PutUnicodeTextOnClipboard(const QString& text);

// Empties the system clipboard. Throws ClipboardUnavailable.
void ClearClipboard();

} // namespace lexo::browser
