#pragma once

#include "jet/Database.h"

#include <QString>

namespace lexo::database {

// RepairDB's work on a closed file: every readable row is copied into a new file beside it,
// which then replaces it in one step; on any failure the file stays as it was. Returns what
// the repair found; throws jet::JetError or CopyDatabaseError. A path through a symbolic link
// repairs the file it leads to, and the link stays.
jet::RepairReport RepairDatabaseInPlace(const QString& path);

} // namespace lexo::database
