#pragma once

#include "BackupDatabase.h"

#include "shell/window/ExitCommand.h"

#include <QDateTime>
#include <QString>

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

class FileCommandPrompts;

// What the backup window hands over: the folder chosen and whether the media folder goes too.
struct BackupChoice {
    QString targetFolder;
    BackupMedia media = BackupMedia::Include;
};

// The backup of the open collection (BackUpDB of the backup window): asks, closes the
// collection (which compacts it), copies the closed file and, when chosen, its companion
// folder, and reports. Completed only when every copy succeeded; after No, with no collection
// open, or after a failure (logged with "frmBackup") the result is NotMade.
shell::window::BackupResult runBackup(shell::Shared& g, FileCommandPrompts& ui, const BackupChoice& choice,
                                      const QDateTime& when);

} // namespace lexo::database
