#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lexo::files {

// Whether the bytes are audio of the kind the name's ending says: a RIFF/WAVE file with its
// format and data chunks for ".wav", an MPEG audio stream for ".mp3", an Ogg stream for ".ogg".
// A media player takes a file by its content, so a text under a sound's name could make it
// read other files or wait forever.
bool isSoundOfItsKind(const QByteArray& bytes, const QString& name);

// The bytes of a sound named by an entry: a regular file inside the folder, no larger than
// the limit below, that is audio of its kind; nothing otherwise.
std::optional<QByteArray> readSoundClip(const QString& folder, const QString& name);

constexpr qint64 kMaxSoundClipBytes = 64 << 20;

} // namespace lexo::files
