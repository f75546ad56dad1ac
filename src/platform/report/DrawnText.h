#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <map>
#include <vector>

class QFont;

namespace lexo::report {

// The glyphs of one font in the order a document first draws them (the order in which Qt's
// PDF writer numbers them), and the text of those Qt's writer leaves without one: a character
// beyond the basic plane, an emoji sequence, a flag.
struct DrawnFont {
    std::vector<quint32> glyphs;
    QSet<quint32> seen;
    std::map<quint32, QString> texts;
};

// What a document draws, for mending its PDF's text.
struct DrawnText {
    QSet<char32_t> characters;
    // By the font's PostScript name, as the PDF names it.
    std::map<QByteArray, DrawnFont> fonts;
    // The PostScript names by family and style, read once from each font.
    std::map<QString, QByteArray> names;
};

// The text as drawn in the font, wrapped at the width (0: lines end only at line breaks).
void addDrawn(DrawnText& drawn, const QString& text, const QFont& font, double lineWidth = 0);

} // namespace lexo::report
