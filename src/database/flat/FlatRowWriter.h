#pragma once

#include "FlatRowTexts.h"
#include "FlatTable.h"

#include <QHash>

#include <cstdint>
#include <optional>

#include <memory>
#include <vector>

namespace lexo::jet {
class BulkInsert;
class Database;
} // namespace lexo::jet

namespace lexo::database {

// Writes flat rows. A row belongs to the first flat row (lowest key) that carries its id; a
// new row is added only when none does. Each write is one statement, so a refused row
// leaves the table as it was.
class FlatRowWriter {
public:
    explicit FlatRowWriter(jet::Database& db);
    ~FlatRowWriter();
    FlatRowWriter(const FlatRowWriter&) = delete;
    FlatRowWriter& operator=(const FlatRowWriter&) = delete;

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
    // New rows in one statement per batch, in their order; a refused row leaves its whole
    // batch unwritten (JetError), so a caller that reports rows writes that batch one by one.
    void insertMany(const std::vector<WoerterbuchFlatRow>& rows);
    void insertMany(const std::vector<WortbedeutungFlatRow>& rows);

private:
    jet::Database& db_;
    std::unique_ptr<jet::BulkInsert> entryInserts_;
    std::unique_ptr<jet::BulkInsert> meaningInserts_;
};

} // namespace lexo::database
