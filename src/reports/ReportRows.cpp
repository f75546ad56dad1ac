#include "ReportRows.h"

#include "jet/Recordset.h"

namespace lexo::reports {

report::ReportTable tableFromRecordset(jet::Recordset& rs) {
    report::ReportTable table(rs.fieldNames());
    const int n = rs.fieldCount();
    QVariantList before;
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) {
            QVariant value = rs.value(i);
            // An entry's texts repeat on each of its meanings' rows: the row before lends
            // them, so that they are held once.
            if (i < before.size() && value.typeId() == before[i].typeId() && value == before[i])
                value = before[i];
            row << value;
        }
        before = row;
        table.addRow(std::move(row));
    }
    return table;
}

} // namespace lexo::reports
