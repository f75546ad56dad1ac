#pragma once

#include <QString>

#include <optional>

namespace lexo::database {

// The derived key parts of an entry, shared by every place that writes `SortBegriff` and
// `PraefixBegriff`; the article rule is UpdateSortBegriff's.

// A number as the program writes it into keys: its digits after one blank, or after the minus
// sign when negative (" 2", " 12", "-1").
QString signedNumber(qint64 value);

// The run of leading characters of term found in ignored (case-sensitive), at most three.
QString termPrefix(const QString& term, const QString& ignored);
// The term without its prefix.
QString withoutPrefix(const QString& term, const QString& prefix);

// The key of a main entry before the article rule: the term without its prefix.
QString mainSortKey(const QString& term, const QString& ignored);
// The key of a sub-entry: the parent's key, the priority in signed form (none for a Null
// priority), the term without its prefix.
QString subSortKey(const QString& parentKey, std::optional<qint64> priority, const QString& term,
                   const QString& ignored);

} // namespace lexo::database
