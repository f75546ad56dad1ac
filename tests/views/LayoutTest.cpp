#include "TextSupport.h"

#include "views/GridLayout.h"

#include <gtest/gtest.h>

using namespace lexo::views;
using lexo::testsupport::numberedLabels;

namespace {

const QStringList kView6{"ID_Woerterbuch", "DatabaseName", "SortBegriff", "ID_Wortbedeutung",
                         "Begriff",        "Aussprache",   "Bemerkung",   "Wortbedeutung"};
const QStringList kView8{"ID_Woerterbuch", "DatabaseName", "SortBegriff", "ID_URL",
                         "Begriff",        "URLName",      "URL",         "URLNotiz"};
const QStringList kView9{"ID_Woerterbuch", "DatabaseName", "SortBegriff",
                         "ID_Querverweis", "begriff",      "Querverweis"};

struct GridCase {
    std::int16_t view;
    const QStringList* fields;
    int grid;
    double left, width;
    std::vector<int> shownColumns;
    double columnWidth;
};

} // namespace

TEST(GridLayout, PlacesGridsAndColumnsByView) {
    const std::vector<GridCase> cases{
        {8, &kView8, 0, 0, 2000, {4}, 2000},    {8, &kView8, 1, 2000, 6000, {5, 6, 7}, 2000},
        {9, &kView9, 0, 0, 4000, {4}, 4000},    {9, &kView9, 1, 4000, 4000, {5}, 4000},
        {6, &kView6, 2, 4000, 2000, {7}, 2000}, {10, &kView6, 3, 6000, 2000, {6}, 2000},
    };
    for (const GridCase& c : cases) {
        const auto layout = DataGridsDesign(c.view, 1, *c.fields, 8000, 5000, numberedLabels());
        ASSERT_TRUE(layout) << c.view;
        const GridPlacement& g = (*layout)[static_cast<std::size_t>(c.grid)];
        EXPECT_TRUE(g.visible);
        EXPECT_DOUBLE_EQ(g.left, c.left) << c.view << "/" << c.grid;
        EXPECT_DOUBLE_EQ(g.width, c.width) << c.view << "/" << c.grid;
        EXPECT_DOUBLE_EQ(g.height, 4300);
        EXPECT_EQ(g.recordSelectors, c.grid == 0);
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(g.columns.size()); ++i) {
            if (g.columns[static_cast<std::size_t>(i)].visible)
                shown.push_back(i);
            EXPECT_DOUBLE_EQ(g.columns[static_cast<std::size_t>(i)].width, c.columnWidth);
        }
        EXPECT_EQ(shown, c.shownColumns) << c.view << "/" << c.grid;
    }
}

TEST(GridLayout, CaptionsKindsAndLimits) {
    const auto six = DataGridsDesign(6, 1, kView6, 8000, 600, numberedLabels());
    ASSERT_TRUE(six);
    EXPECT_EQ((*six)[0].columns[4].caption, "L465:");
    EXPECT_EQ((*six)[1].columns[5].caption, "L165:");
    EXPECT_EQ((*six)[2].columns[7].caption, "L72");
    EXPECT_EQ((*six)[1].colour, GridColour::Blue);
    EXPECT_EQ((*six)[2].colour, GridColour::Green);
    EXPECT_DOUBLE_EQ((*six)[0].height, 0);
    EXPECT_FALSE((*six)[4].visible);
    EXPECT_TRUE((*six)[0].allowUpdate);

    const QStringList view7Links{"SortBegriff", "Begriff",       "Bemerkung",  "Kategorie",
                                 "AbkObjKat",   "KategorieWert", "Sachgebiet", "AbkObjSach",
                                 "URLName",     "URL",           "URLNotiz"};
    const auto links = DataGridsDesign(7, 2, view7Links, 8000, 5000, numberedLabels());
    ASSERT_TRUE(links);
    EXPECT_FALSE((*links)[0].allowUpdate);
    EXPECT_DOUBLE_EQ((*links)[1].left, 2000);
    EXPECT_DOUBLE_EQ((*links)[1].width, 6000);
    EXPECT_TRUE((*DataGridsDesign(7, 1, view7Links, 8000, 5000, numberedLabels()))[5].visible);
    EXPECT_FALSE(DataGridsDesign(7, 3, view7Links, 8000, 5000, numberedLabels()));
    EXPECT_FALSE(DataGridsDesign(0, 1, kView6, 8000, 5000, numberedLabels()));
    EXPECT_FALSE(DataGridsDesign(11, 1, kView6, 8000, 5000, numberedLabels()));
}
