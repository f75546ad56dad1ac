#pragma once

#include <QByteArray>
#include <QString>

namespace lexo::exchange {

// The character sets a schema.ini names: ANSI is Windows-1252, OEM code page 850, Unicode
// UTF-16 little-endian with its byte-order mark, UTF-8 code page 65001.
enum class CharacterSet { Ansi, Oem, Unicode, Utf8 };

// A byte-order mark at the start wins over the named set, as the text driver did.
QString decodeText(const QByteArray& bytes, CharacterSet set);
// Without a byte-order mark, so that a file can be written a line at a time.
QByteArray encodeText(const QString& text, CharacterSet set);
// What a file in the set starts with: the UTF-16 mark for Unicode, nothing otherwise.
QByteArray byteOrderMark(CharacterSet set);

} // namespace lexo::exchange
