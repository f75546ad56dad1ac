#pragma once

#include <QString>
#include <QStringList>

namespace lexo::database {

// True when the folder holds a file anywhere in it (hidden files count, folders alone do not).
bool folderHoldsFiles(const QString& folder);
// Whether the file system of path has less than bytes free for this user.
bool lacksSpaceFor(const QString& path, qint64 bytes);

struct FolderCopyResult {
    QStringList failures;    // one line each
    bool outOfSpace = false; // the target is full: failures then holds one line saying so
};

// Copies every regular file and real sub-folder of `from` into `to` (made when missing),
// replacing files of the same name; links, pipes and devices are left out and logged. Every
// file is checked; a failure is noted and the copy goes on with the next file. `from` is never
// changed.
FolderCopyResult copyFolderContents(const QString& from, const QString& to);

} // namespace lexo::database
