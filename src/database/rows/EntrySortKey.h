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

// What a sub-entry's key starts with: its main entry's key (after the article rule) and its
// priority, none for a Null priority.
struct SubEntryKey {
    QString parentKey;
    std::optional<qint64> priority;
};

// The imports trim the blanks (character 32) off the key as they do off the term they store; the
// editors keep the term as typed.
enum class KeyBlanks { Kept, Trimmed };

struct SortKey {
    QString prefix; // PraefixBegriff
    QString key;    // SortBegriff, before the article rule of a main entry
};

// The one rule for an entry's prefix and sort key, for every writer of them. Main entry: the
// term without its prefix. Sub-entry: the parent's key, the priority in signed form, the term
// without its prefix. The prefix is always taken from the term as given.
SortKey entrySortKey(const QString& term, const QString& ignored, const std::optional<SubEntryKey>& sub = {},
                     KeyBlanks blanks = KeyBlanks::Kept);

} // namespace lexo::database
