#pragma once

#include "FlatRowTexts.h"
#include "FlatTable.h"

#include <QHash>

#include <cstdint>
#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// Writes flat rows. A row belongs to the first flat row (lowest key) that carries its id; a
// new row is added only when none does. Each write is one statement, so a refused row
// leaves the table as it was.
class FlatRowWriter {
public:
    explicit FlatRowWriter(jet::Database& db) : db_(db) {}

    // The key of the first flat row carrying id, if any.
    std::optional<qint64> firstRowKey(FlatTable table, std::int32_t id);
    // Those keys for every id at once (one pass over the table).
    QHash<std::int32_t, qint64> firstRowKeys(FlatTable table);

    // key: the row to rewrite, or nullopt to add one.
    void write(const WoerterbuchFlatRow& row, std::optional<qint64> key);
    void write(const WortbedeutungFlatRow& row, std::optional<qint64> key);
    // New rows with every text empty for the ids from..to, all of which must exist, in
    // ascending order: one statement for a run of rows without anything to list.
    void writeEmpty(FlatTable table, std::int32_t from, std::int32_t to);

private:
    jet::Database& db_;
};

} // namespace lexo::database
