#pragma once

#include <QString>

namespace lexo::shell {

// The picture of a language's flag: the program's flags folder, else the system's flag icons
// (which the program folder's flags are copied from). Only the file name of flagFile counts, so
// a value of a collection never leads out of those folders. When neither folder has the file,
// the path in the program's folder, which does not exist.
QString flagPicturePath(const QString& appPath, const QString& flagFile);

} // namespace lexo::shell
