#pragma once

#include "database/rows/SortKeyRanges.h"
#include "jet/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::views {

// How a view's rows are read: its saved query in one pass, or, for a view in the order of the
// entries' sort key, range of entries by range (database::SortKeyRanges), so that the first
// screen reads only the first entries and a grouping (DISTINCTROW) groups one range at a time.
enum class ViewReading { WholeQuery, ByEntryRange };

// The rows of a data view, read forward.
class ViewRowSource {
public:
    static constexpr int kEntriesPerRange = database::SortKeyRanges::kEntriesPerRange;

    ViewRowSource(jet::Database& db, QString savedQuery, ViewReading reading,
                  int entriesPerRange = kEntriesPerRange);

    QStringList fieldNames();
    // The next row; false at the end.
    bool next(std::vector<QVariant>& row);
    bool atEnd();
    // Lets go of the open statement; the next read starts again after the rows read so far.
    void close();
    // The next read starts again at the first row.
    void restart();
    bool isOpen() const { return ranges_ && !readsFew() ? ranges_->isOpen() : whole_.isOpen(); }

    // The most entries a view of few entries (entries without meanings) reads in one statement.
    static constexpr int kFewEntries = database::SortKeyRanges::kMostEntriesPerRange;

private:
    void open();
    // For a view of few entries: whether they are few (none at all, or up to kFewEntries),
    // counted once through the indexes of the ids; those are then read in one sorted statement.
    bool fewEntries();
    bool readsFew() const;
    jet::Recordset& rows();

    jet::Database& db_;
    QString savedQuery_;
    ViewReading reading_;
    jet::Recordset whole_;
    std::optional<database::SortKeyRanges> ranges_;
    std::optional<bool> few_; // counted at the first open: unknown before
    qint64 fewCount_ = -1;
    std::vector<qint64> fewIds_; // those entries' ids, as counted
    QStringList fields_;
    qint64 read_ = 0; // rows handed out
    bool ended_ = false;
};

} // namespace lexo::views
