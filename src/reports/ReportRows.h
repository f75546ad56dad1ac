#pragma once

#include "report/ReportTable.h"

namespace lexo::jet {
class Recordset;
}

namespace lexo::reports {

// Every row of a recordset from its current row on, with the recordset's field names.
report::ReportTable tableFromRecordset(jet::Recordset& rs);

} // namespace lexo::reports
