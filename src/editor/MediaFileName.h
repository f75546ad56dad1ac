#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace lexo::editor {

// File name for an entry's picture or sound: base-name letters 3 and last around the id, the
// extension lower-cased ("GLOSSAR.LXD", 1234, ".jpg" -> "S1234R.jpg"). Short base names are
// padded with "_"; separator-like characters become "_" so the name stays one path piece.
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
