#pragma once

#include <QString>

namespace lexo::database {

// The companion folder of a collection file: its path without the extension of its file name.
QString companionFolder(const QString& dbPath);

enum class FolderOutcome { Existed, Created };

// CheckIfDBDirExists: creates the companion folder beside the file when it is missing. Throws
// shell::ShellError when it cannot be made.
FolderOutcome CheckIfDBDirExists(const QString& dbPath);

// What a collection file is, by its first bytes.
enum class CollectionFileKind { Missing, Sqlite, OldEngine, Unknown };

// Files of the old engine start with 00 01 00 00 and "Standard Jet DB" or "Standard ACE DB".
CollectionFileKind collectionFileKind(const QString& path);

} // namespace lexo::database
