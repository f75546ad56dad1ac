#pragma once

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
// entries' sort key, range of entries by range, so that the first screen reads only the first
// entries and a grouping (DISTINCTROW) groups one range at a time. Ranges are cut between sort keys, so the
// rows come in the whole query's order and rows of equal keys stay together.
enum class ViewReading { WholeQuery, ByEntryRange };

// The rows of a data view, read forward.
class ViewRowSource {
public:
    static constexpr int kEntriesPerRange = 256;
    static constexpr int kMostEntriesPerRange = 16384;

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
    bool isOpen() const { return rows_.isOpen(); }

private:
    void open();
    bool openNextRange();
    QString rangeText(const QString& condition) const;

    jet::Database& db_;
    QString savedQuery_;
    ViewReading reading_;
    int entriesPerRange_;
    jet::Recordset rows_;
    QStringList fields_;
    qint64 read_ = 0; // rows handed out
    bool ended_ = false;
    // Entry ranges: the null keys first, then (after_, upTo_] by the sort key.
    bool nullRangeDone_ = false;
    std::optional<QString> upTo_; // the last key of the current range; none before the first
    bool keysEnded_ = false;
    int perRange_ = 0;  // entries in the next range
    int rangeRows_ = 0; // rows handed out from the current range
};

} // namespace lexo::views
