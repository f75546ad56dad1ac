#pragma once

#include <QString>

namespace lexo::exchange {

// The companion folder of a collection file, which holds its media: the path without its
// four-character ending (".lxd").
QString mediaFolderOf(const QString& collectionPath);

// True when both paths name one existing file.
bool isSameFile(const QString& a, const QString& b);

// A new collection file is built beside its target under this name and put in the target's
// place only when complete, so a failed build never leaves half a collection behind.
QString partialFileOf(const QString& target);
// Replaces the target (when there is one) by its finished partial file. Throws
// shell::ShellError (PathFileAccess) when the target cannot be replaced or written.
void putPartialInPlace(const QString& target);

} // namespace lexo::exchange
