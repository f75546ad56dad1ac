#pragma once

#include "shell/ShellError.h"

#include <QStringList>

namespace lexo::database {

// A file or folder of a collection copy (copy, filtered copy, backup) could not be copied.
// Names every file that failed; the source is left as it was.
class CopyDatabaseError : public shell::ShellError {
public:
    enum class Cause { Failed, OutOfSpace };

    CopyDatabaseError(const QString& what, const QStringList& failures, Cause cause = Cause::Failed);

    QStringList failures() const { return failures_; }
    // OutOfSpace: the target's file system is full; nothing else went wrong.
    Cause cause() const { return cause_; }

private:
    QStringList failures_;
    Cause cause_;
};

} // namespace lexo::database
