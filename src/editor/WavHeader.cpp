#include "WavHeader.h"

#include <QDataStream>
#include <QIODevice>

namespace lexo::editor {

QByteArray wavHeader(const SoundFormat& format, std::uint32_t dataBytes) {
    const auto blockAlign = static_cast<std::uint16_t>(format.channels * format.bitsPerSample / 8);
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << static_cast<std::uint32_t>(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << std::uint32_t{16} << std::uint16_t{1} << static_cast<std::uint16_t>(format.channels)
        << static_cast<std::uint32_t>(format.sampleRate)
        << static_cast<std::uint32_t>(format.sampleRate) * blockAlign << blockAlign
        << static_cast<std::uint16_t>(format.bitsPerSample);
    out.writeRawData("data", 4);
    out << dataBytes;
    return header;
}

} // namespace lexo::editor
