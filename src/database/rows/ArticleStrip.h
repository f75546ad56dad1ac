#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// The sort key of a term under a list of articles, in the list's order: each article that the
// term starts with, followed by a blank (case distinguished), gives the rest of the term,
// trimmed; the last match wins. nullopt when none matches.
std::optional<QString> strippedSortKey(const QString& term, const QStringList& articles);

// The distinct articles of WArtikel in the collation's order, as the old engine returned a
// distinct query: with "the" and "the old" listed, "the old" comes later and so wins.
QStringList readArticles(jet::Database& db);

// UpdateSortBegriff: writes that key into the SortBegriff of a main entry whose saved term
// starts with an article of WArtikel. A sub-entry, an unknown id or no match keep their key.
// Throws jet::JetError; the caller logs it.
void UpdateSortBegriff(jet::Database& db, std::int32_t wortId);

} // namespace lexo::database
