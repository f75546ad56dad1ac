#include "SoundDeviceInfo.h"

#include "shell/TextList.h"

#include <array>

namespace lexo::editor {

namespace {

constexpr std::array<const char*, 12> kFormatTexts = {
    "11.025 kHz, Mono, 8 bit",    "11.025 kHz, Stereo, 8 bit",  "11.025 kHz, Mono, 16 bit",
    "11.025 kHz, Stereo, 16 bit", "22.05  kHz, Mono, 8 bit",    "22.05  kHz, Stereo, 8 bit",
    "22.05  kHz, Mono, 16 bit",   "22.05  kHz, Stereo, 16 bit", "44.1   kHz, Mono, 8 bit",
    "44.1   kHz, Stereo, 8 bit",  "44.1   kHz, Mono, 16 bit",   "44.1   kHz, Stereo, 16 bit"};

QString signedNumber(qint64 value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

template <typename T>
QString numberOrNotAvailable(const std::optional<T>& value, const QString& notAvailable) {
    return value ? signedNumber(static_cast<qint64>(*value)) : QLatin1Char(' ') + notAvailable;
}

} // namespace

std::uint32_t waveFormatFlag(int sampleRate, int channels, int bitsPerSample) {
    const int rateIndex = sampleRate == 11025 ? 0 : sampleRate == 22050 ? 1 : sampleRate == 44100 ? 2 : -1;
    if (rateIndex < 0 || (channels != 1 && channels != 2) || (bitsPerSample != 8 && bitsPerSample != 16))
        return 0;
    const int bit = rateIndex * 4 + (bitsPerSample == 16 ? 2 : 0) + (channels == 2 ? 1 : 0);
    return 1u << bit;
}

QStringList soundDeviceLines(const SoundDeviceCaps& caps, const shell::TextList& labels,
                             const QString& notAvailable) {
    if (!caps.found)
        return {labels[198]};
    QStringList lines;
    lines << labels[199] + QLatin1Char(' ') + numberOrNotAvailable(caps.manufacturer, notAvailable)
          << labels[200] + QLatin1Char(' ') + numberOrNotAvailable(caps.product, notAvailable)
          << labels[201] + QLatin1Char(' ') + numberOrNotAvailable(caps.driverVersion, notAvailable)
          << labels[202] + QStringLiteral("  ") + caps.name << labels[203];
    for (std::size_t i = 0; i < kFormatTexts.size(); ++i)
        if (caps.formats & (1u << i))
            lines << QLatin1Char('\t') + QLatin1String(kFormatTexts[i]);
    lines << labels[204] + QLatin1Char(' ') + signedNumber(caps.channels) << labels[205];
    if (!caps.support)
        lines << QLatin1Char('\t') + notAvailable;
    else
        for (int i = 0; i < 5; ++i)
            if (*caps.support & (1u << i))
                lines << QLatin1Char('\t') + labels[206 + i];
    return lines;
}

} // namespace lexo::editor
