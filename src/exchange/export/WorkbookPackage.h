#pragma once

#include <QString>

namespace lexo::exchange {

// libxlsxwriter reports no failed write of its own temporary files nor of the package (a full
// disk leaves a part cut short inside a package that looks whole). The package at path is
// complete when its directory ends it and every XML part inflates to its declared size as a
// well-formed document.
bool workbookPackageComplete(const QString& path);

} // namespace lexo::exchange
