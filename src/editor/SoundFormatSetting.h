#pragma once

#include "WavHeader.h"

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

// The recording format of the collection's settings row (the sound options of the
// configuration): in each group the last set option wins, and a group with none set keeps the
// default (8 bit, 11025 Hz, one channel).
SoundFormat readSoundFormat(jet::Database& db);

} // namespace lexo::editor
