#include "DetailGrids.h"

#include "ShownText.h"

#include "filter/SqlText.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QTableWidget>

#include <cmath>

namespace lexo::browser {

namespace {

const QColor kDarkGreen(0, 128, 0);
const QColor kDarkBlue(0, 0, 128);

enum class Widths { Stretched, Even };

void prepare(QTableWidget* grid, const QStringList& headings, int rows, bool rightToLeft,
             Widths widths = Widths::Even) {
    grid->clear();
    grid->setColumnCount(static_cast<int>(headings.size()));
    grid->setHorizontalHeaderLabels(headings);
    grid->setRowCount(rows > 0 ? rows : 1);
    grid->verticalHeader()->setVisible(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (widths == Widths::Stretched) {
        spreadColumns(grid);
        return;
    }
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const int n = grid->columnCount();
    for (int c = 0; c < n; ++c)
        grid->setColumnWidth(c, detailColumnWidthPx(grid->width(), n, grid->logicalDpiX()));
}

// The empty fixed column in front of the cross-references.
constexpr int kFixedColumnTwips = 240;

int twipsToPx(double twips, int dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QTableWidgetItem* cell(QTableWidget* grid, int row, int column, const QString& text, const QString& font = {},
                       const QColor& colour = {}) {
    // Blanks around a stored value are not shown; tabs and line breaks are. A cell shows one
    // line, so a long text is cut before it is laid out.
    auto* item = new QTableWidgetItem(shownLine(filter::trimBlanks(text), kShownCellLimit));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!font.isEmpty())
        item->setFont(QFont(font));
    if (colour.isValid())
        item->setForeground(QBrush(colour));
    grid->setItem(row, column, item);
    return item;
}

// Links look like links: dark blue and underlined.
void linkCell(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* link = cell(grid, row, column, text, {}, kDarkBlue);
    QFont f = link->font();
    f.setUnderline(true);
    link->setFont(f);
}

} // namespace

std::int64_t evenColumnTwips(double widthTwips, int columns) {
    // To the nearest twip, an exact half to the even neighbour.
    return static_cast<std::int64_t>(std::nearbyint(widthTwips / columns));
}

int detailColumnWidthPx(int gridWidthPx, int columns, int dpi) {
    const double widthTwips = gridWidthPx * 1440.0 / dpi;
    return twipsToPx(static_cast<double>(evenColumnTwips(widthTwips, columns)), dpi);
}

void spreadColumns(QTableWidget* grid) {
    // The header keeps the columns even as the grid is resized or shown first.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void fillMeaningExamplesGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                             const LabelLookup& label) {
    const auto& rows = e.wortbedBeispiele;
    prepare(grid, {label(72), label(70), label(71)}, static_cast<int>(rows.size()), o.rightToLeft);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        cell(grid, r, 0, rows[r].Wortbedeutung, o.fontNach, kDarkGreen);
        cell(grid, r, 1, rows[r].Detail1, o.fontVon);
        cell(grid, r, 2, rows[r].Detail2, o.fontNach);
    }
}

void fillMeaningAttributesGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                               const LabelLookup& label) {
    const auto& rows = e.wortbedKategorien;
    prepare(grid, {label(72), label(73), label(443)}, static_cast<int>(rows.size()), o.rightToLeft);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        cell(grid, r, 0, rows[r].Wortbedeutung, o.fontNach, kDarkGreen);
        cell(grid, r, 1, o.useAbbrev ? rows[r].Abkuerzung : rows[r].Kategorie,
             QStringLiteral("Arial Unicode MS"));
        cell(grid, r, 2, rows[r].Kategoriewert, QStringLiteral("Arial Unicode MS"));
    }
}

void fillMeaningSubjectsGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                             const LabelLookup& label) {
    const auto& rows = e.wortbedSachgebiete;
    prepare(grid, {label(72), label(75)}, static_cast<int>(rows.size()), o.rightToLeft);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        cell(grid, r, 0, rows[r].Wortbedeutung, o.fontNach, kDarkGreen);
        cell(grid, r, 1, o.useAbbrev ? rows[r].Detail2 : rows[r].Detail1, QStringLiteral("Arial Unicode MS"));
    }
}

void fillAttributesGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                        const LabelLookup& label) {
    const auto& rows = e.kategorien;
    prepare(grid, {label(73), label(443)}, static_cast<int>(rows.size()), false);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        cell(grid, r, 0, o.useAbbrev ? rows[r].Abkuerzung : rows[r].Kategorie);
        cell(grid, r, 1, rows[r].Kategoriewert);
    }
}

void fillSubjectsGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                      const LabelLookup& label) {
    const auto& rows = e.sachgebiete;
    prepare(grid, {label(75)}, static_cast<int>(rows.size()), false);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        cell(grid, r, 0, o.useAbbrev ? rows[r].Abkuerzung : rows[r].Sachgebiet);
}

void fillCrossReferenceGrid(QTableWidget* grid, const CurrentEntry& e, const GridOptions& o,
                            const LabelLookup& label) {
    const auto& rows = e.querverweise;
    prepare(grid, {QString(), label(384)}, static_cast<int>(rows.size()), false);
    // Column 0 stays the grid's narrow fixed column; the targets take the whole width.
    grid->setColumnWidth(0, twipsToPx(kFixedColumnTwips, grid->logicalDpiX()));
    grid->setColumnWidth(kCrossReferenceColumn, detailColumnWidthPx(grid->width(), 1, grid->logicalDpiX()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        QTableWidgetItem* item = cell(grid, r, kCrossReferenceColumn, rows[r].Querverweis, o.fontVon);
        item->setData(Qt::UserRole, rows[r].ID_WoerterbuchQV);
    }
}

void fillUrlGrid(QTableWidget* grid, const CurrentEntry& e, const LabelLookup& label) {
    const auto& rows = e.urls;
    prepare(grid, {label(366), label(367), label(368)}, static_cast<int>(rows.size()), false,
            Widths::Stretched);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        cell(grid, r, 0, rows[r].URLName);
        linkCell(grid, r, 1, rows[r].URL);
        cell(grid, r, 2, rows[r].URLNotiz);
    }
}

bool urlGridLinkOpens(const QString& text) {
    for (const char* scheme : {"http", "www", "file", "ftp", "goph"})
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}

void fillAttachmentGrid(QTableWidget* grid, const CurrentEntry& e, const LabelLookup& label) {
    const auto& rows = e.attachments;
    prepare(grid, {QString(), QString(), label(458), label(459), label(460)}, static_cast<int>(rows.size()),
            false, Widths::Stretched);
    grid->setColumnHidden(0, true);
    grid->setColumnHidden(1, true);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        cell(grid, r, 0, QString::number(rows[r].ID_Attachment));
        cell(grid, r, 1, QString::number(rows[r].ID_Woerterbuch));
        cell(grid, r, 2, rows[r].AttachmentName);
        linkCell(grid, r, kAttachmentFileColumn, rows[r].Attachment);
        cell(grid, r, 4, rows[r].AttachmentNotiz);
    }
}

} // namespace lexo::browser
