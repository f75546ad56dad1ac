#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace lexo::shell {

// Texts compared and gathered as the file holds them (UTF-8), for walks over many rows that
// would otherwise make a QString of each. Each answer is the one QString::fromUtf8 would give.

// Bytes that QString::fromUtf8 and toUtf8 give back unchanged: well-formed UTF-8 (no overlong
// forms, surrogates, values past U+10FFFF or cut sequences) that does not start with a byte
// order mark (fromUtf8 drops it).
bool isPlainUtf8(QByteArrayView bytes);

// The UTF-8 of the text QString::fromUtf8 reads from the bytes: plain bytes as they are, any
// others converted into scratch. Two results are equal exactly when the texts read are.
QByteArrayView readableUtf8(QByteArrayView bytes, QByteArray& scratch);

// Whether stored bytes read as the text whose plain bytes are given.
bool readsAs(QByteArrayView stored, QByteArrayView plain);

// Whether the bytes read as the text: QString::fromUtf8(utf8) == text, without making the QString
// where the bytes are plain.
bool readsAs(QByteArrayView utf8, QStringView text);

} // namespace lexo::shell
