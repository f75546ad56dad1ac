#pragma once

#include "SoundDevice.h"

#include <QByteArray>

#include <memory>

namespace lexo::editor {

// Records through the default audio input into memory and writes the samples behind our own
// wave header; plays through the default audio output.
class QtSoundDevice : public SoundDevice {
public:
    QtSoundDevice();
    ~QtSoundDevice() override;

    RecordStart startRecording(const SoundFormat& format) override;
    bool stopAndSave(const QString& wavPath) override;
    void discard() override;
    bool isRecording() const override;
    bool play(const QByteArray& clip, const QString& name) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace lexo::editor
