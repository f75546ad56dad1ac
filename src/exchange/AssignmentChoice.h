#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

struct ChosenItem {
    QString name;
    std::int32_t id = 0;
};

enum class AddResult { Added, Duplicate };

// One chosen list of the chooser (attributes or subject areas): the names in the order chosen,
// each with its id. A name stands at most once, compared exactly, letter case included.
class ChosenList {
public:
    AddResult add(const QString& name, std::int32_t id);
    // Nothing happens for a position outside the list.
    void remove(int position);
    // The position of an exactly equal name, or -1.
    int find(const QString& name) const;
    const std::vector<ChosenItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }

private:
    std::vector<ChosenItem> items_;
};

// What a run reads of the chooser: only the ids travel.
struct ChosenAssignments {
    std::vector<std::int32_t> attributeIds; // WKategorie.ID_WKategorie
    std::vector<std::int32_t> subjectIds;   // WSachgebiet.ID_Sachgebiet
};

ChosenAssignments chosenAssignments(const ChosenList& attributes, const ChosenList& subjects);

// The assignment rows of one new entry: one relWoertWKat row per attribute (no value), then one
// relWoertSachgebiet row per subject area, in list order. Throws jet::JetError when the
// collection refuses a row (an id whose list item was deleted meanwhile).
void WriteChosenAssignments(jet::Database& db, std::int32_t entryId, const ChosenAssignments& chosen);

} // namespace lexo::exchange
