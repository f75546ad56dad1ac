#pragma once

#include <QString>

class QWidget;

namespace lexo::shell {

struct Shared;

// The sound buttons' answer to a sound that is no regular file of the media folder or no audio
// of its kind: a line in the error log and the program's message naming the sound.
void showSoundNotPlayable(const Shared& g, const QString& name, const QString& source, QWidget* parent);

} // namespace lexo::shell
