#pragma once

#include "ElementFonts.h"
#include "StandardReportChoice.h"

#include "report/ReportDefinition.h"

#include <QStringList>

#include <array>

namespace lexo::reports {

// The twelve content parts of the window (index as the check boxes: 0 term ... 11 picture).
using ContentParts = std::array<bool, 12>;

// Report element e (1 to 13): its Left, Top, Height and Width are the 1-based entries e,
// e + 13, e + 26 and e + 39 of the element geometry; ReportError when the entry is missing.
const QString& geometryEntry(const QStringList& geometry, int entry);

// The element font that goes with report element e (1 to 12).
database::PrintFontElement fontElementOf(int element);

// A Windows colour number (red in the lowest byte) as a colour; ReportError TypeMismatch when
// the text is no number.
QColor colourFromText(const QString& text);

// FormatReportObject: the element's font and colour, Left and Top from the geometry, Height and
// Width unless their entry is exactly "0"; millimetres times 56.7 to twips. ReportError for an
// object that shows no text, a colour that is no number or an entry that is missing.
void FormatReportObject(report::ReportObject& object, const report::ReportFont& font, const QString& colour,
                        int element, const QStringList& geometry);

// What a layout reads, all set before it runs.
struct LayoutInputs {
    int reportKind = 0;
    std::int16_t dictionaryKind = 1;
    SectionSlots slotNames;
    ContentParts parts{};
    bool subreports = false; // the attribute and subject-area subreports are there
    bool abbreviations = false;
    bool enumMeaning = false;
    ElementFonts fonts;
    QStringList geometry;
};

// The layout of the report kind: formats the objects of its table, then suppresses the sections
// of the parts that are off. Other kinds and collection kinds get no layout.
void applyStandardLayout(report::ReportDefinition& report, const LayoutInputs& in);

} // namespace lexo::reports
