#include "SoundDeviceInfo.h"

#ifdef LEXO_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#endif

namespace lexo::editor {

SoundDeviceCaps querySoundDevice() {
    SoundDeviceCaps caps;
#ifdef LEXO_HAVE_MULTIMEDIA
    const auto outputs = QMediaDevices::audioOutputs();
    if (outputs.isEmpty())
        return caps;
    const QAudioDevice& device = outputs.first();
    caps.found = true;
    caps.name = device.description().left(31);
    caps.channels = device.maximumChannelCount();
    for (int rate : {11025, 22050, 44100})
        for (int bits : {8, 16})
            for (int channels : {1, 2}) {
                QAudioFormat format;
                format.setSampleRate(rate);
                format.setChannelCount(channels);
                format.setSampleFormat(bits == 16 ? QAudioFormat::Int16 : QAudioFormat::UInt8);
                if (device.isFormatSupported(format))
                    caps.formats |= waveFormatFlag(rate, channels, bits);
            }
#endif
    return caps;
}

} // namespace lexo::editor
