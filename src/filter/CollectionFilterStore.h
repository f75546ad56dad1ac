#pragma once

#include "filter/FilterStore.h"

#include <QStringList>

namespace lexo::jet {
class Database;
}

namespace lexo::filter {

// The filter's data in the open collection file: FilterSelektion1 filled through the saved
// query FilterSelektion and the rewriting, over the further open collections too.
class CollectionFilterStore : public FilterStore {
public:
    CollectionFilterStore(jet::Database& db, QStringList furtherCollections);

    void setFurtherCollections(const QStringList& paths) { further_ = paths; }
    // Told before the first block of ids and after each.
    void setProgress(const Progress& progress) override { progress_ = progress; }
    static constexpr qint64 kIdsPerBlock = 100000;

    QStringList attributeNames() override;
    QStringList subjectNames() override;
    void applySelection(const FilterState& state) override;
    void clearSelection() override;

private:
    void insertPassing(const QString& baseSelect, const FilterState& state);
    void insertPassingEntries(const FilterState& state);
    static qint64 blocksUpTo(qint64 lastId);

    jet::Database& db_;
    QStringList further_;
    Progress progress_;
};

} // namespace lexo::filter
