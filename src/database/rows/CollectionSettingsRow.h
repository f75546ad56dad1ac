#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// What the user enters in the settings dialog of a new collection.
struct NewCollectionSettings {
    QString term;           // the first entry's term, as typed
    QString description;    // stored trimmed
    QString sourceLanguage; // "" when none was chosen
    QString targetLanguage;
    bool sourceRightToLeft = false;
    bool targetRightToLeft = false;
    QString fontVon;
    QString fontNach;
    QString fontBemerkung;
    QString fontLautschrift;
    QString publisherName;
    QString copyright;
    QString webAddress; // as typed; "http://" alone counts as empty
    QString email;
};

// What the new collection's settings row takes from the program.
struct NewCollectionEnvironment {
    std::int16_t kind = 1;
    bool blog = false;
    QString mediaFolder;   // companion folder followed by "/"
    QString appPath;       // program folder
    QString sortOrderName; // the first of the sort-order names (labelTxt 255)
    QDateTime now;
};

inline constexpr const char* kDefaultUnicodeFont = "Arial Unicode MS";
inline constexpr const char* kBlogDateFormat = "d. mmmm yyyy, hh:mm:ss (dddd)";

// The web address as stored: empty when it is "http://" (trimmed, in any letter case).
QString webAddressToStore(const QString& typed);
// An address box prefilled with "http://" (in any letter case): an address typed or pasted after
// it that brings its own scheme ("https://...", "mailto:...") replaces the prefill.
QString withoutPrefilledScheme(const QString& text);
// The characters ignored at sort in a new collection (35).
QString newCollectionIgnoreAtSort();

// OK of the settings dialog: the settings row (an existing one is overwritten, never doubled),
// the standard-report geometry and the phonetic characters from the resource database, the
// default print fonts and the publisher row, all in one transaction.
void writeNewCollectionSettings(jet::Database& db, jet::Database& resourceDb, const NewCollectionSettings& in,
                                const NewCollectionEnvironment& env);

} // namespace lexo::database
