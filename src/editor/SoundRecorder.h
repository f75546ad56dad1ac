#pragma once

#include "SoundDevice.h"

#include <QString>

#include <cstdint>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

// Which sound buttons can be pressed.
struct SoundButtons {
    bool record = true;
    bool remove = false;
    bool stopAndSave = false;
    bool play = false;
};

enum class SoundSave { Saved, NotRecording, NotWritten };

// The sound of an entry: a recording saved as shell::MediaFileName(id, ".wav") in the companion
// folder, named in Klang only once the file exists.
class SoundRecorder {
public:
    SoundRecorder(jet::Database& db, SoundDevice& device, QString dbPath)
        : db_(db), device_(device), dbPath_(std::move(dbPath)) {}

    // The buttons for an entry with or without a stored sound, outside a recording.
    static SoundButtons idleButtons(bool hasSound);
    SoundButtons buttons(bool hasSound) const;

    // Starts a recording; a second start while one runs is refused.
    RecordStart record(const SoundFormat& format);
    // Saves the recording of the entry; sets Klang when the file was written.
    SoundSave stopAndSave(std::int32_t entryId, QString* klang);
    // Clears Klang and deletes its file inside the companion folder; an empty Klang names none.
    void remove(std::int32_t entryId, const QString& klang);
    // Plays the stored sound when it is a regular file of the companion folder holding audio
    // of its kind; false otherwise.
    bool play(const QString& klang);

private:
    jet::Database& db_;
    SoundDevice& device_;
    QString dbPath_;
};

} // namespace lexo::editor
