#include "FlatRowStream.h"

#include "FlatList.h"

#include "jet/Database.h"

#include <limits>

namespace lexo::database {

FlatRowStream::FlatRowStream(jet::Database& db, const QString& jetSql, const jet::Params& params)
    : rows_(db.openRecordset(jetSql, jet::RecordsetType::ForwardOnly, params)) {
    readOwner();
}

void FlatRowStream::readOwner() {
    end_ = rows_.eof();
    if (end_)
        return;
    // A related row without an owner belongs to nobody; it sorts first and is passed over.
    owner_ = rows_.isNull(0) ? std::numeric_limits<qint64>::min() : rows_.int64Value(0);
}

bool FlatRowStream::at(qint64 owner) {
    while (!end_ && owner_ < owner)
        next();
    return !end_ && owner_ == owner;
}

void FlatRowStream::next() {
    rows_.moveNext();
    readOwner();
}

FlatNameLists readFlatSubjects(FlatRowStream& rows, qint64 owner) {
    FlatList names(FlatListKind::Sparse);
    FlatList abbreviations(FlatListKind::Sparse);
    for (; rows.at(owner); rows.next()) {
        names.add(rows.value(1));
        abbreviations.add(rows.value(2));
    }
    return {names.text(), abbreviations.text()};
}

FlatNameLists readFlatAttributes(FlatRowStream& rows, qint64 owner) {
    FlatList names(FlatListKind::PerRow);
    FlatList abbreviations(FlatListKind::PerRow);
    for (; rows.at(owner); rows.next()) {
        const QVariant value = rows.value(3);
        names.add(flatAttributeItem(rows.value(1), value));
        abbreviations.add(flatAttributeItem(rows.value(2), value));
    }
    return {names.text(), abbreviations.text()};
}

} // namespace lexo::database
