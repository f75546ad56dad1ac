#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace lexo::views {

// Fields of one base table that an edited view row writes, found by the key fields of the row
// (the table's key columns carry the same names as the view's fields).
struct TableWrite {
    QString table;
    QStringList fields;
    QStringList keys;
};

// One of the ten data views: its saved query, window caption and what its write-back writes.
struct ViewDefinition {
    std::int16_t number = 0;
    QString savedQuery;
    int captionLabel = 0;
    bool readOnly = false;
    std::vector<TableWrite> writes; // besides the entry's sort key
    bool writesMeaningFlatRow = false;
    bool addsFirstMeaning = false; // view 10: a typed meaning becomes the entry's first
};

// The view of a number; view 7 by collection kind (1 dictionary, 2 link collection). Nullptr
// for a number outside 1..10 and for view 7 of another kind.
const ViewDefinition* viewDefinition(std::int16_t viewNo, std::int16_t projektTyp);

// The size of a TEXT(n) field the view writes back (0 for any other field or one it does not write).
int writtenFieldSize(const ViewDefinition& view, const QString& field);

// Label positions of the texts the views show.
namespace ViewTxt {
inline constexpr int Cancel = 54;
inline constexpr int Help = 273;
inline constexpr int Loading = 14;
inline constexpr int GridHint = 358;
} // namespace ViewTxt

// Message positions.
namespace ViewMsg {
inline constexpr int EmptyTerm = 161;
inline constexpr int MeaningAdded = 181;
} // namespace ViewMsg

inline constexpr const char* kViewWindowName = "frmView";
inline constexpr const char* kViewHelpTopic = "html/lexo9f7d.htm";

} // namespace lexo::views
