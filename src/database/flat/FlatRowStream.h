#pragma once

#include "jet/Params.h"
#include "jet/Recordset.h"

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// The related rows of many owners (entries or meanings) read in one pass: a forward-only
// statement whose first column is the owner id, sorted by it. Owners are visited in
// ascending order; the rows of owners passed over are skipped.
class FlatRowStream {
public:
    FlatRowStream(jet::Database& db, const QString& jetSql, const jet::Params& params = {});

    // Skips the rows of owners below owner; true while the current row is one of owner's.
    bool at(qint64 owner);
    // Field `column` of the current row (column 0 is the owner).
    QVariant value(int column) const { return rows_.value(column); }
    void next();

private:
    void readOwner();

    jet::Recordset rows_;
    bool end_ = false;
    qint64 owner_ = 0;
};

// A name column and its abbreviation column, as both flat tables hold them.
struct FlatNameLists {
    QString names;
    QString abbreviations;
};
// The subject areas of one owner from a stream of (owner, name, abbreviation) rows.
FlatNameLists readFlatSubjects(FlatRowStream& rows, qint64 owner);
// The attributes of one owner from a stream of (owner, name, abbreviation, value) rows, each
// item with its value.
FlatNameLists readFlatAttributes(FlatRowStream& rows, qint64 owner);

} // namespace lexo::database
