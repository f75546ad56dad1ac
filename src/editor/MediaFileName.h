#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace lexo::editor {

// The name of an entry's picture or sound file in the companion folder: the third and the last
// character of the collection's base name around the entry id, then the extension in lower
// case ("GLOSSAR.LXD", 1234, ".jpg" gives "S1234R.jpg"). A base name shorter than three
// characters is padded with "_", and a character that could act as a separator becomes "_".
QString MediaFileName(const QString& dbPath, std::int32_t entryId, const QString& extension);

// The companion folder of a collection: its path without the extension, followed by "/".
QString mediaFolderOf(const QString& dbPath);

// The full path of a file of the companion folder, or nullopt when the name is empty, holds a
// separator or is "." or ".." (names come from the file's data and must not leave the folder).
std::optional<QString> mediaFilePath(const QString& mediaFolder, const QString& name);

enum class MediaDelete { Deleted, Missing, Refused, Failed };

// Deletes a file of the companion folder by its bare name.
MediaDelete deleteMediaFile(const QString& mediaFolder, const QString& name);

} // namespace lexo::editor
