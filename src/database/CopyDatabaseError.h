#pragma once

#include "shell/ShellError.h"

#include <QStringList>

namespace lexo::database {

// A file or folder of a collection copy (copy, filtered copy, backup) could not be copied.
// Names every file that failed; the source is left as it was.
class CopyDatabaseError : public shell::ShellError {
public:
    CopyDatabaseError(const QString& what, const QStringList& failures);

    QStringList failures() const { return failures_; }

private:
    QStringList failures_;
};

} // namespace lexo::database
