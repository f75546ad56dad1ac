#pragma once

#include <QString>
#include <QStringList>

namespace lexo::editor {

// A number as the program writes it into keys: its digits after one blank, or after the minus
// sign when negative (" 2", " 12", "-1").
QString signedNumber(qint64 value);

// The run of leading characters of term found in ignored (case-sensitive), at most three.
QString termPrefix(const QString& term, const QString& ignored);
// The term without its prefix.
QString withoutPrefix(const QString& term, const QString& prefix);

// The key of a main entry before the article rule: the term without its prefix.
QString mainSortKey(const QString& term, const QString& ignored);
// The key of a sub-entry: the parent's key, the priority in signed form, the term without its prefix.
QString subSortKey(const QString& parentKey, qint64 priority, const QString& term, const QString& ignored);

// The article rule of a main entry: for each article in order, a term beginning with the article
// and one blank (case-sensitive) gets the rest, trimmed, as its key; a later match wins.
// Returns the key unchanged when no article matches.
QString articleStrippedKey(const QString& term, const QString& key, const QStringList& articles);

} // namespace lexo::editor
