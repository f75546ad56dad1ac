#pragma once

#include "database/rows/PrintFontFields.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::publish {

// The font kind a printed text asks for (PrintFontKind).
namespace PrintFontKind {
inline constexpr std::int16_t Note = 1;
inline constexpr std::int16_t Attribute = 2;
inline constexpr std::int16_t Subject = 3;
inline constexpr std::int16_t Example = 4;
inline constexpr std::int16_t ExampleTranslation = 5;
inline constexpr std::int16_t UrlOrAttachment = 6;
inline constexpr std::int16_t CrossReference = 7;
inline constexpr std::int16_t Default = 8;
} // namespace PrintFontKind

// Stored colours are decimal 0x00BBGGRR values. Throws PublishError when the text is not a
// number.
QColor colourFromWindowsRgb(const QString& text);

// What a print target is switched to: a font and a text colour.
struct PrintFontChoice {
    QFont font;
    QColor colour;
};

// The element fonts and colours of the print window (LoadDruckSchriften). A font starts with
// the platform's defaults and takes name, bold, italic, underline and size from the table.
class ElementFonts {
public:
    // Reads the first row of Druckschriften. On a failure (no row, no table, a Null value) it
    // throws; the elements set before the failure keep their new values.
    void load(jet::Database& db);
    // Back to new font objects in black, as at the start of a run. After a failed load the
    // elements not reached print in these, so one missing row does not drop every text.
    void discard();

    const QFont& font(database::PrintFontElement element) const { return fonts_[index(element)]; }
    const QString& colourText(database::PrintFontElement element) const { return colours_[index(element)]; }
    // The font and colour of an element without a kind (term, pronunciation, meaning).
    PrintFontChoice element(database::PrintFontElement element) const;

    // DruckschriftSetzen: the choice for a kind; kind 8 is the default font in black; other
    // kinds give nullopt (nothing changes). Throws PublishError when the element's colour is
    // not a number (as after a failed load).
    std::optional<PrintFontChoice> forKind(std::int16_t kind) const;
    // The choice of kind 8.
    static PrintFontChoice defaultChoice() { return PrintFontChoice{QFont(), QColor(Qt::black)}; }

private:
    static int index(database::PrintFontElement e) { return static_cast<int>(e); }
    std::array<QFont, database::kPrintFontElementCount> fonts_{};
    std::array<QString, database::kPrintFontElementCount> colours_{"0", "0", "0", "0", "0",
                                                                   "0", "0", "0", "0", "0"};
};

} // namespace lexo::publish
