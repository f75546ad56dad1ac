#pragma once

#include <QString>

#include <array>

namespace lexo::jet {
class Database;
}

namespace lexo::browser {

// The five equivalent initials of a letter-bar caption from table Buchstaben: the last row
// carrying the caption (without regard to case) decides; an empty or Null field gives one
// blank, never an empty text. Without such a row the current values stay.
std::array<QString, 5> letterEquivalents(jet::Database& db, const QString& caption,
                                         const std::array<QString, 5>& current);

// The captions of the letter bar, in table order.
std::array<QString, 26> letterCaptions(jet::Database& db);

} // namespace lexo::browser
