#include "MeaningStore.h"

#include "AutoAssignment.h"
#include "DerivedData.h"

#include "jet/Database.h"
#include "jet/JetLike.h"
#include "jet/Recordset.h"

namespace lexo::editor {

namespace {

std::vector<MeaningRow> rowsOf(jet::Recordset rs) {
    std::vector<MeaningRow> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()),
                        static_cast<std::int32_t>(rs.value(1).toLongLong()), rs.value(2).toString()});
    return rows;
}

} // namespace

std::vector<MeaningRow> MeaningStore::meaningsOf(std::int32_t entryId) const {
    return rowsOf(db_.openRecordset(
        QStringLiteral("SELECT ID_Wortbedeutung, ID_Woerterbuch, Wortbedeutung FROM Wortbedeutung "
                       "WHERE ID_Woerterbuch = pWortID ORDER BY Wortbedeutung, ID_Wortbedeutung"),
        jet::RecordsetType::ForwardOnly, {{QStringLiteral("pWortID"), entryId}}));
}

std::int32_t MeaningStore::add(std::int32_t entryId, const QString& text, const QString& dbPath) {
    if (text.trimmed().isEmpty())
        return 0;
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung, DatabaseName) "
                               "VALUES (pWortID, pText, pPath)"),
                {{QStringLiteral("pWortID"), entryId},
                 {QStringLiteral("pText"), text},
                 {QStringLiteral("pPath"), dbPath}});
    const auto id = static_cast<std::int32_t>(db_.lastInsertId());
    autoAssignToMeaning(db_, id);
    derived_.updateWortbedeutungFlatRow(db_, id);
    t.commit();
    return id;
}

void MeaningStore::rename(std::int32_t meaningId, const QString& text) {
    db_.execute(
        QStringLiteral("UPDATE Wortbedeutung SET Wortbedeutung = pText WHERE ID_Wortbedeutung = pMeaningID"),
        {{QStringLiteral("pText"), text}, {QStringLiteral("pMeaningID"), meaningId}});
}

void MeaningStore::remove(std::int32_t meaningId) {
    db_.execute(QStringLiteral("DELETE FROM Wortbedeutung WHERE ID_Wortbedeutung = pMeaningID"),
                {{QStringLiteral("pMeaningID"), meaningId}});
}

std::vector<MeaningRow> MeaningStore::lookup(const QString& typed) const {
    return rowsOf(db_.openRecordset(
        QStringLiteral("SELECT ID_Wortbedeutung, ID_Woerterbuch, Wortbedeutung FROM Wortbedeutung "
                       "WHERE Wortbedeutung LIKE pPattern ORDER BY Wortbedeutung, ID_Wortbedeutung"),
        jet::RecordsetType::ForwardOnly,
        {{QStringLiteral("pPattern"), jet::escapeLikeLiteral(typed) + QLatin1Char('*')}}));
}

} // namespace lexo::editor
