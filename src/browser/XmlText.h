#pragma once

#include <QString>

namespace lexo::browser {

// Text written between tags or into a double-quoted attribute of an XML document: "&", "<",
// ">" and '"' become entity references, and characters that XML 1.0 does not allow (control
// characters, unpaired surrogates, U+FFFE and U+FFFF) are dropped, so any collection text
// gives a well-formed document.
QString xmlEscaped(const QString& text);

// Text for an element that readers take as HTML (a feed's description): escaped for the HTML,
// then for the XML around it, so that "<b>" or "&amp;" arrives as typed, never as markup.
QString htmlInXml(const QString& text);

} // namespace lexo::browser
