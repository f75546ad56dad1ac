#pragma once

#include <QString>

#include <cstdint>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

// The settings of an open collection that the header, the editor and the output read, as its
// settings row holds them (the configuration dialog edits the same row).
struct CollectionSettings {
    QString uebersetzungVon;
    QString uebersetzungNach;
    QString kurzbeschreibung;
    std::int16_t projektTyp = 0;
    bool anwendungsspracheDeutsch = true;
    QString sortierreihenfolge;
    QString fontLautschrift;
    QString fontVon;
    QString fontNach;
    QString fontBemerkung;
    bool verwendungAbkuerzungen = false;
    bool begriffPruefung = false;
    bool pictureAsUrl = false;
    bool objectAsAltText = false;
    bool useRelativPath = false;
    bool useWebsitePath = false;
    bool useAbsolutFilePath = false;
    bool showUrlSeparate = false;
    bool showNewIcon = false;
    bool showRating = false;
    QString newIconPath;
    QString styleSheetPath;
    QString xmlStyleSheetPath;
    QString steuerzeichenFeld;
    QString steuerzeichenSatz;
    std::int16_t newNumberOfDays = 0;
    bool enumMeaning = false;
    bool showMeaningsForEditing = false;
    bool stil1 = false;
    bool stil2 = false;
    bool blog = false;
    QString dateFormat;
    bool rightToLeftFrom = false;
    bool rightToLeftTo = false;
    QString ignoreAtSort;
};

// Reads the first settings row; throws jet::JetError (NoCurrentRecord) when there is none.
CollectionSettings readCollectionSettings(jet::Database& db);

// Mirrors the settings on the shared variables the other windows read (gFont*, gUse*, ...).
void applyCollectionSettings(const CollectionSettings& settings, shell::Shared& g);

} // namespace lexo::database
