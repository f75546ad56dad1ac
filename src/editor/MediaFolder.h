#pragma once

#include <QString>

#include <optional>

namespace lexo::editor {

// The companion folder of a collection: its path without the extension, followed by "/".
QString mediaFolderOf(const QString& dbPath);

// The full path of a file of the companion folder, or nullopt when the name is empty, holds a
// separator or is "." or ".." (names come from the file's data and must not leave the folder).
std::optional<QString> mediaFilePath(const QString& mediaFolder, const QString& name);

enum class MediaDelete { Deleted, Missing, Refused, Failed };

// Deletes a file of the companion folder by its bare name.
MediaDelete deleteMediaFile(const QString& mediaFolder, const QString& name);

} // namespace lexo::editor
