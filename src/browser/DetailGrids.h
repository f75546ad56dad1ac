#pragma once

#include "CurrentEntry.h"

#include <QString>

#include <cstdint>
#include <functional>

class QTableWidget;

namespace lexo::browser {

// What the grids take from the collection's settings.
struct GridOptions {
    bool useAbbrev = false;
    bool rightToLeft = false; // the target language is written right to left
    QString fontVon;
    QString fontNach;
};

using LabelLookup = std::function<QString(int position)>;

// The detail grids of the current entry: a heading row, then one row per element; an empty
// list leaves one empty data row. Columns share the grid's whole width (frame and scroll bar
// included) evenly, computed when the grid is filled; a later resize leaves them.
void fillMeaningExamplesGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                             const LabelLookup& label);
void fillMeaningAttributesGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                               const LabelLookup& label);
void fillMeaningSubjectsGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                             const LabelLookup& label);
void fillAttributesGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                        const LabelLookup& label);
void fillSubjectsGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                      const LabelLookup& label);
// The targets in column 1, as wide as the grid, behind an empty fixed column 0.
void fillCrossReferenceGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                            const LabelLookup& label);
inline constexpr int kCrossReferenceColumn = 1;
// Links look like links: dark blue and underlined in the address column.
void fillUrlGrid(QTableWidget* grid, const CurrentEntry& e, const LabelLookup& label);
// A click on the link column opens the address only when it begins, in any case, with
// "http", "www", "file", "ftp" or "goph".
bool urlGridLinkOpens(const QString& text);
// The attachment table's columns in table order; the two ids hidden, the file column a link.
void fillAttachmentGrid(QTableWidget* grid, const CurrentEntry& e, const LabelLookup& label);
inline constexpr int kAttachmentFileColumn = 3;

// Shares the grid's width evenly among its columns, also after a resize (links, attachments).
void spreadColumns(QTableWidget* grid);

// A column's width when a grid's width is shared by its columns: the whole width in twips
// divided by the column count, to the nearest twip with an exact half going to the even
// neighbour; then in pixels at the screen's logical dpi.
std::int64_t evenColumnTwips(double widthTwips, int columns);
int detailColumnWidthPx(int gridWidthPx, int columns, int dpi);

} // namespace lexo::browser
