#pragma once

#include <QString>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::config {

struct LanguageRow {
    QString name;     // as stored
    QString flagPath; // the flag picture, "" when the language has none
};

// The collection's languages in name order. A flag is looked for under the program's flags
// folder by the file-name part of Flagge only, so the file cannot point elsewhere.
std::vector<LanguageRow> readLanguages(jet::Database& db, const QString& appPath);

// Adds a language by name as typed (not trimmed); JetError ValueTooLong beyond 255 characters.
void addLanguage(jet::Database& db, const QString& name);

// The row of a stored language name: both sides trimmed, letter case kept; -1 when none.
int languageRow(const std::vector<LanguageRow>& rows, const QString& storedName);

} // namespace lexo::config
