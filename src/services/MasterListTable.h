#pragma once

#include "ListEditorStore.h"

namespace lexo::services {

// Where a master list lives: its table, id and name columns, and the saved query that gives
// its rows by name.
struct MasterListTable {
    const char* table;
    const char* key;
    const char* name;
    const char* query;
};

inline MasterListTable masterListTable(MasterList list) {
    return list == MasterList::Attributes
               ? MasterListTable{"WKategorie", "ID_WKategorie", "Kategorie", "OrderWKategorie"}
               : MasterListTable{"WSachgebiet", "ID_Sachgebiet", "Sachgebiet", "OrderWSachgebiet"};
}

} // namespace lexo::services
