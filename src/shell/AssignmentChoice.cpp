#include "AssignmentChoice.h"

#include "jet/Database.h"

namespace lexo::shell {

std::vector<PickItem> readPickList(jet::Database& db, PropertyKind kind) {
    const bool attributes = kind == PropertyKind::Attributes;
    jet::Recordset rs =
        db.openRecordset(attributes ? QStringLiteral("OrderWKategorie") : QStringLiteral("OrderWSachgebiet"),
                         jet::RecordsetType::Snapshot);
    const QString idField = attributes ? QStringLiteral("ID_WKategorie") : QStringLiteral("ID_Sachgebiet");
    const QString nameField = attributes ? QStringLiteral("Kategorie") : QStringLiteral("Sachgebiet");
    std::vector<PickItem> items;
    for (; !rs.eof(); rs.moveNext())
        items.push_back({rs.value(idField).toLongLong(), rs.value(nameField).toString()});
    return items;
}

AddResult ChosenItems::add(const PickItem& item) {
    if (contains(item.name))
        return AddResult::Duplicate;
    items_.push_back(item);
    return AddResult::Added;
}

void ChosenItems::removeAt(int index) {
    if (index >= 0 && index < size())
        items_.erase(items_.begin() + index);
}

int ChosenItems::find(const QString& name) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].name.compare(name, Qt::CaseSensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

std::vector<qint64> ChosenItems::ids() const {
    std::vector<qint64> ids;
    ids.reserve(items_.size());
    for (const PickItem& item : items_)
        ids.push_back(item.id);
    return ids;
}

ChosenAssignments chosenAssignments(const ChosenItems& attributes, const ChosenItems& subjects) {
    return {attributes.ids(), subjects.ids()};
}

void WriteChosenAssignments(jet::Database& db, qint64 entryId, const ChosenAssignments& chosen) {
    for (const qint64 id : chosen.attributeIds)
        db.execute(
            QStringLiteral("PARAMETERS pEntry Long, pList Long; "
                           "INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie) VALUES (pEntry, pList)"),
            {{QStringLiteral("pEntry"), entryId}, {QStringLiteral("pList"), id}});
    for (const qint64 id : chosen.subjectIds)
        db.execute(
            QStringLiteral(
                "PARAMETERS pEntry Long, pList Long; "
                "INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) VALUES (pEntry, pList)"),
            {{QStringLiteral("pEntry"), entryId}, {QStringLiteral("pList"), id}});
}

} // namespace lexo::shell
