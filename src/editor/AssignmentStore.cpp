#include "AssignmentStore.h"

#include "DerivedData.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::editor {

namespace {

struct Names {
    QString attributeTable, subjectTable, ownerColumn, subjectColumn;
};

// Table and column names come from this table only.
Names namesOf(AssignmentOwner owner) {
    if (owner == AssignmentOwner::Entry)
        return {QStringLiteral("relWoertWKat"), QStringLiteral("relWoertSachgebiet"),
                QStringLiteral("ID_Woerterbuch"), QStringLiteral("ID_WSachgebiet")};
    return {QStringLiteral("relWortbedWKat"), QStringLiteral("relWortbedSachgebiet"),
            QStringLiteral("ID_Wortbedeutung"), QStringLiteral("ID_Sachgebiet")};
}

const QString kOwner = QStringLiteral("pOwnerID");
const QString kItem = QStringLiteral("pItemID");

} // namespace

void AssignmentStore::refreshFlat(std::int32_t ownerId) {
    if (owner_ == AssignmentOwner::Entry)
        derived_.updateWoerterbuchFlatRow(db_, ownerId);
    else
        derived_.updateWortbedeutungFlatRow(db_, ownerId);
}

std::vector<AttributeAssignment> AssignmentStore::attributesOf(std::int32_t ownerId) const {
    const Names n = namesOf(owner_);
    jet::Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT r.ID_WKategorie, k.Kategorie, r.KategorieWert FROM ") + n.attributeTable +
            QStringLiteral(" AS r INNER JOIN WKategorie AS k ON k.ID_WKategorie = r.ID_WKategorie WHERE r.") +
            n.ownerColumn + QStringLiteral(" = pOwnerID ORDER BY k.Kategorie"),
        jet::RecordsetType::ForwardOnly, {{kOwner, ownerId}});
    std::vector<AttributeAssignment> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()), rs.value(1).toString(),
                        rs.value(2).toString()});
    return rows;
}

std::vector<SubjectAssignment> AssignmentStore::subjectsOf(std::int32_t ownerId) const {
    const Names n = namesOf(owner_);
    jet::Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT s.ID_Sachgebiet, s.Sachgebiet FROM ") + n.subjectTable +
            QStringLiteral(" AS r INNER JOIN WSachgebiet AS s ON s.ID_Sachgebiet = r.") + n.subjectColumn +
            QStringLiteral(" WHERE r.") + n.ownerColumn + QStringLiteral(" = pOwnerID ORDER BY s.Sachgebiet"),
        jet::RecordsetType::ForwardOnly, {{kOwner, ownerId}});
    std::vector<SubjectAssignment> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()), rs.value(1).toString()});
    return rows;
}

AssignResult AssignmentStore::assignAttribute(std::int32_t ownerId, std::int32_t attributeId) {
    const Names n = namesOf(owner_);
    const jet::Params p{{kOwner, ownerId}, {kItem, attributeId}};
    jet::Transaction t(db_);
    if (db_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + n.attributeTable + QStringLiteral(" WHERE ") +
                       n.ownerColumn + QStringLiteral(" = pOwnerID AND ID_WKategorie = pItemID"),
                   p)
            .toLongLong() > 0)
        return AssignResult::Duplicate;
    db_.execute(QStringLiteral("INSERT INTO ") + n.attributeTable + QStringLiteral(" (") + n.ownerColumn +
                    QStringLiteral(", ID_WKategorie) VALUES (pOwnerID, pItemID)"),
                p);
    refreshFlat(ownerId);
    t.commit();
    return AssignResult::Assigned;
}

void AssignmentStore::removeAttribute(std::int32_t ownerId, std::int32_t attributeId) {
    const Names n = namesOf(owner_);
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("DELETE FROM ") + n.attributeTable + QStringLiteral(" WHERE ") +
                    n.ownerColumn + QStringLiteral(" = pOwnerID AND ID_WKategorie = pItemID"),
                {{kOwner, ownerId}, {kItem, attributeId}});
    refreshFlat(ownerId);
    t.commit();
}

void AssignmentStore::setAttributeValue(std::int32_t ownerId, std::int32_t attributeId,
                                        const QString& value) {
    const Names n = namesOf(owner_);
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("UPDATE ") + n.attributeTable +
                    QStringLiteral(" SET KategorieWert = pValue WHERE ") + n.ownerColumn +
                    QStringLiteral(" = pOwnerID AND ID_WKategorie = pItemID"),
                {{QStringLiteral("pValue"), value}, {kOwner, ownerId}, {kItem, attributeId}});
    if (owner_ == AssignmentOwner::Meaning || ownerId != 0)
        refreshFlat(ownerId);
    t.commit();
}

AssignResult AssignmentStore::assignSubject(std::int32_t ownerId, std::int32_t subjectId) {
    const Names n = namesOf(owner_);
    const jet::Params p{{kOwner, ownerId}, {kItem, subjectId}};
    const QString where = QStringLiteral(" WHERE ") + n.ownerColumn + QStringLiteral(" = pOwnerID AND ") +
                          n.subjectColumn + QStringLiteral(" = pItemID");
    jet::Transaction t(db_);
    if (db_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + n.subjectTable + where, p).toLongLong() > 0)
        return AssignResult::Duplicate;
    db_.execute(QStringLiteral("INSERT INTO ") + n.subjectTable + QStringLiteral(" (") + n.ownerColumn +
                    QStringLiteral(", ") + n.subjectColumn + QStringLiteral(") VALUES (pOwnerID, pItemID)"),
                p);
    refreshFlat(ownerId);
    t.commit();
    return AssignResult::Assigned;
}

void AssignmentStore::removeSubject(std::int32_t ownerId, std::int32_t subjectId) {
    const Names n = namesOf(owner_);
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("DELETE FROM ") + n.subjectTable + QStringLiteral(" WHERE ") + n.ownerColumn +
                    QStringLiteral(" = pOwnerID AND ") + n.subjectColumn + QStringLiteral(" = pItemID"),
                {{kOwner, ownerId}, {kItem, subjectId}});
    refreshFlat(ownerId);
    t.commit();
}

} // namespace lexo::editor
