#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace lexo::shell {

// Writes a file through a temporary file in its folder that is renamed over the name only when
// complete: a write cut short (a failure, or the program killed) leaves the old file as it was.
// A symbolic link of that name is replaced by the new file, never followed, so a write into a
// folder from elsewhere cannot reach a file outside it. write fills the device and says whether
// it succeeded; errorText says why nothing was written.
bool writeFileReplacing(const QString& path, const std::function<bool(QIODevice&)>& write,
                        QString* errorText = nullptr);

// Removes the temporary files of writeFileReplacing (".<name>.XXXXXX.tmp") that a write cut
// short left in folder and the folders below it, links not followed, unless a writer still
// holds them. Returns the paths removed.
QStringList removeReplacingLeftovers(const QString& folder);

} // namespace lexo::shell
