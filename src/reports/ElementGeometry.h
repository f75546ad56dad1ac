#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace lexo::jet {
class Database;
}

namespace lexo::reports {

// The element a geometry button edits (ReportElementIndex 0 to 12) and its caption text.
struct ReportElement {
    int number;      // 1 to 13
    int captionText; // interface text of the element's name
};

// ReportElementIndex to element: 0→1, 1→3, 2→4, 3→5, 4→11, 5→12, 6→6, 7→8, 8→7, 9→2, 10→13,
// 11→9, 12→10; ReportError ObjectNotFound outside 0 to 12.
ReportElement reportElement(int index);

// Left, Top, Height, Width of one element, as texts of millimetres.
using ElementValues = std::array<QString, 4>;

// The values of StandardReports in key order, and the four of one element among them.
class ElementGeometry {
public:
    // Reads every Eigenschaftswert; a Null value fails (it cannot be read as text).
    static ElementGeometry load(jet::Database& db);

    const QStringList& values() const { return values_; }
    // ReportError when the table is too short for the element.
    ElementValues element(int number) const;
    void setElement(int number, const ElementValues& values);

    // Writes every row back in key order, in one transaction; an empty text keeps the row's
    // stored value. A value the field cannot take fails and nothing is written.
    void save(jet::Database& db) const;

private:
    QStringList values_;
};

// The key rule of the four boxes: digits and Backspace only.
bool acceptsGeometryKey(QChar character);

} // namespace lexo::reports
