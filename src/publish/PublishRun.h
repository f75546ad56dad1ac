#pragma once

#include "RunSettings.h"

namespace lexo::jet {
class Database;
}

namespace lexo::publish {

class CollectionSource;

// The output loop of the published modes (XML, HTML, delimited text, RSS): the selection is
// read entry by entry and written as it is read, so a large collection streams. Each file is
// written through a temporary file and appears only when complete. Throws on the first
// failure; files already completed stay.
RunResult runPublication(jet::Database& db, const RunSettings& settings, const SelectionRequest& request,
                         CollectionSource& collections, const RunProgress& progress = {});

// The places the run derives from the output path: the folder, and the base of page names.
struct OutputNames {
    QString folder;
    QString base;     // the path without a final ".HTM" (any case)
    QString baseName; // base without its folder
};
OutputNames outputNamesFor(const QString& outputPath);

// Whether a file of the output folder is a temporary file that a publishing run cut short left
// (a page, the index or the run's own output file, with ".part").
bool isPublishingLeftover(const QString& name, const QString& outputPath);

// A style sheet by its ending (.css, .xsl, .xslt): the only files publishing copies from a path
// the collection's settings name.
bool isStyleSheetFile(const QString& path);

// What the copy beside the output did: what could not be copied, and the entries left out
// because they are no regular file or folder (links, pipes, devices).
struct CompanionCopy {
    QStringList problems;
    QStringList skipped;
};

// Copies the program's Images and Stylesheets folders and the collection's media folder
// beside the output: regular files and real sub-folders only, reached with no link followed,
// and never the browser's own page. A folder that is missing is passed over.
CompanionCopy copyCompanionFolders(const QString& programFolder, const QString& mediaFolderPath,
                                   const QString& mediaFolderName, const QString& outputFolder);

} // namespace lexo::publish
