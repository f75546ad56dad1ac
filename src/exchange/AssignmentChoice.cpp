#include "AssignmentChoice.h"

#include "jet/Database.h"

namespace lexo::exchange {

AddResult ChosenList::add(const QString& name, std::int32_t id) {
    if (find(name) >= 0)
        return AddResult::Duplicate;
    items_.push_back({name, id});
    return AddResult::Added;
}

void ChosenList::remove(int position) {
    if (position >= 0 && position < static_cast<int>(items_.size()))
        items_.erase(items_.begin() + position);
}

int ChosenList::find(const QString& name) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].name.compare(name, Qt::CaseSensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

ChosenAssignments chosenAssignments(const ChosenList& attributes, const ChosenList& subjects) {
    ChosenAssignments c;
    for (const ChosenItem& i : attributes.items())
        c.attributeIds.push_back(i.id);
    for (const ChosenItem& i : subjects.items())
        c.subjectIds.push_back(i.id);
    return c;
}

void WriteChosenAssignments(jet::Database& db, std::int32_t entryId, const ChosenAssignments& chosen) {
    for (std::int32_t id : chosen.attributeIds)
        db.execute(
            QStringLiteral("PARAMETERS pEntry Long, pList Long; "
                           "INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie) VALUES (pEntry, pList)"),
            {{QStringLiteral("pEntry"), entryId}, {QStringLiteral("pList"), id}});
    for (std::int32_t id : chosen.subjectIds)
        db.execute(
            QStringLiteral(
                "PARAMETERS pEntry Long, pList Long; "
                "INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) VALUES (pEntry, pList)"),
            {{QStringLiteral("pEntry"), entryId}, {QStringLiteral("pList"), id}});
}

} // namespace lexo::exchange
