#pragma once

#include <QString>

namespace lexo::database {

enum class VersionVerdict { Current, Refused, UpgradeOffered };

// The schema version of a file against this program's: texts compared code unit by code unit,
// never as numbers, so "2023" (the beginning of "202301") sorts before it and "32-Bit" after.
VersionVerdict versionVerdict(const QString& version);

} // namespace lexo::database
