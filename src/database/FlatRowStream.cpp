#include "FlatRowStream.h"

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
    const QVariant owner = rows_.value(0);
    // A related row without an owner belongs to nobody; it sorts first and is passed over.
    owner_ = owner.isNull() ? std::numeric_limits<qint64>::min() : owner.toLongLong();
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

} // namespace lexo::database
