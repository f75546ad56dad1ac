#pragma once

#include "ElementFonts.h"

#include <QString>

#include <optional>
#include <vector>

namespace lexo::publish {

// Printed output (the printer or the preview), in twips as the layout rules are given. A line
// placed at a column starts that many average character widths from the left margin. A line
// that no longer fits on the page starts a new one (MaxLinesCheck).
class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    virtual void selectFont(const PrintFontChoice& choice) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setUnderline(bool underline) = 0;
    // The text at the column, then the end of the line.
    virtual void printLine(int column, const QString& text) = 0;
    virtual void emptyLine() = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double width() const = 0;
};

// PrintString: the text word-wrapped at the column in the font of the kind. A line ends at a
// blank once it is wider than the surface less 4000 twips, and at every line break; lines are
// trimmed. Afterwards the default font in black is selected. A Null text prints nothing.
// Throws what the kind's font throws (an element colour that is no number).
void PrintString(PrintSurface& surface, const ElementFonts& fonts, const std::optional<QString>& text,
                 int column, std::int16_t kind);

// The lines PrintString makes of a text, for a measure and a width in twips.
template <typename Measure>
std::vector<QString> wrapPrintText(const QString& text, double maxWidth, Measure measure);

} // namespace lexo::publish

#include "PrintSurfaceWrap.h"
