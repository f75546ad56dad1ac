#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lexo::files {

// What a copy of a folder's tree did: the files written, the entries left out because they are
// no regular file or folder (links, pipes, devices), and the files that failed to copy.
struct TreeCopy {
    QStringList copied;
    QStringList skipped;
    QStringList failures;
};

// Whether an entry (its name relative to the source folder) is left out of a copy.
using CopyFilter = std::function<bool(const QString& relativeName)>;

// Copies the regular files and real sub-folders below `from` into `to`, opening each relative
// to its folder without following a link (`from` itself included). A file is written through a
// temporary file beside its target that replaces it only when complete.
TreeCopy copyFolderTree(const QString& from, const QString& to, const CopyFilter& leaveOut = {});

// The entries directly in a folder reached with no link followed: its regular files, and the
// rest but sub-folders (links, pipes, devices). Nothing when the folder cannot be opened.
struct FolderListing {
    QStringList files;
    QStringList skipped;
};
FolderListing listFolder(const QString& folder);

// Copies one regular file opened inside a folder to `target`, replacing it only when complete;
// false with `why` set when it failed.
class FolderFile;
bool copyFolderFile(FolderFile& file, const QString& target, QString* why);

} // namespace lexo::files
