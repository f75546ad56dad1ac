#pragma once

#include <QString>

#include <array>

namespace lexo::browser {

// The chosen letter and its five equivalent initials; an empty letter admits every entry.
struct LetterSet {
    QString letter;
    std::array<QString, 5> equivalents;

    // Whether the sort key's first character is one of the six letters, ignoring case.
    bool admits(const QString& sortKey) const;
};

} // namespace lexo::browser
