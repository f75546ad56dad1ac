#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {
struct Shared;
}

namespace lexo::config {

// What the load puts into the dialog's controls.
struct LoadedSettings {
    bool rowCreated = false;
    // In the order of the settings table, so the last option of a group set True is chosen:
    // object name and value (a flag for check boxes and option buttons, else a text).
    std::vector<std::pair<QString, QVariant>> controls;
    QString sourceLanguage; // trimmed
    QString targetLanguage;
    std::optional<QString> phoneticCharacters; // nullopt: the box keeps its text
    QString reportDate;                        // eight digits ddmmyyyy, "" when none is stored
    QString sortOrderName;                     // trimmed
};

// Reads the settings row into the mirrors and the control values. The mirrors are reset first
// and a field without value takes its fallback, so no value of the collection opened before
// survives. The fallbacks of the paths, separators and day count are written into the row (in
// one transaction); a collection without a settings row gets one.
LoadedSettings loadSettings(jet::Database& db, shell::Shared& g);

// The stored date of the last report-table build as the dialog shows it: ddmmyyyy.
QString reportDateForBox(const QVariant& stored);

} // namespace lexo::config
