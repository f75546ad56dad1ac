#pragma once

#include <QByteArray>

#include <optional>

namespace lexo::exchange {

// The ICU converter for the code page a dBASE table names: shapelib's "LDID/n" for the
// language-driver byte of its header, or the text of a .cpg file beside it ("1252", "CP850",
// "UTF-8", "ANSI 1251", "OEM 866", any name ICU knows). Nothing for no mark or an unknown one.
std::optional<QByteArray> dbfCodePage(const QByteArray& mark);

} // namespace lexo::exchange
