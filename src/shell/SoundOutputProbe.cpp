#include "SoundOutputProbe.h"

#ifdef LEXOMANT_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#endif

namespace lexo::shell {

bool SystemSoundOutputProbe::hasOutputDevice() const {
#ifdef LEXOMANT_HAVE_MULTIMEDIA
    return !QMediaDevices::audioOutputs().isEmpty();
#else
    return false;
#endif
}

} // namespace lexo::shell
