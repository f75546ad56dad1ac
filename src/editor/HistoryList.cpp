#include "HistoryList.h"

#include "jet/Database.h"
#include "jet/JetDate.h"
#include "jet/Params.h"
#include "jet/Recordset.h"

namespace lexo::editor {

std::optional<QDateTime> historySince(int periodItem, const QDateTime& now) {
    if (periodItem <= 0 || periodItem >= static_cast<int>(kHistoryPeriodDays.size()))
        return std::nullopt;
    return now.addDays(-kHistoryPeriodDays[static_cast<std::size_t>(periodItem)]);
}

std::vector<HistoryRow> historyRows(jet::Database& db, HistoryKind kind, int periodItem,
                                    const QDateTime& now) {
    const bool isNew = kind == HistoryKind::NewEntries;
    QString sql = isNew
                      ? QStringLiteral("SELECT ID_Woerterbuch, Begriff, DateTimeStamp FROM NewHistory1")
                      : QStringLiteral("SELECT ID_Woerterbuch, Begriff, DateLastChange FROM ChangeHistory1");
    jet::Params params;
    if (const auto since = historySince(periodItem, now)) {
        sql += isNew ? QStringLiteral(" WHERE DateTimeStamp > pSince")
                     : QStringLiteral(" WHERE DateLastChange > pSince");
        params.set(QStringLiteral("pSince"), jet::toIsoDateTime(*since));
    }
    sql += isNew ? QStringLiteral(" ORDER BY DateTimeStamp DESC")
                 : QStringLiteral(" ORDER BY DateLastChange DESC");
    std::vector<HistoryRow> rows;
    auto rs = db.openRecordset(sql, jet::RecordsetType::ForwardOnly, params);
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()), rs.value(1).toString(),
                        rs.value(2).toString()});
    return rows;
}

void emptyHistory(jet::Database& db, HistoryKind kind) {
    db.execute(kind == HistoryKind::NewEntries ? QStringLiteral("DELETE FROM NewHistory")
                                               : QStringLiteral("DELETE FROM ChangeHistory"));
}

} // namespace lexo::editor
