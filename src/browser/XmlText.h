#pragma once

#include <QString>

namespace lexo::browser {

// Text written between tags or into a double-quoted attribute of an XML document: "&", "<",
// ">" and '"' become entity references, and characters that XML 1.0 does not allow (control
// characters, unpaired surrogates, U+FFFE and U+FFFF) are dropped, so any collection text
// gives a well-formed document.
QString xmlEscaped(const QString& text);

} // namespace lexo::browser
