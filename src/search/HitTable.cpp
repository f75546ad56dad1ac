#include "HitTable.h"

#include <QHeaderView>
#include <QTableWidget>

#include <QFileInfo>

namespace lexo::search {

namespace {
constexpr int kIdRole = Qt::UserRole;
constexpr int kDatabaseRole = Qt::UserRole + 1;
constexpr int kCollectionRole = Qt::UserRole + 2;
constexpr int kTermRole = Qt::UserRole + 3;
} // namespace

QTableWidget* makeHitTable(QWidget* parent, const QString& objectName) {
    auto* table = new QTableWidget(0, 1, parent);
    table->setObjectName(objectName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setWordWrap(false);
    return table;
}

void fillHitTable(QTableWidget& table, const std::vector<EntryHit>& hits, HitColumns columns,
                  const QStringList& headings, const QString& collectionHeading, bool severalCollections) {
    QStringList labels = headings;
    if (severalCollections)
        labels << collectionHeading;
    table.clearContents();
    table.setColumnCount(static_cast<int>(labels.size()));
    table.setHorizontalHeaderLabels(labels);
    table.setRowCount(static_cast<int>(hits.size()));
    for (int row = 0; row < static_cast<int>(hits.size()); ++row) {
        const EntryHit& h = hits[static_cast<std::size_t>(row)];
        QStringList cells;
        if (columns == HitColumns::FoundAndTerm)
            cells << QString(h.found)
                         .replace(QLatin1Char('\n'), QLatin1Char(' '))
                         .replace(QLatin1Char('\r'), QString());
        cells << h.term;
        if (severalCollections)
            cells << QFileInfo(h.databaseName).fileName();
        for (int col = 0; col < static_cast<int>(cells.size()); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (col == 0) {
                item->setData(kIdRole, h.id);
                item->setData(kDatabaseRole, h.databaseName);
                item->setData(kCollectionRole, h.collection);
                item->setData(kTermRole, h.term);
            }
            table.setItem(row, col, item);
        }
    }
    if (!hits.empty())
        table.selectRow(0);
}

std::optional<EntryHit> currentHit(const QTableWidget& table) {
    const int row = table.currentRow();
    const QTableWidgetItem* item = row < 0 ? nullptr : table.item(row, 0);
    if (!item)
        return std::nullopt;
    EntryHit hit;
    hit.id = item->data(kIdRole).toInt();
    hit.databaseName = item->data(kDatabaseRole).toString();
    hit.collection = item->data(kCollectionRole).toInt();
    hit.term = item->data(kTermRole).toString();
    return hit;
}

} // namespace lexo::search
