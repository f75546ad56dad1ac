#include "AutoAssignStore.h"

#include "MasterListTable.h"

#include "jet/Database.h"

namespace lexo::services {

namespace {

const char* columnOf(AutoAssignFlag flag) {
    return flag == AutoAssignFlag::Entry ? "AutoZuordnungZuBegriff" : "AutoZuordnungZuWortbedeutung";
}

std::vector<AutoAssignRow> readRows(jet::Database& db, const QString& sql) {
    std::vector<AutoAssignRow> rows;
    jet::Recordset rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()), rs.value(1).toString(),
                        rs.value(2).toBool(), rs.value(3).toBool()});
    return rows;
}

QString selectOf(const MasterListTable& s) {
    return QStringLiteral("SELECT %1, %2, AutoZuordnungZuBegriff, AutoZuordnungZuWortbedeutung FROM %3")
        .arg(QLatin1String(s.key), QLatin1String(s.name), QLatin1String(s.table));
}

} // namespace

std::vector<AutoAssignRow> AutoAssignStore::rows(MasterList list) const {
    const MasterListTable s = masterListTable(list);
    return readRows(db_,
                    selectOf(s) +
                        QStringLiteral(" ORDER BY %1, %2;").arg(QLatin1String(s.name), QLatin1String(s.key)));
}

std::vector<AutoAssignRow> AutoAssignStore::flagged(MasterList list, AutoAssignFlag flag) const {
    const MasterListTable s = masterListTable(list);
    return readRows(db_, selectOf(s) + QStringLiteral(" WHERE %1 = TRUE ORDER BY %2, %3;")
                                           .arg(QLatin1String(columnOf(flag)), QLatin1String(s.name),
                                                QLatin1String(s.key)));
}

void AutoAssignStore::setFlag(MasterList list, std::int32_t id, AutoAssignFlag flag, bool on) {
    const MasterListTable s = masterListTable(list);
    db_.execute(QStringLiteral("UPDATE %1 SET %2 = pOn WHERE %3 = pId;")
                    .arg(QLatin1String(s.table), QLatin1String(columnOf(flag)), QLatin1String(s.key)),
                {{QStringLiteral("pOn"), on ? -1 : 0}, {QStringLiteral("pId"), id}});
}

void AutoAssignStore::clearEverywhere(AutoAssignFlag flag) {
    jet::Transaction t(db_);
    const QString column = QLatin1String(columnOf(flag));
    db_.execute(QStringLiteral("UPDATE  WKategorie SET %1 = 0;").arg(column));
    db_.execute(QStringLiteral("UPDATE  WSachgebiet SET %1 = 0;").arg(column));
    t.commit();
}

} // namespace lexo::services
