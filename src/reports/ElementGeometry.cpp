#include "ElementGeometry.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "report/ReportError.h"

#include <limits>

namespace lexo::reports {

namespace {

constexpr std::array<ReportElement, 13> kElements{{{1, 465},
                                                   {3, 20},
                                                   {4, 152},
                                                   {5, 153},
                                                   {11, 167},
                                                   {12, 188},
                                                   {6, 21},
                                                   {8, 487},
                                                   {7, 384},
                                                   {2, 165},
                                                   {13, 334},
                                                   {9, 170},
                                                   {10, 171}}};

const QString kSelect = QStringLiteral("SELECT ID_StandardReports, Eigenschaftswert FROM StandardReports "
                                       "ORDER BY ID_StandardReports");

int entry(int number, int value) {
    return number + 13 * value; // 0-based index of Left (0), Top, Height, Width
}

} // namespace

ReportElement reportElement(int index) {
    if (index < 0 || index >= int(kElements.size()))
        throw report::ReportError(report::ReportErrorCode::ObjectNotFound,
                                  QStringLiteral("No report element %1").arg(index));
    return kElements[index];
}

ElementGeometry ElementGeometry::load(jet::Database& db) {
    ElementGeometry g;
    jet::Recordset rs = db.openRecordset(kSelect, jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant v = rs.value(1);
        if (v.isNull())
            throw jet::JetError(jet::ErrorCode::TypeMismatch, QStringLiteral("Invalid use of Null"));
        g.values_ << v.toString();
    }
    return g;
}

ElementValues ElementGeometry::element(int number) const {
    if (entry(number, 3) > values_.size())
        throw report::ReportError(report::ReportErrorCode::ObjectNotFound,
                                  QStringLiteral("Subscript out of range"));
    return {values_[entry(number, 0) - 1], values_[entry(number, 1) - 1], values_[entry(number, 2) - 1],
            values_[entry(number, 3) - 1]};
}

void ElementGeometry::setElement(int number, const ElementValues& values) {
    if (entry(number, 3) > values_.size())
        throw report::ReportError(report::ReportErrorCode::ObjectNotFound,
                                  QStringLiteral("Subscript out of range"));
    for (int i = 0; i < 4; ++i)
        values_[entry(number, i) - 1] = values[i];
}

void ElementGeometry::save(jet::Database& db) const {
    jet::Transaction t(db);
    jet::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM StandardReports ORDER BY ID_StandardReports"));
    for (int k = 0; !rs.eof(); rs.moveNext(), ++k) {
        rs.edit();
        if (k < values_.size() && !values_[k].isEmpty()) {
            bool ok = false;
            const qlonglong v = values_[k].toLongLong(&ok);
            if (!ok || v > std::numeric_limits<std::int32_t>::max())
                throw jet::JetError(jet::ErrorCode::TypeMismatch,
                                    QStringLiteral("Overflow: %1").arg(values_[k]));
            rs.setValue(QStringLiteral("Eigenschaftswert"), v);
        }
        rs.update();
    }
    t.commit();
}

bool acceptsGeometryKey(QChar c) {
    return (c >= u'0' && c <= u'9') || c == QChar(8);
}

} // namespace lexo::reports
