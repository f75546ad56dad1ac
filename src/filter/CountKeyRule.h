#pragma once

#include <QString>
#include <Qt>

namespace lexo::filter {

// What a key does in the number boxes (page size, start record, picture scale).
enum class CountKeyVerdict {
    Pass,        // the box takes the key
    Swallow,     // Enter: accepted silently
    RefuseReset, // not a digit: message, then the box's reset text
    RefuseEmpty, // a digit beyond four: message, then an empty box that takes the digit
    Paste,       // a paste shortcut: the pasted text decides (pasteVerdict)
};

// Whether keys that edit the text or choose a list item without typing a character (Backspace,
// Delete, the arrows, Home, End, Ctrl+A/C/X/Z/Y) are left to the box or refused like any other non-digit.
enum class EditingKeys { Refused, Allowed };

// The boxes take digits only, up to four of them. Tab and lone modifier keys pass so that the
// focus can leave the box and a shortcut can be pressed.
CountKeyVerdict countKeyVerdict(int qtKey, const QString& currentText,
                                EditingKeys editing = EditingKeys::Refused,
                                Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Text pasted over the selection: digits only, and no more than four in all.
CountKeyVerdict pasteVerdict(const QString& pasted, const QString& currentText, int selectedLength);

// The page size the word browser uses for the box's text: an empty box or zero means 50.
int pageSizeOf(const QString& text);

} // namespace lexo::filter
