#include "PrintSurface.h"

namespace lexo::publish {

void PrintString(PrintSurface& surface, const ElementFonts& fonts, const std::optional<QString>& text,
                 int column, std::int16_t kind) {
    surface.setUnderline(false);
    if (!text)
        return;
    const std::optional<PrintFontChoice> first = fonts.forKind(kind);
    if (first)
        surface.selectFont(*first);
    const double maxWidth = surface.width() - 4000.0;
    const auto lines = wrapPrintText(*text, maxWidth, [&](const QString& s) { return surface.textWidth(s); });
    for (const QString& line : lines) {
        if (const std::optional<PrintFontChoice> choice = fonts.forKind(kind))
            surface.selectFont(*choice);
        surface.printLine(column, line);
    }
    surface.selectFont(ElementFonts::defaultChoice());
}

} // namespace lexo::publish
