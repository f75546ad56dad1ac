#pragma once

#include <QString>
#include <QStringList>

namespace lexo::database {

// True when the folder holds a file anywhere in it (hidden files count, folders alone do not).
bool folderHoldsFiles(const QString& folder);
// Copies every regular file and real sub-folder of `from` into `to` (made when missing),
// replacing files of the same name; links, pipes and devices are left out and logged. Every file is checked;
// the failures are returned, one line each, and the copy goes on with the next file. `from` is never changed.
QStringList copyFolderContents(const QString& from, const QString& to);

} // namespace lexo::database
