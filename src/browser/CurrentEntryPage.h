#pragma once

#include "CurrentEntry.h"
#include "ShownText.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::browser {

// One row of the entry's meanings with their examples (Null example columns for a meaning
// without examples).
struct PageMeaningRow {
    std::int32_t meaningId = 0;
    QString meaning;
    std::optional<QString> example;
    std::optional<QString> translation;
};

// One row of the flat meaning columns of the entry.
struct PageMeaningSections {
    std::int32_t meaningId = 0;
    std::optional<QString> attributes;
    std::optional<QString> subjects;
    std::optional<QString> attributesAbbrev;
    std::optional<QString> subjectsAbbrev;
};

// The collection's options and texts the page uses.
struct PageSettings {
    int projektTyp = 1; // 1 dictionary, 2 link collection
    QString fontVon;
    QString fontNach;
    QString fontLautschrift;
    QString fontBemerkung;
    bool useAbbrev = false;
    bool enumMeaning = false;
    bool showUrlSeparate = false;
    bool showRating = false;
    QString styleSheetPath;
    QString appPath;
    std::array<QString, 6> headings; // print texts 0 to 5
    QString mediaFolder;             // the companion folder, the pictures' folder
    double browserWidthPx = 800;
    // A longer collection text shows its beginning, followed by the note (%1 shown, %2 whole).
    qsizetype textLimit = kShownTextLimit;
    QString longTextNote;
};

// The meaning rows and sections of an entry from its collection.
std::vector<PageMeaningRow> readPageMeanings(jet::Database& db, std::int32_t id);
std::vector<PageMeaningSections> readPageSections(jet::Database& db, std::int32_t id);

// The page text, line ends CR LF; collection texts are written as text (escaped), line breaks
// of the remark and of link notes as <BR>, files and links as URLs.
QString currentEntryPageText(const CurrentEntry& entry, const std::vector<PageMeaningRow>& meanings,
                             const std::vector<PageMeaningSections>& sections, const PageSettings& settings);

// The file's bytes: the UTF-8 byte-order mark and the text.
QByteArray currentEntryPageBytes(const QString& text);

// Writes CurrentEntry.HTM into the folder in one piece; the old page stays when it fails.
// Returns the path, or an empty text when the file could not be written.
QString writeCurrentEntryPage(const QString& folder, const QString& text);

// A picture or sound name of the collection as a file inside the companion folder; empty when
// the name would reach outside it.
QString mediaFilePath(const QString& mediaFolder, const QString& name);

} // namespace lexo::browser
