#pragma once

#include <QString>
#include <QVariant>

namespace lexo::views {

// The sort-key parts of an entry as the entry editor forms them: the prefix of ignored
// characters, the key of a main entry, the key of a sub-entry from its parent's key.
// Kept here until the entry editor's save takes them over.
namespace EntryKeys {

// A number as it enters a key or an SQL text: a leading blank for 0 and more, a minus sign
// otherwise; Null gives an empty text.
QString numberText(const QVariant& number);
// The run of leading characters found in ignoreAtSort, at most three (case-sensitive).
QString prefixOf(const QString& term, const QString& ignoreAtSort);
// The term from the character after its prefix on.
QString withoutPrefix(const QString& term, const QString& ignoreAtSort);
// A sub-entry's key: the parent's key, its priority's number text, its term without prefix.
// Null parts count as empty.
QString subEntryKey(const QVariant& parentKey, const QVariant& priority, const QString& term,
                    const QString& ignoreAtSort);

} // namespace EntryKeys
} // namespace lexo::views
