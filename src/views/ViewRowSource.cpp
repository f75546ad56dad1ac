#include "ViewRowSource.h"

#include "jet/Database.h"

namespace lexo::views {

namespace {

// The entries of view 10 (entries without meanings): those without a meaning row, and those
// with a meaning without text. Both statements read only indexes of ids, so a collection where
// every entry has its meanings is known to have none at once, instead of by reading every entry
// in the order of its key.
const QString kWithoutMeaningView = QStringLiteral("ViewBegriffOhneWortBedeutung");
const QString kNoMeaningRow = QStringLiteral(
    "SELECT Woerterbuch.ID_Woerterbuch FROM Woerterbuch WHERE NOT EXISTS (SELECT Wortbedeutung.ID_Woerterbuch"
    " FROM Wortbedeutung WHERE Wortbedeutung.ID_Woerterbuch = Woerterbuch.ID_Woerterbuch)");
const QString kMeaningWithoutText = QStringLiteral(
    "SELECT Wortbedeutung.ID_Woerterbuch FROM Wortbedeutung WHERE Wortbedeutung.Wortbedeutung Is Null");

qint64 countUpTo(jet::Database& db, const QString& sql, qint64 most) {
    jet::Recordset rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly);
    qint64 n = 0;
    for (; n <= most && !rs.eof(); rs.moveNext())
        ++n;
    return n;
}

} // namespace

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
    return ranges_ && !readsFew() ? ranges_->rows() : whole_;
}

bool ViewRowSource::readsFew() const {
    return few_.value_or(false) && fewCount_ > 0;
}

bool ViewRowSource::fewEntries() {
    if (!few_) {
        few_ = false;
        if (ranges_ && savedQuery_.compare(kWithoutMeaningView, Qt::CaseInsensitive) == 0) {
            const qint64 none = countUpTo(db_, kNoMeaningRow, kFewEntries);
            fewCount_ = none > kFewEntries ? none : none + countUpTo(db_, kMeaningWithoutText, kFewEntries);
            few_ = fewCount_ <= kFewEntries;
        }
    }
    return *few_;
}

void ViewRowSource::open() {
    ended_ = false;
    if (fewEntries() && fewCount_ > 0) {
        // The view's own statement kept to those entries, sorted as a whole.
        whole_ = db_.openRecordset(
            database::entryRangeText(db_, savedQuery_,
                                     QStringLiteral("Woerterbuch.ID_Woerterbuch IN (") + kNoMeaningRow +
                                         QStringLiteral(") OR Woerterbuch.ID_Woerterbuch IN (") +
                                         kMeaningWithoutText + QLatin1Char(')')),
            jet::RecordsetType::ForwardOnly);
    } else if (ranges_) {
        // With none, only the first range is opened (the entries without a key, read by the
        // key's index), which gives the field names.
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
    if (fewEntries() && fewCount_ == 0) {
        rows().close();
        ended_ = true;
        return true;
    }
    while (rows().eof()) {
        if (!ranges_ || readsFew() || !ranges_->openNext()) {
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
    few_.reset(); // an edit may have changed which entries the view holds
}

} // namespace lexo::views
