#pragma once

#include "jet/Recordset.h"

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::filter {

// Stores a rewritten statement as the text of the scratch saved query SQLTemp (for this
// connection; the file is not written) and opens it.
jet::Recordset openThroughSqlTemp(jet::Database& db, const QString& statement,
                                  jet::RecordsetType type = jet::RecordsetType::Dynaset);
// The same as a dynaset run on first use, then on the first row findCriteria matches (past the
// last row when none does or it is empty).
jet::Recordset openThroughSqlTempOnUse(jet::Database& db, const QString& statement,
                                       const QString& findCriteria);

} // namespace lexo::filter
