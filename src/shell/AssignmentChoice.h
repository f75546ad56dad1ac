#pragma once

#include <QString>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {

// Which list a chooser, a removal or a deletion works on. A window keeps the kind it was
// filled with, so that chosen ids are never used against the other list.
enum class PropertyKind { Attributes, SubjectAreas };

// An attribute or subject area of a pick list: its row id and its name.
struct PickItem {
    qint64 id = 0;
    QString name;
};

// The rows of a kind's pick list, by name (OrderWKategorie or OrderWSachgebiet).
std::vector<PickItem> readPickList(jet::Database& db, PropertyKind kind);

enum class AddResult { Added, Duplicate };

// The chosen items of a chooser: names with their ids, in the order chosen. A name stands at
// most once, compared exactly, letter case included.
class ChosenItems {
public:
    AddResult add(const PickItem& item);
    // Nothing happens for a position outside the list.
    void removeAt(int index);
    // The position of an exactly equal name, or -1.
    int find(const QString& name) const;
    bool contains(const QString& name) const { return find(name) >= 0; }
    void clear() { items_.clear(); }
    bool isEmpty() const { return items_.empty(); }
    int size() const { return static_cast<int>(items_.size()); }
    const PickItem& at(int index) const { return items_.at(static_cast<size_t>(index)); }
    const std::vector<PickItem>& items() const { return items_; }
    std::vector<qint64> ids() const;

private:
    std::vector<PickItem> items_;
};

// What an import run reads of the chooser: only the ids travel.
struct ChosenAssignments {
    std::vector<qint64> attributeIds; // WKategorie.ID_WKategorie
    std::vector<qint64> subjectIds;   // WSachgebiet.ID_Sachgebiet
};

ChosenAssignments chosenAssignments(const ChosenItems& attributes, const ChosenItems& subjects);

// The assignment rows of one new entry: one relWoertWKat row per attribute (no value), then one
// relWoertSachgebiet row per subject area, in list order. Throws jet::JetError when the
// collection refuses a row (an id whose list item was deleted meanwhile).
void WriteChosenAssignments(jet::Database& db, qint64 entryId, const ChosenAssignments& chosen);

} // namespace lexo::shell
