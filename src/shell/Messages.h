#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace lexo::shell {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };

// Shows a message box and returns the old answer code (MsgAnswer: 1 OK, 2 Cancel, 6 Yes, 7 No),
// which it also stores in gAntwort. An empty title gives the program's name.
std::int32_t showMessage(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                         MsgIcon icon = MsgIcon::None, const QString& title = {}, QWidget* parent = nullptr);

// Asks before `count` characters the chosen character set lacks are written as "?"; true goes on.
bool askWriteReplacedCharacters(qint64 count, QWidget* parent);

} // namespace lexo::shell
