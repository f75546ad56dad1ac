#pragma once

#include <QByteArray>

#include <cstdint>

namespace lexo::editor {

// The recording format of the collection's sound settings.
struct SoundFormat {
    int bitsPerSample = 8;  // 8 or 16
    int sampleRate = 11025; // 11025, 22050 or 44100
    int channels = 1;       // 1 or 2
};

// The 44-byte header of a PCM wave file holding dataBytes of samples.
QByteArray wavHeader(const SoundFormat& format, std::uint32_t dataBytes);

} // namespace lexo::editor
