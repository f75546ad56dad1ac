#include "CrossReferenceFlat.h"

#include "CrossReferenceTexts.h"

#include "database/flat/FlatList.h"
#include "database/flat/FlatReportStamp.h"
#include "database/flat/FlatRowRefresh.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

#include <QHash>

#include <optional>
#include <vector>

namespace lexo::services {

namespace {

std::int32_t idOf(const QVariant& v) {
    return static_cast<std::int32_t>(v.toLongLong());
}

// The entries changed at or after the stamp; a Null change time counts as unchanged.
std::vector<std::int32_t> changedEntries(jet::Database& db, const std::optional<QDateTime>& since) {
    std::vector<std::int32_t> ids;
    jet::Recordset rs = db.openRecordset(
        QStringLiteral(
            "SELECT ID_Woerterbuch, DateTimeStampLastChange FROM Woerterbuch ORDER BY ID_Woerterbuch;"),
        jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        if (since) {
            const ChangeStamp changed = changeStampOf(rs.value(1));
            if (!changed || *changed < *since)
                continue;
        }
        ids.push_back(idOf(rs.value(0)));
    }
    return ids;
}

QHash<std::int32_t, QString> crossReferenceTexts(jet::Database& db) {
    QHash<std::int32_t, database::FlatList> lists;
    jet::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT ID_Woerterbuch, Querverweis FROM Querverweis"
                                        " ORDER BY ID_Woerterbuch, Querverweis, ID_Querverweis;"),
                         jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        const std::int32_t id = idOf(rs.value(0));
        auto it = lists.find(id);
        if (it == lists.end())
            it = lists.insert(id, database::FlatList(database::FlatListKind::SparseSkipEmpty));
        it->add(rs.value(1));
    }
    QHash<std::int32_t, QString> texts;
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        texts.insert(it.key(), it->text());
    return texts;
}

struct FlatCell {
    qint64 key = 0;
    QString text;
};

// The first flat row of each entry with its present text.
QHash<std::int32_t, FlatCell> flatCells(jet::Database& db) {
    QHash<std::int32_t, FlatCell> cells;
    jet::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT ID_WoerterbuchFlat, ID_Woerterbuch, Querverweise FROM WoerterbuchFlat"
                       " ORDER BY ID_WoerterbuchFlat;"),
        jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        const std::int32_t id = idOf(rs.value(1));
        if (!cells.contains(id))
            cells.insert(id, {rs.value(0).toLongLong(), rs.value(2).toString()});
    }
    return cells;
}

} // namespace

CrossReferenceRefresh UpdateCrosslinksInWoerterbuchFlat(jet::Database& db, const RefreshStep& step) {
    const std::optional<QDateTime> since = database::readReportStamp(db);
    const QHash<std::int32_t, QString> texts = crossReferenceTexts(db);
    const QHash<std::int32_t, FlatCell> cells = flatCells(db);
    std::vector<std::int32_t> work;
    for (const std::int32_t id : changedEntries(db, since)) {
        const auto cell = cells.find(id);
        const bool stale = cell != cells.end() && !cell->text.isEmpty();
        if (texts.contains(id) || stale)
            work.push_back(id);
    }
    if (work.empty())
        return CrossReferenceRefresh::NoRows;

    jet::Transaction t(db);
    const qint64 total = static_cast<qint64>(work.size());
    qint64 done = 0;
    for (const std::int32_t id : work) {
        if (step)
            step(++done, total);
        const QString text = texts.value(id);
        const auto cell = cells.find(id);
        if (cell != cells.end()) {
            db.execute(QStringLiteral(
                           "UPDATE WoerterbuchFlat SET Querverweise = pText WHERE ID_WoerterbuchFlat = pKey"),
                       {{QStringLiteral("pText"), text}, {QStringLiteral("pKey"), cell->key}});
            continue;
        }
        std::optional<jet::JetError> failure;
        if (database::UpdateWoerterbuchFlatRow(db, id, [&failure](const jet::JetError& e) { failure = e; }) ==
            database::FlatRowOutcome::Failed)
            throw failure.value_or(
                jet::JetError(jet::ErrorCode::Generic, QStringLiteral("The report row was not written.")));
    }
    t.commit();
    return CrossReferenceRefresh::Refreshed;
}

void deleteAllCrossReferences(jet::Database& db) {
    jet::Transaction t(db);
    db.execute(QStringLiteral("delete * from Querverweis"));
    db.execute(QStringLiteral("UPDATE  woerterbuchflat SET Querverweise = '';"));
    db.execute(QStringLiteral("UPDATE  woerterbuch SET DateTimeStampLastChange = pNow;"),
               {{QStringLiteral("pNow"), jet::toIsoDateTime(database::reportStampNow())}});
    t.commit();
}

} // namespace lexo::services
