#pragma once

#include "ListEditorStore.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

// The two automatic-assignment flags of an attribute or subject area.
enum class AutoAssignFlag {
    Entry,   // AutoZuordnungZuBegriff: given to new entries
    Meaning, // AutoZuordnungZuWortbedeutung: given to new meanings
};

struct AutoAssignRow {
    std::int32_t id = 0;
    QString name;
    bool entry = false;
    bool meaning = false;
};

// Reads and writes the flags of WKategorie and WSachgebiet by row id.
class AutoAssignStore {
public:
    explicit AutoAssignStore(jet::Database& db) : db_(db) {}

    // Every row of the list by name, with its flags.
    std::vector<AutoAssignRow> rows(MasterList list) const;
    // The names of the rows that carry the flag, by name (the overview's lists).
    std::vector<AutoAssignRow> flagged(MasterList list, AutoAssignFlag flag) const;
    void setFlag(MasterList list, std::int32_t id, AutoAssignFlag flag, bool on);
    // Clears the flag on every attribute and every subject area, in one transaction.
    void clearEverywhere(AutoAssignFlag flag);

private:
    jet::Database& db_;
};

} // namespace lexo::services
