#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lexo::editor {

// The items of a text file read as the old free-format input statement read them: an item ends
// at a comma or a line end, leading blanks are skipped, an item in double quotes is taken
// without them and may hold commas. The bytes are Windows-1252 text.
QStringList remarkFileItems(const QByteArray& bytes);

// The remark made of the items: each preceded by a line break (CR LF).
QString remarkFromItems(const QStringList& items);

} // namespace lexo::editor
