#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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

// Any code page ICU knows, by its converter name ("ibm-850", "windows-1251", "UTF-8").
bool converterAvailable(const QByteArray& name);
// Throws ExchangeError when ICU has no such converter.
QString decodeWith(const QByteArray& bytes, const QByteArray& converter);

// How many characters of the text the set cannot hold (they would be written as a substitute).
qsizetype unwritableCount(const QString& text, CharacterSet set);

// The offset of the first byte that breaks UTF-8, or nothing when all of it is well formed.
std::optional<qsizetype> firstInvalidUtf8(const QByteArray& bytes);
// The encoding ICU's detection takes the bytes to be in (its converter name), if any.
std::optional<QByteArray> detectEncoding(const QByteArray& bytes);

} // namespace lexo::exchange
