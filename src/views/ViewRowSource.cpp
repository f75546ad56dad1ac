#include "ViewRowSource.h"

#include "jet/Database.h"

namespace lexo::views {

ViewRowSource::ViewRowSource(jet::Database& db, QString savedQuery, ViewReading reading, int entriesPerRange)
    : db_(db), savedQuery_(std::move(savedQuery)), reading_(reading) {
    if (reading_ == ViewReading::ByEntryRange)
        ranges_.emplace(
            db_,
            [this](const QString& condition) {
                return database::entryRangeText(db_, savedQuery_, condition);
            },
            entriesPerRange);
}

jet::Recordset& ViewRowSource::rows() {
    return ranges_ ? ranges_->rows() : whole_;
}

void ViewRowSource::open() {
    ended_ = false;
    if (ranges_) {
        ranges_->restart();
        ranges_->openNext();
    } else {
        whole_ = db_.openRecordset(savedQuery_, jet::RecordsetType::ForwardOnly);
    }
    // Pass over what was read before the source was last closed.
    const qint64 skip = read_;
    read_ = 0;
    std::vector<QVariant> row;
    while (read_ < skip && next(row)) {
    }
}

QStringList ViewRowSource::fieldNames() {
    if (fields_.isEmpty()) {
        if (!rows().isOpen())
            open();
        fields_ = rows().fieldNames();
    }
    return fields_;
}

bool ViewRowSource::atEnd() {
    if (ended_)
        return true;
    if (!rows().isOpen())
        open();
    while (rows().eof()) {
        if (!ranges_ || !ranges_->openNext()) {
            rows().close();
            ended_ = true;
            return true;
        }
    }
    return false;
}

bool ViewRowSource::next(std::vector<QVariant>& row) {
    if (atEnd())
        return false;
    jet::Recordset& rs = rows();
    const int columns = rs.fieldCount();
    row.assign(std::size_t(columns), QVariant());
    for (int c = 0; c < columns; ++c)
        row[std::size_t(c)] = rs.value(c);
    rs.moveNext();
    ++read_;
    return true;
}

void ViewRowSource::close() {
    rows().close();
}

void ViewRowSource::restart() {
    rows().close();
    read_ = 0;
    ended_ = false;
}

} // namespace lexo::views
