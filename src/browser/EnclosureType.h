#pragma once

#include <QString>

namespace lexo::browser {

// What an enclosed file is, for its description in a feed item.
enum class EnclosureKind { Picture, Sound, Video, Text, Document, Unknown };

struct EnclosureType {
    QString mimeType;
    EnclosureKind kind = EnclosureKind::Unknown;
};

// The MIME type by the file's suffix (the shared MIME database, never the file's content, which
// may not be at hand); a suffix it does not know gives "application/octet-stream" and Unknown.
EnclosureType enclosureTypeOf(const QString& fileName);

} // namespace lexo::browser
