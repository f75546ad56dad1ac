#pragma once

#include <QString>

namespace lexo::shell {

// The name of an entry's picture or sound in the companion folder: the seventh-last and the
// fifth-last character of the collection path around the id, then the suffix as the caller
// gives it ("/daten/GLOSSAR.LXD", 1234, ".jpg" -> "S1234R.jpg"). A path separator in the name
// becomes "_", so the name stays one piece of a path.
QString MediaFileName(const QString& dbPath, qint64 entryId, const QString& suffix);

} // namespace lexo::shell
