#pragma once

#include <QString>

namespace lexo::database {

// CompactDB's work: compacts the closed file sourcePath into the file the save dialog named
// (".LXD" added when its file name has no "."). An existing target that is another file is
// replaced only once the compacted copy is complete and checked; a target that is the source
// itself is refused. sortOrderLocale (gDBLocale), when not empty, becomes the copy's sort
// order; empty keeps the source's own. The source is never changed. Returns the target path;
// throws jet::JetError or CopyDatabaseError.
QString CompactDatabaseTo(const QString& sourcePath, const QString& targetName,
                          const QString& sortOrderLocale);

} // namespace lexo::database
