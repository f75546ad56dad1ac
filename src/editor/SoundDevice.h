#pragma once

#include "WavHeader.h"

#include <QByteArray>
#include <QString>

namespace lexo::editor {

// Records from the sound input into a wave file and plays wave files.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Starts a recording in the format; false when the input cannot record it.
    virtual bool startRecording(const SoundFormat& format) = 0;
    // Ends the recording and writes it as a wave file; false when nothing was written.
    virtual bool stopAndSave(const QString& wavPath) = 0;
    // Ends a recording without keeping it.
    virtual void discard() = 0;
    virtual bool isRecording() const = 0;
    // Plays a sound in the background from its bytes, checked before (the name says its kind),
    // so the player never opens a file by name.
    virtual bool play(const QByteArray& clip, const QString& name) = 0;
};

} // namespace lexo::editor
