#include "filter/CollectionFilterStore.h"

#include "filter/FilterContext.h"
#include "filter/QueryRewriter.h"
#include "filter/SqlText.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <limits>
#include <vector>

namespace lexo::filter {

namespace {

QStringList readColumn(jet::Database& db, const QString& query, const QString& field) {
    QStringList names;
    jet::Recordset rs = db.openRecordset(query, jet::RecordsetType::Snapshot);
    while (!rs.eof()) {
        names << rs.value(field).toString();
        rs.moveNext();
    }
    return names;
}

} // namespace

CollectionFilterStore::CollectionFilterStore(jet::Database& db, QStringList furtherCollections)
    : db_(db), further_(std::move(furtherCollections)) {}

QStringList CollectionFilterStore::attributeNames() {
    return readColumn(db_, QStringLiteral("OrderWKategorie"), QStringLiteral("Kategorie"));
}

QStringList CollectionFilterStore::subjectNames() {
    return readColumn(db_, QStringLiteral("OrderWSachgebiet"), QStringLiteral("Sachgebiet"));
}

void CollectionFilterStore::clearSelection() {
    db_.execute(QStringLiteral("DELETE FROM FilterSelektion1;"));
    for (const QString& path : further_)
        db_.execute(QLatin1String("DELETE FROM FilterSelektion1 IN ") + sqlTextLiteral(path) +
                    QLatin1Char(';'));
}

void CollectionFilterStore::insertPassing(const QString& baseSelect, const FilterState& state) {
    db_.setQueryDefText(QStringLiteral("FilterSelektion"), baseSelect);
    FilterContext context;
    context.caller = CallerWindow::Filter;
    context.filter = state;
    const QString base = db_.queryDefText(QStringLiteral("FilterSelektion"));
    db_.execute(QLatin1String("INSERT INTO [Filterselektion1] ([id_woerterbuch]) ") +
                rewriteQuery(base, context).statement);
    // Each further collection keeps the ids of its own passing entries: ids are only unique
    // within one file, and its rows are tested against its own list.
    for (const QString& path : further_)
        db_.execute(QLatin1String("INSERT INTO [Filterselektion1] IN ") + sqlTextLiteral(path) +
                    QLatin1Char(' ') + rewriteSelectForFile(base, context, path));
}

// Criteria on the entries alone: the entry table is read by itself, the checks test each
// row, and the ids go in block by block of ids, each collection in turn, with the progress
// told between blocks.
void CollectionFilterStore::insertPassingEntries(const FilterState& state) {
    db_.setQueryDefText(QStringLiteral("FilterSelektion"),
                        QStringLiteral("SELECT woerterbuch.id_woerterbuch from woerterbuch WHERE "
                                       "woerterbuch.id_woerterbuch > [pVon] and woerterbuch.id_woerterbuch "
                                       "<= [pBis]"));
    const QString base = db_.queryDefText(QStringLiteral("FilterSelektion"));
    FilterContext context;
    context.caller = CallerWindow::Filter;
    context.filter = state;
    context.checksOnEntryRow = true;
    struct File {
        QString insert;
        qint64 lastId;
    };
    std::vector<File> files;
    files.push_back({QLatin1String("INSERT INTO [Filterselektion1] ([id_woerterbuch]) ") +
                         rewriteQuery(base, context).statement,
                     db_.scalar(QStringLiteral("SELECT Max(ID_Woerterbuch) FROM Woerterbuch")).toLongLong()});
    for (const QString& path : further_)
        files.push_back({QLatin1String("INSERT INTO [Filterselektion1] IN ") + sqlTextLiteral(path) +
                             QLatin1Char(' ') + rewriteSelectForFile(base, context, path),
                         db_.scalar(QLatin1String("SELECT Max(ID_Woerterbuch) FROM Woerterbuch IN ") +
                                    sqlTextLiteral(path))
                             .toLongLong()});
    qint64 total = 0;
    for (const File& f : files)
        total += blocksUpTo(f.lastId);
    qint64 done = 0;
    if (progress_)
        progress_(done, total);
    for (const File& f : files) {
        // Ids below 1 are kept too: the first block reaches down to the smallest.
        for (qint64 from = std::numeric_limits<qint64>::min(), to = kIdsPerBlock;; to += kIdsPerBlock) {
            db_.execute(f.insert, {{QStringLiteral("pVon"), from}, {QStringLiteral("pBis"), to}});
            if (progress_)
                progress_(++done, total);
            if (to >= f.lastId)
                break;
            from = to;
        }
    }
}

qint64 CollectionFilterStore::blocksUpTo(qint64 lastId) {
    return lastId <= kIdsPerBlock ? 1 : (lastId + kIdsPerBlock - 1) / kIdsPerBlock;
}

void CollectionFilterStore::applySelection(const FilterState& state) {
    // One transaction: a failing statement leaves the last applied selection as it was.
    jet::Transaction transaction(db_);
    clearSelection();
    const bool attributes = !state.attributes.isEmpty();
    const bool subjects = !state.subjects.isEmpty();
    if (state.level != ListLevel::None && (attributes || subjects)) {
        const QString base =
            state.level == ListLevel::Entry
                ? QStringLiteral("SELECT distinct woerterbuch.id_woerterbuch from exportview1")
                : QStringLiteral("SELECT distinct woerterbuch.id_woerterbuch from exportview2");
        // Both lists restricted: the ids go in twice; readers only test membership.
        if (attributes)
            insertPassing(base, state);
        if (subjects)
            insertPassing(base, state);
    }
    if (!attributes && !subjects && IsFilterActive(state))
        insertPassingEntries(state);
    transaction.commit();
}

} // namespace lexo::filter
