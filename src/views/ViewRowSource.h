#pragma once

#include "database/SortKeyRanges.h"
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
    bool isOpen() const { return ranges_ ? ranges_->isOpen() : whole_.isOpen(); }

private:
    void open();
    jet::Recordset& rows();

    jet::Database& db_;
    QString savedQuery_;
    ViewReading reading_;
    jet::Recordset whole_;
    std::optional<database::SortKeyRanges> ranges_;
    QStringList fields_;
    qint64 read_ = 0; // rows handed out
    bool ended_ = false;
};

} // namespace lexo::views
