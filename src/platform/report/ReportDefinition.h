#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace lexo::report {

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class ObjectKind {
    Field,      // the value of a column of the current row
    Label,      // fixed text
    Picture,    // a picture whose file path is the value of a column
    Line,       // a horizontal line across the object's width
    Subreport,  // the detail rows of a subreport that belong to the current row
    Count,      // the number of rows of the section's group (of all rows outside a group)
    PageNumber, // the number of the page it is printed on
};

// One object of a section; positions and sizes in twips from the section's top left corner.
struct ReportObject {
    QString name;
    ObjectKind kind = ObjectKind::Field;
    QString field;     // Field and Picture: the column
    QString text;      // Label: the text
    QString subreport; // Subreport: its name
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 1440;
    std::int32_t height = 300;
    ReportFont font;
    QColor colour = Qt::black;
    bool suppressed = false;
    bool canGrow = false; // Field: grows downwards to hold its wrapped text
    double scaleX = 1.0;  // Picture: 1 = the picture's own size at 96 pixels per inch
    double scaleY = 1.0;
    QString conditionFormula;
};

enum class SectionKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Details,
    GroupFooter,
    PageFooter,
    ReportFooter
};

// A band of the report. Group headers and footers name the column they group by, or several
// columns separated by commas (a group changes when any of them does); several sections with
// the same group field are parts of one group level (GH1a, GH1b, ...).
struct ReportSection {
    QString name;
    SectionKind kind = SectionKind::Details;
    QString groupField;
    std::int32_t height = 300;
    bool suppressed = false;
    bool newPageAfter = false;
    // Takes no room when its data shows nothing: its fields are empty, its pictures have no
    // file and its subreports no rows (labels and lines alone never make it blank).
    bool suppressBlank = false;
    // The next section prints from this one's top, beside it (a term and its pronunciation).
    bool underlayFollowing = false;
    // Keeps its designed height: objects placed beyond it are moved and cut to fit inside.
    bool keepHeight = false;
    // A group header: the group it opens (with the headers of outer groups that open with it)
    // starts on a new page when it would fit on one but not in the room left on this page.
    bool keepGroupTogether = false;
    std::vector<ReportObject> objects;
};

// The sections of a subreport and how its rows are tied to the main report's row: a subreport
// row belongs to the main row when its childField equals the main row's linkField (each of
// their columns, where they name several separated by commas).
struct SubreportDefinition {
    QString name;
    QString linkField;
    QString childField;
    std::vector<ReportSection> sections;
};

struct PageSetup {
    std::int32_t width = 11906; // A4 in twips
    std::int32_t height = 16838;
    std::int32_t marginLeft = 1134;
    std::int32_t marginTop = 1134;
    std::int32_t marginRight = 1134;
    std::int32_t marginBottom = 1134;
};

// A whole report: page, sections in print order, subreports and formula fields (each a field
// reference "{Table.column}" whose value a Label object named "@<n>" shows, n from 1).
struct ReportDefinition {
    QString name;
    PageSetup page;
    std::vector<ReportSection> sections;
    std::vector<SubreportDefinition> subreports;
    QStringList formulaFields;
    // The rows are laid out ordered by these columns (a stable order: rows that tie keep the
    // order of the data); empty keeps the data's order.
    QStringList sortFields;

    // By name (exact) or by 1-based position; ReportError when there is none.
    ReportSection& section(const QString& name);
    const ReportSection& section(const QString& name) const;
    ReportSection& sectionAt(int position);
    SubreportDefinition& subreport(const QString& name);
    const SubreportDefinition* findSubreport(const QString& name) const;
    QString& formulaField(int position);
};

// The 1-based object of a section; ReportError when there is none.
ReportObject& objectAt(ReportSection& section, int position);
// The section of a subreport by name; ReportError when there is none.
ReportSection& subreportSection(SubreportDefinition& subreport, const QString& name);

// The order of two values of a sort field: Null first, numbers by value, texts as the locale
// orders them; 0 for values that tie.
int compareSortValues(const QVariant& a, const QVariant& b);

} // namespace lexo::report
