#pragma once

#include <QString>

namespace lexo::filter {

// What a key does in the page-size and start-record boxes.
enum class CountKeyVerdict {
    Pass,        // the box takes the key
    Swallow,     // Enter: accepted silently
    RefuseReset, // not a digit: message, then the box's reset text
    RefuseEmpty, // a digit beyond four: message, then an empty box
};

// The boxes take digits only, up to four of them. Tab and lone modifier keys pass so that the
// focus can leave the box.
CountKeyVerdict countKeyVerdict(int qtKey, const QString& currentText);

} // namespace lexo::filter
