#pragma once

namespace lexo::shell {

// Tells whether the machine can play sound; the windows that record or play test gSoundDevice.
class SoundOutputProbe {
public:
    virtual ~SoundOutputProbe() = default;
    virtual bool hasOutputDevice() const = 0;
};

// The system's answer: Qt Multimedia's list of audio outputs (none when built without it).
class SystemSoundOutputProbe : public SoundOutputProbe {
public:
    bool hasOutputDevice() const override;
};

} // namespace lexo::shell
