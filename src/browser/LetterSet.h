#pragma once

#include <QString>

#include <array>

namespace lexo::browser {

// The chosen letter and its five equivalent initials; an empty letter admits every entry.
struct LetterSet {
    QString letter;
    std::array<QString, 5> equivalents;

    // The page build's own test: the upper-cased first character of the sort key equals one of
    // the six letters, without regard to case.
    bool admits(const QString& sortKey) const;
};

} // namespace lexo::browser
