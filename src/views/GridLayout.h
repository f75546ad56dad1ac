#pragma once

#include "shell/TextList.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lexo::views {

inline constexpr int kGridCount = 6;
// Under the grids, in twips: room for the window's buttons.
inline constexpr double kButtonBand = 700.0;
inline constexpr double kRowHeight = 350.0;

enum class GridFont { Design, Von, Nach, Lautschrift, Bemerkung };
enum class GridColour { Default, Blue, Green };

struct ColumnPlacement {
    bool visible = true;
    double width = 0;
    QString caption; // empty: the field name stays
};

// What one layout run sets on one grid; measures in twips.
struct GridPlacement {
    bool visible = false;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    GridFont font = GridFont::Design;
    GridColour colour = GridColour::Default;
    bool recordSelectors = false;
    bool allowUpdate = false;
    std::vector<ColumnPlacement> columns;
};

using ViewLayout = std::array<GridPlacement, kGridCount>;

// DataGridsDesign: the layout of the view for the row set's fields (in query order) and the
// window's inner size. No layout (nullopt) for a number outside 1..10 and for view 7 of a
// kind other than 1 and 2; view 10 has view 6's layout.
std::optional<ViewLayout> DataGridsDesign(std::int16_t viewNo, std::int16_t projektTyp,
                                          const QStringList& fields, double scaleWidth, double scaleHeight,
                                          const shell::TextList& labels);

} // namespace lexo::views
