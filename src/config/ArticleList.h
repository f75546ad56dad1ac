#pragma once

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::config {

inline constexpr int kMaxArticleLength = 20;

// Adds an article as typed, blanks kept and duplicates allowed; the text goes in as a bound
// value. False when the trimmed text is empty (nothing is added); JetError ValueTooLong for a
// text longer than the field.
bool addArticle(jet::Database& db, const QString& typed);

} // namespace lexo::config
