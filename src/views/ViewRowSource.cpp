#include "ViewRowSource.h"

#include "jet/Database.h"

namespace lexo::views {

namespace {

// The entries of view 10 (entries without meanings): those without a meaning row, and those
// with a meaning without text. Both are found through indexes of ids and texts alone, so a
// collection where every entry has its meanings is known to have none at once, instead of by
// reading every entry in the order of its key.
const QString kWithoutMeaningView = QStringLiteral("ViewBegriffOhneWortBedeutung");
const QString kMeaningWithoutText = QStringLiteral(
    "SELECT Wortbedeutung.ID_Woerterbuch FROM Wortbedeutung WHERE Wortbedeutung.Wortbedeutung Is Null");

void addIdsUpTo(jet::Database& db, const QString& sql, qint64 most, std::vector<qint64>& ids) {
    jet::Recordset rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly);
    for (qint64 n = 0; n <= most && !rs.eof(); rs.moveNext(), ++n)
        ids.push_back(rs.value(0).toLongLong());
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
            fewIds_ = db_.keysWithoutMatch(QStringLiteral("Woerterbuch"), QStringLiteral("ID_Woerterbuch"),
                                           QStringLiteral("Wortbedeutung"), QStringLiteral("ID_Woerterbuch"),
                                           kFewEntries);
            if (qint64(fewIds_.size()) <= kFewEntries)
                addIdsUpTo(db_, kMeaningWithoutText, kFewEntries, fewIds_);
            fewCount_ = qint64(fewIds_.size());
            few_ = fewCount_ <= kFewEntries;
        }
    }
    return *few_;
}

void ViewRowSource::open() {
    ended_ = false;
    if (fewEntries() && fewCount_ > 0) {
        // The view's own statement kept to those entries, sorted as a whole.
        QStringList ids;
        ids.reserve(qsizetype(fewIds_.size()));
        for (const qint64 id : fewIds_)
            ids << QString::number(id);
        whole_ =
            db_.openRecordset(database::entryRangeText(db_, savedQuery_,
                                                       QStringLiteral("Woerterbuch.ID_Woerterbuch IN (") +
                                                           ids.join(QLatin1Char(',')) + QLatin1Char(')')),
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
