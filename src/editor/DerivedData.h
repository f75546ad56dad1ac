#pragma once

#include <cstdint>
#include <memory>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

// The derived-data procedures of the collection file that the editor calls after its writes:
// the two flat report rows and the article rule of a main entry's sort key.
class DerivedData {
public:
    virtual ~DerivedData() = default;
    virtual void updateWoerterbuchFlatRow(jet::Database& db, std::int32_t entryId) = 0;
    virtual void updateWortbedeutungFlatRow(jet::Database& db, std::int32_t meaningId) = 0;
    virtual void updateSortBegriff(jet::Database& db, std::int32_t entryId) = 0;
};

// The implementation the program uses.
std::unique_ptr<DerivedData> makeDerivedData();

} // namespace lexo::editor
