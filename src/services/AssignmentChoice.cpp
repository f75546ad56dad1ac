#include "AssignmentChoice.h"

#include "MasterListTable.h"

#include "jet/Database.h"

namespace lexo::services {

std::vector<PickItem> loadPickList(jet::Database& db, PropertyKind kind) {
    const MasterListTable t =
        masterListTable(kind == PropertyKind::Attributes ? MasterList::Attributes : MasterList::SubjectAreas);
    jet::Recordset rs = db.openRecordset(QString::fromLatin1(t.query), jet::RecordsetType::Snapshot);
    const QString idField = QString::fromLatin1(t.key);
    const QString nameField = QString::fromLatin1(t.name);
    std::vector<PickItem> items;
    for (; !rs.eof(); rs.moveNext())
        items.push_back({rs.value(idField).toLongLong(), rs.value(nameField).toString()});
    return items;
}

bool ChosenItems::add(const PickItem& item) {
    if (contains(item.name))
        return false;
    items_.push_back(item);
    return true;
}

void ChosenItems::removeAt(int index) {
    if (index >= 0 && index < size())
        items_.erase(items_.begin() + index);
}

bool ChosenItems::contains(const QString& name) const {
    for (const PickItem& item : items_)
        if (item.name.compare(name, Qt::CaseSensitive) == 0)
            return true;
    return false;
}

std::vector<qint64> ChosenItems::ids() const {
    std::vector<qint64> ids;
    ids.reserve(items_.size());
    for (const PickItem& item : items_)
        ids.push_back(item.id);
    return ids;
}

} // namespace lexo::services
