#pragma once

#include <QString>

namespace lexo::database {

// The path a file dialog's answer names: ".LXD" added when the file name (not the folders
// above it) has no "." at all.
QString withCollectionExtension(const QString& fileName);
// The companion folder of a collection file: its path without the extension.
QString companionFolderOf(const QString& collectionPath);
// True when both paths name the same existing file (or the same path when neither exists).
bool isSameFile(const QString& a, const QString& b);
// After a new file took path's place: the old file's journals must not be applied to it.
void removeJournalsOf(const QString& path);

} // namespace lexo::database
