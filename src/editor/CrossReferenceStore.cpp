#include "CrossReferenceStore.h"

#include "DerivedData.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::editor {

namespace {

std::int32_t toId(const QVariant& v) {
    return static_cast<std::int32_t>(v.toLongLong());
}

// The id of one reference from entry to target, or 0.
std::int32_t findReference(jet::Database& db, std::int32_t entryId, std::int32_t targetId) {
    const QVariant id =
        db.scalar(QStringLiteral("SELECT MIN(ID_Querverweis) FROM Querverweis WHERE ID_Woerterbuch = pFrom "
                                 "AND ID_WoerterbuchQV = pTo"),
                  {{QStringLiteral("pFrom"), entryId}, {QStringLiteral("pTo"), targetId}});
    return id.isNull() ? 0 : toId(id);
}

void insertReference(jet::Database& db, std::int32_t entryId, std::int32_t targetId, const QString& term) {
    db.execute(QStringLiteral("INSERT INTO Querverweis (ID_Woerterbuch, ID_WoerterbuchQV, Querverweis) "
                              "VALUES (pFrom, pTo, pTerm)"),
               {{QStringLiteral("pFrom"), entryId},
                {QStringLiteral("pTo"), targetId},
                {QStringLiteral("pTerm"), term}});
}

void deleteReference(jet::Database& db, std::int32_t id) {
    db.execute(QStringLiteral("DELETE FROM Querverweis WHERE ID_Querverweis = pId"),
               {{QStringLiteral("pId"), id}});
}

} // namespace

std::vector<CandidateRow> CrossReferenceStore::candidates() const {
    std::vector<CandidateRow> rows;
    auto rs = db_.openRecordset(
        QStringLiteral(
            "SELECT ID_Woerterbuch, ID_Woerterbuch1, Begriff FROM Woerterbuch ORDER BY SortBegriff, "
            "ID_Woerterbuch"),
        jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({toId(rs.value(0)), toId(rs.value(1)), rs.value(2).toString()});
    return rows;
}

std::vector<CrossReferenceRow> CrossReferenceStore::referencesOf(std::int32_t entryId) const {
    std::vector<CrossReferenceRow> rows;
    auto rs = db_.openRecordset(
        QStringLiteral(
            "SELECT ID_Querverweis, ID_Woerterbuch, ID_WoerterbuchQV, Querverweis FROM Querverweis "
            "WHERE ID_Woerterbuch = pWortID ORDER BY Querverweis, ID_Querverweis"),
        jet::RecordsetType::ForwardOnly, {{QStringLiteral("pWortID"), entryId}});
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({toId(rs.value(0)), toId(rs.value(1)), toId(rs.value(2)), rs.value(3).toString()});
    return rows;
}

CrossReferenceAdd CrossReferenceStore::add(std::int32_t entryId, const QString& editedTerm,
                                           const CandidateRow& target, ReverseReference reverse) {
    if (editedTerm.isEmpty())
        return CrossReferenceAdd::NoTerm;
    if (findReference(db_, entryId, target.id) != 0)
        return CrossReferenceAdd::Duplicate;
    jet::Transaction t(db_);
    insertReference(db_, entryId, target.id, target.term);
    const bool writeBack = reverse == ReverseReference::Write && findReference(db_, target.id, entryId) == 0;
    if (writeBack)
        insertReference(db_, target.id, entryId, editedTerm);
    derived_.updateWoerterbuchFlatRow(db_, entryId);
    // The target's flat row lists its own references, the one just written back among them.
    if (writeBack && target.id != entryId)
        derived_.updateWoerterbuchFlatRow(db_, target.id);
    t.commit();
    return CrossReferenceAdd::Added;
}

void CrossReferenceStore::remove(std::int32_t entryId, std::int32_t targetId) {
    jet::Transaction t(db_);
    if (const auto forward = findReference(db_, entryId, targetId))
        deleteReference(db_, forward);
    const auto back = findReference(db_, targetId, entryId);
    if (back != 0)
        deleteReference(db_, back);
    derived_.updateWoerterbuchFlatRow(db_, entryId);
    if (back != 0 && targetId != entryId)
        derived_.updateWoerterbuchFlatRow(db_, targetId);
    t.commit();
}

} // namespace lexo::editor
