#pragma once

// The example element's print font as the Null tests store it, each with one field Null.
#include "database/rows/PrintFontFields.h"
#include "jet/Database.h"

#include <QString>

#include <array>
#include <optional>

namespace lexo::testsupport {

// Every field of the element, in the order the fonts are read.
inline constexpr std::array<database::PrintFontField, 6> kPrintFontFieldsInReadOrder{
    database::PrintFontField::Schriftart,     database::PrintFontField::SchriftFett,
    database::PrintFontField::SchriftKursiv,  database::PrintFontField::SchriftUnterstrichen,
    database::PrintFontField::Schriftgroesse, database::PrintFontField::SchriftFarbe};

// Beispiel: "Satz", 13 points, bold, italic, underlined, colour "255"; then the one field Null.
inline void storeExampleFont(jet::Database& db, std::optional<database::PrintFontField> nullField) {
    db.execute(
        QStringLiteral("UPDATE Druckschriften SET BeispielSchriftart = 'Satz', BeispielSchriftgroesse = 13, "
                       "BeispielSchriftFett = TRUE, BeispielSchriftKursiv = TRUE, "
                       "BeispielSchriftUnterstrichen = TRUE, BeispielSchriftFarbe = '255'"));
    if (nullField)
        db.execute(QStringLiteral("UPDATE Druckschriften SET %1 = Null")
                       .arg(database::printFontFieldName(database::PrintFontElement::Beispiel, *nullField)));
}

} // namespace lexo::testsupport
