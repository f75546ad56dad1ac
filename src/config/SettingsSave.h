#pragma once

#include "ElementFonts.h"

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {
struct Shared;
}

namespace lexo::config {

// What the dialog holds when OK is pressed.
struct SettingsForm {
    // The value of a control of the settings table by its object name: a flag for check boxes
    // and option buttons, the text for text boxes.
    std::function<QVariant(const QString& objectName)> control;
    QString reportDate;                    // Text10 as typed
    std::optional<QString> sourceLanguage; // the picked row's name; nullopt when none is picked
    std::optional<QString> targetLanguage;
    QString sortOrderName;     // the selected sort order, "" when none is selected
    QString pronunciationFont; // Label7
    QString fontVon;           // the fonts picked in the three font lists, "" when none
    QString fontNach;
    QString fontBemerkung;
    QString phoneticCharacters; // TextBox3
    QString ignoreAtSort;       // TextBox1 as typed
    std::array<QString, 4> author;
    PrintFontSet printFonts;
};

enum class SaveOutcome { Saved, DateRefused };

// "dd.mm.yyyy 00:00:00" from eight digits ddmmyyyy; nullopt for a text that is not eight digits
// or no real date of the calendar.
std::optional<QString> reportDateToStore(const QString& eightDigits);

// OK of the dialog: checks the date (an empty box takes keptDate), then writes the settings
// row, the print fonts and the publisher row in one transaction and only then sets the mirrors,
// so a refused or failed save leaves the file and the shared state as they were. keptDate
// becomes the date saved. Throws what the database throws.
SaveOutcome saveSettings(jet::Database& db, shell::Shared& g, const SettingsForm& form, QString& keptDate);

} // namespace lexo::config
