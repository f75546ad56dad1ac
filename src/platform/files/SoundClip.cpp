#include "SoundClip.h"

#include "FolderFile.h"

#include <QFileInfo>

#include <cstdint>

namespace lexo::files {

namespace {

std::uint32_t littleEndian32(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// A wave file: "RIFF", its size, "WAVE", then chunks; a "fmt " chunk of at least 16 bytes
// comes before the "data" chunk.
bool isWave(const QByteArray& b) {
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return false;
    bool format = false;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const std::uint32_t size = littleEndian32(b, at + 4);
        if (id == "fmt ")
            format = size >= 16 && at + 8 + 16 <= b.size();
        else if (id == "data")
            return format;
        // Chunks are padded to an even length.
        at += 8 + static_cast<qsizetype>(size) + static_cast<qsizetype>(size & 1U);
    }
    return false;
}

bool isMpegAudio(const QByteArray& b) {
    if (b.startsWith("ID3"))
        return b.size() > 10;
    return b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF &&
           (static_cast<unsigned char>(b[1]) & 0xE0) == 0xE0;
}

bool isOgg(const QByteArray& b) {
    return b.size() >= 27 && b.startsWith("OggS");
}

} // namespace

bool isSoundOfItsKind(const QByteArray& bytes, const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("wav"))
        return isWave(bytes);
    if (suffix == QLatin1String("mp3"))
        return isMpegAudio(bytes);
    if (suffix == QLatin1String("ogg"))
        return isOgg(bytes);
    return false;
}

std::optional<QByteArray> readSoundClip(const QString& folder, const QString& name) {
    std::optional<FolderFile> file = FolderFile::open(folder, name);
    if (!file)
        return std::nullopt;
    std::optional<QByteArray> bytes = file->readAll(kMaxSoundClipBytes);
    if (!bytes || !isSoundOfItsKind(*bytes, name))
        return std::nullopt;
    return bytes;
}

} // namespace lexo::files
