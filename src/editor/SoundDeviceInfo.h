#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace lexo::shell {
class TextList;
}

namespace lexo::editor {

// What the first sound output reports. The platform's audio layer reports no manufacturer or
// product number, driver version or playback functions: those stay empty and are shown as
// not available.
struct SoundDeviceCaps {
    bool found = false;
    std::optional<int> manufacturer;
    std::optional<int> product;
    std::optional<std::uint32_t> driverVersion;
    QString name;
    std::uint32_t formats = 0; // 0x1 11.025 kHz mono 8 bit … 0x800 44.1 kHz stereo 16 bit
    int channels = 0;
    std::optional<std::uint32_t> support; // 0x1 pitch … 0x10 sync
};

// The format flag of a rate, channel count and sample size, or 0 for another combination.
std::uint32_t waveFormatFlag(int sampleRate, int channels, int bitsPerSample);

// The lines of the sound-device dialog, in its order: the numbers, the name, the formats, the
// channels and the functions; a device that cannot be asked gives the single line 198.
QStringList soundDeviceLines(const SoundDeviceCaps& caps, const shell::TextList& labels,
                             const QString& notAvailable);

// The first output device as the platform's audio layer reports it.
SoundDeviceCaps querySoundDevice();

} // namespace lexo::editor
