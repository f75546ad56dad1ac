#pragma once

#include <QString>

#include <functional>

namespace lexo::shell {

enum class OverwriteMode { Overwrite, KeepExisting };

// Copies a file through a temporary file beside the destination that replaces it only when
// complete, so a failed copy leaves the destination as it was; a link in the destination's
// place is replaced, not followed. False when nothing was copied:
// a missing source, an existing destination with KeepExisting, a write failure, or a source
// and destination that are the same file; errorText then says why.
// progress, when given, gets the bytes copied so far and the file's size after each block.
bool CopyFileTo(const QString& source, const QString& destination, OverwriteMode mode,
                QString* errorText = nullptr,
                const std::function<void(qint64 done, qint64 total)>& progress = {});

} // namespace lexo::shell
