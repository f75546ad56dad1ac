#pragma once

#include "PrintFontFields.h"

#include <QString>

#include <array>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// The four fonts the default print fonts are made of.
struct PrintFontNames {
    QString von;         // source language: terms and examples
    QString nach;        // target language: meanings and example translations
    QString bemerkung;   // remarks
    QString lautschrift; // pronunciation
};

// Colours as stored: the decimal text of a Windows colour value (0x00BBGGRR).
inline constexpr const char* kPrintColourBlack = "0";
inline constexpr const char* kPrintColourLightBlue = "16711680";

// An element's font and colour in the default row.
struct DefaultPrintFont {
    PrintFontElement element;
    QString font;
    int size;
    bool bold;
    bool italic;
    const char* colour;
};

// The default row, element by element in the table's order (the pronunciation second).
std::array<DefaultPrintFont, kPrintFontElementCount> defaultPrintFonts(const PrintFontNames& fonts);

// WriteDefaultPrintFonts: replaces the rows of Druckschriften by the one default row, in one
// transaction, so a failure leaves the table as it was.
void WriteDefaultPrintFonts(jet::Database& db, const PrintFontNames& fonts);

} // namespace lexo::database
