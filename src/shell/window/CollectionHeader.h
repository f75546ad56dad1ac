#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {
class TextList;
struct Shared;
} // namespace lexo::shell

namespace lexo::shell::window {

// What the frame shows of the open collection and the settings it derives (ShowDBHeader).
struct CollectionHeader {
    QString description;    // Label4
    QString sourceCaption;  // Label2: source language and the arrow
    QString targetCaption;  // Label3
    QString sourceFlagFile; // empty: no flag
    QString targetFlagFile;
    bool languagePairShown = false;
    bool useAbbrev = false;
    QString mediaFolder;           // companion folder followed by "/"
    std::optional<QString> locale; // collating order of the stored sort-order name
    QStringList problems;          // flags that could not be found; the rest still applies
};

inline constexpr const char* LanguageArrow = "   ---> ";

// Reads the settings row and the language list of the open collection.
CollectionHeader readCollectionHeader(jet::Database& db, const QString& dbPath, const QString& appPath,
                                      const TextList& labelTxt);

// The collating order of a stored sort-order name: the trimmed name against the 20 names, in
// their order, case-sensitively; a later match wins. nullopt when none matches.
std::optional<QString> sortLocaleForName(const QString& storedName, const TextList& labelTxt);

// The companion folder of a collection file (its path without the extension) and "/".
QString mediaFolderFor(const QString& dbPath);

// Sets gUseAbbrev, gMediaFolder and gDBLocale, and stages the sort order for the next
// compaction of gDB when it differs from the file's.
void applyCollectionHeader(const CollectionHeader& header, Shared& g);

} // namespace lexo::shell::window
