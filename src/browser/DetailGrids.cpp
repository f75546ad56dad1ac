#include "DetailGrids.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QTableWidget>

namespace lexo::browser {

namespace {

const QColor kDarkGreen(0, 128, 0);
const QColor kDarkBlue(0, 0, 128);

void prepare(QTableWidget* grid, const QStringList& headings, int rows, bool rightToLeft) {
    grid->clear();
    grid->setColumnCount(static_cast<int>(headings.size()));
    grid->setHorizontalHeaderLabels(headings);
    grid->setRowCount(rows > 0 ? rows : 1);
    grid->verticalHeader()->setVisible(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    spreadColumns(grid);
}

QTableWidgetItem* cell(QTableWidget* grid, int row, int column, const QString& text, const QString& font = {},
                       const QColor& colour = {}) {
    auto* item = new QTableWidgetItem(text);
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

void fillCrossReferenceGrid(QTableWidget* grid, const CurrentEntry& e, const LabelLookup& label) {
    const auto& rows = e.querverweise;
    prepare(grid, {label(384)}, static_cast<int>(rows.size()), false);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        QTableWidgetItem* item = cell(grid, r, 0, rows[r].Querverweis, {}, kDarkBlue);
        item->setData(Qt::UserRole, rows[r].ID_WoerterbuchQV);
    }
}

void fillUrlGrid(QTableWidget* grid, const CurrentEntry& e, const LabelLookup& label) {
    const auto& rows = e.urls;
    prepare(grid, {label(366), label(367), label(368)}, static_cast<int>(rows.size()), false);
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
            false);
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
