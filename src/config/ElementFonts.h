#pragma once

#include "database/rows/PrintFontFields.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {
class TextList;
}

namespace lexo::config {

struct PrintFontAttributes {
    QString fontName;
    std::int16_t fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString color; // decimal Windows colour value, red in the lowest byte
};

using PrintFontSet = std::array<PrintFontAttributes, database::kPrintFontElementCount>;

// The first row of Druckschriften; JetError NoCurrentRecord when the table has none. Null
// fields read as empty text, 0 and False.
PrintFontSet readPrintFonts(jet::Database& db);
// Writes all 60 fields into the first row (adds the row when there is none).
void writePrintFonts(jet::Database& db, const PrintFontSet& fonts);
// The stored font name of one element, as the font dialog is preset with it.
QString storedPrintFontName(jet::Database& db, int element);

// What the font dialog hands back.
struct ChosenFont {
    QString family;
    double pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour;
};

// The choice as the record keeps it: the size rounded half to even, the colour as text.
void applyChosenFont(PrintFontAttributes& record, const ChosenFont& chosen);

QString colourText(const QColor& colour);
// Black for a text that is no number.
QColor colourFromText(const QString& text);

// The line of text shown for an element: "Font, name,  10, bold, ...".
QString printFontCaption(const PrintFontAttributes& record, const shell::TextList& labelTxt);

} // namespace lexo::config
