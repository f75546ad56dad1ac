#pragma once

#include <functional>

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

struct CopyDatabaseRequest {
    QString sourcePath;        // the collection file
    QString sourceMediaFolder; // its companion folder (gMediaFolder without the trailing "/")
    QString targetName;        // as the save dialog returned it
    // The collection when it is still open: copied through the engine's backup, so the copy
    // is consistent. Otherwise the closed file is copied.
    const jet::Database* openSource = nullptr;
};

struct CopyDatabaseResult {
    QString targetPath;  // targetName with ".LXD" added when its file name has no "."
    QString mediaFolder; // the copy's companion folder, always made
    bool mediaCopied = false;
};

// CopyDB's work: the file, then the companion folder (made when missing) with every file and
// sub-folder of the old one, files of the same name replaced. Every copy is checked: a
// failure throws CopyDatabaseError (or jet::JetError from the engine's backup) naming what
// was not copied; the source stays as it was, and what was copied before stays in place.
CopyDatabaseResult CopyDatabase(const CopyDatabaseRequest& request);

// The collection file alone, closed (checked file copy) or open (engine's backup), onto target.
void copyCollectionFile(const QString& sourcePath, const jet::Database* openSource, const QString& target,
                        const std::function<void(qint64 done, qint64 total)>& progress = {});

} // namespace lexo::database
