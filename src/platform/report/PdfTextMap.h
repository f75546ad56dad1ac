#pragma once

#include "DrawnText.h"

#include <QByteArray>
#include <QString>

namespace lexo::report {

// Qt's PDF writer names each glyph by the lowest character the font maps to it, so a glyph
// CJK shares with a Kangxi radical reads as the radical (U+2F47 for U+65E5), and a shaped
// Arabic letter as its presentation form. In the text maps of the PDF, a character the
// document never drew whose compatibility form the document did draw is read as that form; a
// radical that shares an ideograph's glyph is read as the ideograph. Glyphs it leaves unnamed
// (emoji, flags, characters beyond the basic plane) are named by the text drawn with them, and
// a glyph of several right-to-left characters (lam-alef) names them in the order they stand on
// the page, as readers lay a glyph's characters out from its left edge.
// The PDF as it was when it holds nothing to mend or is not laid out as Qt writes it.
QByteArray mendedPdfText(const QByteArray& pdf, const DrawnText& drawn);

// The same on a file, replaced in one step; false when it could not be read or written.
bool mendPdfFile(const QString& path, const DrawnText& drawn);

} // namespace lexo::report
