#pragma once

#include "WavHeader.h"

#include <QByteArray>
#include <QString>

namespace lexo::editor {

// How a start of a recording ended: begun, or why not.
enum class RecordStart {
    Started,
    Busy,          // a recording runs already
    NoInput,       // no input device, or no sound support in this build
    FormatRefused, // the input does not record the configured format
    InputFailed,   // the input refused to start
};

// Records from the sound input into a wave file and plays wave files.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Starts a recording in the format.
    virtual RecordStart startRecording(const SoundFormat& format) = 0;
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
