#include "GridLayout.h"

#include "shell/SharedCodes.h"

#include <algorithm>

namespace lexo::views {
namespace {

struct Caption {
    int column;
    int label;
    bool colon;
};

// One grid of a view table: a one-column grid names its field, a rest grid the fields it
// hides. widthShare < 0 means "what DataGrid1 leaves".
struct GridDesign {
    bool shown = false;
    const char* field = nullptr;
    QStringList hides;
    double widthShare = 0;
    double columnDivisor = 1;
    GridFont font = GridFont::Design;
    GridColour colour = GridColour::Default;
    std::vector<Caption> captions;
};

struct LayoutDesign {
    std::array<GridDesign, kGridCount> grids;
    bool allowUpdate = true;
};

constexpr double kRemainder = -1;

GridDesign one(const char* field, double share, GridFont font, Caption caption,
               GridColour colour = GridColour::Default) {
    GridDesign g;
    g.shown = true;
    g.field = field;
    g.widthShare = share;
    g.font = font;
    g.colour = colour;
    g.captions = {caption};
    return g;
}

GridDesign rest(QStringList hides, double share, double divisor, GridFont font, std::vector<Caption> captions,
                GridColour colour = GridColour::Default) {
    GridDesign g;
    g.shown = true;
    g.hides = std::move(hides);
    g.widthShare = share;
    g.columnDivisor = divisor;
    g.font = font;
    g.colour = colour;
    g.captions = std::move(captions);
    return g;
}

constexpr int kTermLabel = 465;
using F = GridFont;
using C = GridColour;

LayoutDesign view1() {
    return {{one("BEGRIFF", 1.0 / 6, F::Von, {5, kTermLabel, true}),
             one("AUSSPRACHE", 1.0 / 6, F::Lautschrift, {6, 165, true}, C::Blue),
             one("WORTBEDEUTUNG", 1.0 / 6, F::Nach, {8, 72, false}, C::Green),
             one("BEISPIEL", 1.0 / 6, F::Von, {9, 231, false}),
             one("BEISPIELUEBERSETZUNG", 1.0 / 6, F::Nach, {10, 71, false}),
             one("BEMERKUNG", 1.0 / 6, F::Bemerkung, {7, 19, false})}};
}

LayoutDesign view2() {
    return {{one("BEGRIFF", 0.5, F::Von, {4, kTermLabel, true}),
             rest({"ID_WOERTERBUCH", "DATABASENAME", "SORTBEGRIFF", "ID_WKATEGORIE", "BEGRIFF"}, 0.5, 3,
                  F::Design, {{5, 73, false}, {6, 74, false}, {7, 443, false}})}};
}

LayoutDesign view3() {
    return {{one("BEGRIFF", 0.5, F::Von, {4, kTermLabel, true}),
             rest({"ID_WOERTERBUCH", "DATABASENAME", "SORTBEGRIFF", "ID_SACHGEBIET", "BEGRIFF"}, 0.5, 2,
                  F::Design, {{5, 75, false}, {6, 74, false}})}};
}

LayoutDesign view4() {
    return {{one("BEGRIFF", 1.0 / 3, F::Von, {5, kTermLabel, true}),
             one("WORTBEDEUTUNG", 1.0 / 3, F::Nach, {6, 72, false}, C::Green),
             rest({"ID_WOERTERBUCH", "DATABASENAME", "SORTBEGRIFF", "ID_WORTBEDEUTUNG", "WORTBEDEUTUNG",
                   "ID_WKATEGORIE", "BEGRIFF"},
                  1.0 / 3, 3, F::Design, {{7, 73, false}, {8, 74, false}, {9, 443, false}})}};
}

LayoutDesign view5() {
    return {{one("BEGRIFF", 1.0 / 3, F::Von, {5, kTermLabel, true}),
             one("WORTBEDEUTUNG", 1.0 / 3, F::Nach, {6, 72, false}, C::Green),
             rest({"ID_WOERTERBUCH", "DATABASENAME", "SORTBEGRIFF", "WORTBEDEUTUNG", "ID_WORTBEDEUTUNG",
                   "ID_SACHGEBIET", "BEGRIFF"},
                  1.0 / 3, 2, F::Design, {{7, 75, false}, {8, 74, false}})}};
}

LayoutDesign view6() {
    return {{one("BEGRIFF", 0.25, F::Von, {4, kTermLabel, true}),
             one("AUSSPRACHE", 0.25, F::Lautschrift, {5, 165, true}, C::Blue),
             one("WORTBEDEUTUNG", 0.25, F::Nach, {7, 72, false}, C::Green),
             one("BEMERKUNG", 0.25, F::Bemerkung, {6, 19, false})}};
}

LayoutDesign view7Dictionary() {
    LayoutDesign s{
        {one("BEGRIFF", 1.0 / 6, F::Von, {1, kTermLabel, true}),
         one("AUSSPRACHE", 1.0 / 6, F::Lautschrift, {2, 165, true}, C::Blue),
         one("WORTBEDEUTUNG", 1.0 / 6, F::Nach, {4, 72, false}, C::Green),
         one("BEISPIEL", 1.0 / 6, F::Von, {5, 231, false}),
         one("BEISPIELUEBERSETZUNG", 1.0 / 6, F::Nach, {6, 71, false}),
         rest({"SORTBEGRIFF", "BEGRIFF", "AUSSPRACHE", "WORTBEDEUTUNG", "BEISPIEL", "BEISPIELUEBERSETZUNG"},
              1.0 / 6, 1, F::Bemerkung,
              {{3, 19, false},
               {7, 31, false},
               {8, 74, false},
               {9, 443, false},
               {10, 32, false},
               {11, 74, false},
               {12, 36, false},
               {13, 74, false},
               {14, 443, false},
               {15, 37, false},
               {16, 74, false}})}};
    s.allowUpdate = false;
    return s;
}

LayoutDesign view7Links() {
    LayoutDesign s{{one("BEGRIFF", 0.25, F::Von, {1, kTermLabel, true}),
                    rest({"SORTBEGRIFF", "BEGRIFF"}, kRemainder, 4.5, F::Bemerkung,
                         {{2, 19, false},
                          {3, 31, false},
                          {4, 74, false},
                          {5, 443, false},
                          {6, 32, false},
                          {7, 74, false},
                          {8, 366, false},
                          {9, 367, false},
                          {10, 368, false}})}};
    s.allowUpdate = false;
    return s;
}

LayoutDesign view8() {
    return {{one("BEGRIFF", 0.25, F::Von, {4, kTermLabel, true}),
             rest({"ID_WOERTERBUCH", "DATABASENAME", "SORTBEGRIFF", "ID_URL", "BEGRIFF"}, kRemainder, 3,
                  F::Design, {{5, 366, false}, {6, 367, false}, {7, 368, false}})}};
}

LayoutDesign view9() {
    return {{one("BEGRIFF", 0.5, F::Von, {4, kTermLabel, true}),
             rest({"ID_WOERTERBUCH", "DATABASENAME", "SORTBEGRIFF", "ID_QUERVERWEIS", "BEGRIFF"}, 0.5, 1,
                  F::Von, {{5, 385, false}}, C::Green)}};
}

std::optional<LayoutDesign> designFor(std::int16_t viewNo, std::int16_t projektTyp) {
    switch (viewNo) {
    case 1:
        return view1();
    case 2:
        return view2();
    case 3:
        return view3();
    case 4:
        return view4();
    case 5:
        return view5();
    case 6:
        return view6();
    case 7:
        if (projektTyp == shell::DictionaryKind::Dictionary)
            return view7Dictionary();
        if (projektTyp == shell::DictionaryKind::LinkCollection)
            return view7Links();
        return std::nullopt;
    case 8:
        return view8();
    case 9:
        return view9();
    case 10:
        return view6();
    default:
        return std::nullopt;
    }
}

std::vector<ColumnPlacement> placeColumns(const GridDesign& design, double gridWidth,
                                          const QStringList& fields, const shell::TextList& labels) {
    std::vector<ColumnPlacement> columns(static_cast<std::size_t>(fields.size()));
    for (int i = 0; i < fields.size(); ++i) {
        const QString name = fields.at(i).toUpper();
        ColumnPlacement& c = columns[static_cast<std::size_t>(i)];
        if (design.field) {
            c.visible = name == QLatin1String(design.field);
            c.width = gridWidth;
        } else {
            c.visible = !design.hides.contains(name);
            c.width = gridWidth / design.columnDivisor;
        }
    }
    for (const Caption& caption : design.captions) {
        if (caption.column >= fields.size())
            continue; // the row set lacks that column: nothing to caption
        QString text = labels.at(caption.label);
        if (caption.colon)
            text += QLatin1Char(':');
        columns[static_cast<std::size_t>(caption.column)].caption = text;
    }
    return columns;
}

} // namespace

std::optional<ViewLayout> DataGridsDesign(std::int16_t viewNo, std::int16_t projektTyp,
                                          const QStringList& fields, double scaleWidth, double scaleHeight,
                                          const shell::TextList& labels) {
    const std::optional<LayoutDesign> design = designFor(viewNo, projektTyp);
    if (!design)
        return std::nullopt;
    ViewLayout layout;
    const double width = std::max(0.0, scaleWidth);
    const double firstWidth = width * design->grids[0].widthShare;
    const double height = std::max(scaleHeight - kButtonBand, 0.0);
    double left = 0;
    for (int i = 0; i < kGridCount; ++i) {
        const GridDesign& g = design->grids[static_cast<std::size_t>(i)];
        GridPlacement& p = layout[static_cast<std::size_t>(i)];
        if (!g.shown)
            continue;
        p.visible = true;
        p.font = g.font;
        p.colour = g.colour;
        p.width = g.widthShare == kRemainder ? std::max(0.0, width - firstWidth) : width * g.widthShare;
        p.height = height;
        p.top = 0;
        p.left = i == 0 ? 0 : left + firstWidth;
        left = p.left;
        p.recordSelectors = i == 0;
        p.allowUpdate = design->allowUpdate;
        p.columns = placeColumns(g, p.width, fields, labels);
    }
    return layout;
}

} // namespace lexo::views
