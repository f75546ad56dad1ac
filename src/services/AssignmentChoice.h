#pragma once

#include "shell/PropertyKind.h"

#include <QString>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

using shell::PropertyKind;

struct PickItem {
    qint64 id = 0;
    QString name;
};

// The rows of the pick list: OrderWKategorie or OrderWSachgebiet, by name.
std::vector<PickItem> loadPickList(jet::Database& db, PropertyKind kind);

// The chosen items of a chooser: names with their ids, item for item; a name (compared
// case-sensitively) is chosen once.
class ChosenItems {
public:
    // False when the name is chosen already (nothing is added).
    bool add(const PickItem& item);
    void removeAt(int index);
    void clear() { items_.clear(); }
    bool contains(const QString& name) const;
    bool isEmpty() const { return items_.empty(); }
    int size() const { return static_cast<int>(items_.size()); }
    const PickItem& at(int index) const { return items_.at(static_cast<size_t>(index)); }
    std::vector<qint64> ids() const;

private:
    std::vector<PickItem> items_;
};

} // namespace lexo::services
