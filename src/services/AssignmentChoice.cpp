#include "AssignmentChoice.h"

#include "jet/Database.h"

namespace lexo::services {

std::vector<PickItem> loadPickList(jet::Database& db, PropertyKind kind) {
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
    for (const PickItem& item : items_)
        ids.push_back(item.id);
    return ids;
}

} // namespace lexo::services
