#include "ReportRows.h"

#include "jet/Recordset.h"

namespace lexo::reports {

report::ReportTable tableFromRecordset(jet::Recordset& rs) {
    report::ReportTable table(rs.fieldNames());
    const int n = rs.fieldCount();
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << rs.value(i);
        table.addRow(std::move(row));
    }
    return table;
}

} // namespace lexo::reports
