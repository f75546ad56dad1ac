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

} // namespace lexo::filter
