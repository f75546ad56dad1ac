#include "StandardReportLayouts.h"

#include "database/rows/PrintFontFields.h"
#include "report/ReportError.h"
#include "report/Twips.h"

#include <cmath>
#include <vector>

namespace lexo::reports {

using report::ReportDefinition;
using report::ReportError;
using report::ReportErrorCode;
using report::ReportObject;

namespace {

// Where a formatted object is: a named section, a slot, or object 1 of section "D" of a
// subreport (the slot's own object when the subreports are not there).
enum class Place { Section, Slot, AttributesPart, SubjectsPart, UrlSubreport };

struct FormatRow {
    Place place;
    const char* section; // Section: its name
    int slot;            // Slot: 1 to 5
    int object;
    int element;
};

FormatRow at(const char* section, int object, int element) {
    return {Place::Section, section, 0, object, element};
}
FormatRow slot(int s, int element) {
    return {Place::Slot, nullptr, s, 1, element};
}

// The rows after the entry's head, the same in every dictionary layout.
std::vector<FormatRow> dictionaryTail() {
    return {{Place::AttributesPart, nullptr, 3, 1, 4},
            {Place::SubjectsPart, nullptr, 4, 1, 5},
            slot(2, 6),
            slot(5, 7),
            at("GH6b", 1, 9),
            at("GH6c", 1, 10),
            at("GH6d", 1, 11),
            at("GH6e", 1, 12)};
}

std::vector<FormatRow> dictionaryRows(int kind) {
    std::vector<FormatRow> rows;
    if (kind == 0) {
        rows = {at("GH1a", 2, 1), at("GH1a", 1, 1), at("GH1b", 1, 2), at("GH1b", 2, 2)};
    } else {
        rows = {at("GH1a", 1, kind == 1 ? 5 : (kind == 2 ? 4 : 7)), at("GH2a", 2, 1), at("GH2a", 1, 1),
                at("GH2b", 1, 2), at("GH2b", 2, 2)};
    }
    rows.push_back(at("GH6a", 1, 3));
    rows.push_back(at("GH6a", 2, 3));
    for (const FormatRow& r : dictionaryTail())
        rows.push_back(r);
    return rows;
}

std::vector<FormatRow> linkRows(int kind) {
    std::vector<FormatRow> rows;
    if (kind == 0)
        rows = {at("GH1", 2, 1), at("GH1", 1, 1)};
    else
        rows = {at("GH1", 1, kind == 1 ? 5 : (kind == 2 ? 4 : 7)), at("GH2", 2, 1), at("GH2", 1, 1)};
    for (const FormatRow& r : std::vector<FormatRow>{{Place::AttributesPart, nullptr, 3, 1, 4},
                                                     {Place::SubjectsPart, nullptr, 4, 1, 5},
                                                     slot(2, 6),
                                                     slot(5, 7),
                                                     {Place::UrlSubreport, nullptr, 0, 1, 8}})
        rows.push_back(r);
    return rows;
}

// A suppression test: the content part, and the section (by name or slot) it hides when off.
struct HideRow {
    int part;
    const char* section;
    int slot;
};

std::vector<HideRow> dictionaryHides(int kind) {
    return {{1, kind == 0 ? "GH1b" : "GH1c", 0},
            {2, nullptr, 3},
            {3, nullptr, 4},
            {4, nullptr, 2},
            {5, nullptr, 5},
            {6, "GH6a", 0},
            {7, "GH6b", 0},
            {8, "GH6c", 0},
            {9, "GH6d", 0},
            {9, "GH6e", 0},
            {11, nullptr, 1}};
}

std::vector<HideRow> linkHides(int kind) {
    std::vector<HideRow> rows;
    if (kind == 0)
        rows.push_back({1, "GH2", 0});
    if (kind != 2)
        rows.push_back({2, nullptr, 3});
    if (kind != 1)
        rows.push_back({3, nullptr, 4});
    rows.push_back({4, nullptr, 2});
    if (kind != 3)
        rows.push_back({5, nullptr, 5});
    rows.push_back({10, "GF6", 0});
    rows.push_back({11, nullptr, 1});
    return rows;
}

QString sectionName(const char* section, int slotNumber, const SectionSlots& slotNames) {
    return section ? QString::fromLatin1(section) : slotNames[slotNumber - 1];
}

ReportObject& target(ReportDefinition& report, const FormatRow& row, const LayoutInputs& in) {
    switch (row.place) {
    case Place::Section:
        return report::objectAt(report.section(QString::fromLatin1(row.section)), row.object);
    case Place::Slot:
        return report::objectAt(report.section(in.slotNames[row.slot - 1]), row.object);
    case Place::AttributesPart:
    case Place::SubjectsPart: {
        if (!in.subreports)
            return report::objectAt(report.section(in.slotNames[row.slot - 1]), 1);
        const QString name = row.place == Place::AttributesPart ? attributeSubreportName(in.abbreviations)
                                                                : subjectSubreportName(in.abbreviations);
        return report::objectAt(report::subreportSection(report.subreport(name), QStringLiteral("D")), 1);
    }
    case Place::UrlSubreport:
        return report::objectAt(report::subreportSection(report.subreport(QString::fromLatin1(kUrlSubreport)),
                                                         QStringLiteral("D")),
                                1);
    }
    throw ReportError(ReportErrorCode::ObjectNotFound, QStringLiteral("No such object"));
}

} // namespace

const QString& geometryEntry(const QStringList& geometry, int entry) {
    if (entry < 1 || entry > geometry.size())
        throw ReportError(ReportErrorCode::ObjectNotFound,
                          QStringLiteral("Subscript out of range: element geometry entry %1").arg(entry));
    return geometry[entry - 1];
}

database::PrintFontElement fontElementOf(int element) {
    static constexpr std::array<database::PrintFontElement, 12> kFonts{
        database::PrintFontElement::Objekt,      database::PrintFontElement::Aussprache,
        database::PrintFontElement::Bedeutung,   database::PrintFontElement::Eigenschaft,
        database::PrintFontElement::Sachgebiet,  database::PrintFontElement::Bemerkung,
        database::PrintFontElement::Querverweis, database::PrintFontElement::URL,
        database::PrintFontElement::Eigenschaft, database::PrintFontElement::Sachgebiet,
        database::PrintFontElement::Beispiel,    database::PrintFontElement::Beispieluebersetzung};
    return kFonts.at(element - 1);
}

QColor colourFromText(const QString& text) {
    return database::colourFromWindowsValue(report::wholeNumberFromText(text));
}

void FormatReportObject(ReportObject& object, const report::ReportFont& font, const QString& colour,
                        int element, const QStringList& geometry) {
    if (object.kind != report::ObjectKind::Field && object.kind != report::ObjectKind::Label)
        throw ReportError(ReportErrorCode::NotATextObject,
                          QStringLiteral("Object %1 has no font and text colour").arg(object.name));
    // Strikethrough, weight beyond bold and character set are not kept by the engine: only
    // these five come from the element font.
    object.font.family = font.family;
    object.font.pointSize = std::round(font.pointSize * 10000.0) / 10000.0;
    object.font.italic = font.italic;
    object.font.bold = font.bold;
    object.font.underline = font.underline;
    object.colour = colourFromText(colour);
    object.left = report::twipsFromMillimetreText(geometryEntry(geometry, element));
    object.top = report::twipsFromMillimetreText(geometryEntry(geometry, element + 13));
    const QString& height = geometryEntry(geometry, element + 26);
    if (height != QLatin1String("0"))
        object.height = report::twipsFromMillimetreText(height);
    const QString& width = geometryEntry(geometry, element + 39);
    if (width != QLatin1String("0"))
        object.width = report::twipsFromMillimetreText(width);
}

void applyStandardLayout(ReportDefinition& report, const LayoutInputs& in) {
    if (in.reportKind < 0 || in.reportKind > 3 || (in.dictionaryKind != 1 && in.dictionaryKind != 2))
        return;
    const bool dictionary = in.dictionaryKind == 1;
    for (const FormatRow& row : dictionary ? dictionaryRows(in.reportKind) : linkRows(in.reportKind)) {
        const database::PrintFontElement f = fontElementOf(row.element);
        FormatReportObject(target(report, row, in), in.fonts.font(f), in.fonts.colour(f), row.element,
                           in.geometry);
    }
    const std::vector<HideRow> hides = dictionary ? dictionaryHides(in.reportKind) : linkHides(in.reportKind);
    for (const HideRow& h : hides) {
        if (!in.parts[h.part])
            report.section(sectionName(h.section, h.slot, in.slotNames)).suppressed = true;
        // The meaning's number goes with the meanings in the entries report.
        if (dictionary && in.reportKind == 0 && h.part == 6 && !in.enumMeaning)
            report::objectAt(report.section(QStringLiteral("GH6a")), 3).suppressed = true;
    }
}

} // namespace lexo::reports
