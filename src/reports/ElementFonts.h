#pragma once

#include "database/rows/PrintFontFields.h"
#include "report/ReportDefinition.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::reports {

// The element fonts and colour texts of a standard-report window. A font not loaded reads as
// the default font; a colour text is kept exactly as stored.
struct ElementFonts {
    std::array<std::optional<report::ReportFont>, database::kPrintFontElementCount> fonts;
    std::array<QString, database::kPrintFontElementCount> colours;

    report::ReportFont font(database::PrintFontElement e) const {
        return fonts[int(e)].value_or(report::ReportFont{});
    }
    const QString& colour(database::PrintFontElement e) const { return colours[int(e)]; }
};

// LoadDruckSchriften: discards the fonts, then loads the first row of Druckschriften element by
// element. A failure (no row, a Null, a missing field) throws at that element: the elements
// before it stay loaded, the later ones keep no font and their earlier colour texts.
void LoadDruckSchriften(jet::Database& db, ElementFonts& fonts);

// The standard fonts and colours of a new collection (Arial for every font name) for the
// elements a load did not reach and for colour texts that are no number, so that a collection
// without its print-font row still prints.
void fillStandardFonts(ElementFonts& fonts);

// LoadReportAttributes: every Eigenschaftswert of StandardReports as text, in key order.
// Throws when the table has no rows or a value is Null.
QStringList LoadReportAttributes(jet::Database& db);

} // namespace lexo::reports
