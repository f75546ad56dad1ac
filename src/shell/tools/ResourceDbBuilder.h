#pragma once

#include <QString>

#include <vector>

namespace lexo::shell::tools {

// Where the sources of the resource database lie: resources/texts (the four interface-text
// tables) and resources/lists (one standard list per file).
struct ResourceSources {
    QString textsDir;
    QString listsDir;
};

struct TableRowCount {
    QString table;
    int rows = 0;
};

// Builds revidozo.lxd from whichever source files exist: the four text tables always (empty
// when their file is missing), every list file as a table of its own, and the calendar WZeit
// unless a list file provides it. Writes a temporary file beside outputPath that replaces it
// only when complete. Throws ResourceSourceError for a faulty source file, JetError when the
// database cannot be written. Returns the rows of each table, in the order they were made.
std::vector<TableRowCount> buildResourceDatabase(const ResourceSources& sources, const QString& outputPath);

} // namespace lexo::shell::tools
