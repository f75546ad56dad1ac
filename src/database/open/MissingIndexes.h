#pragma once

#include "jet/Database.h"

#include <functional>
#include <vector>

namespace lexo::database {

// The program's own indexes that a file lacks (another program or an older version dropped or
// never made them), in the form the program makes them; only those of tables the file holds.
// Without them every list, count and look-up reads whole tables.
std::vector<jet::SchemaEntry> missingIndexes(const jet::Database& db);

// What making them left undone: the names of the indexes the file's rows refused (a unique
// index over rows that repeat a value) with the engine's reason.
struct MissingIndexFailure {
    QString name;
    int number = 0;
    QString message;
};

// Makes them in one transaction; step is called after each. An index
// the rows refuse is left out and reported, the others are made.
std::vector<MissingIndexFailure> createMissingIndexes(jet::Database& db,
                                                      const std::vector<jet::SchemaEntry>& indexes,
                                                      const std::function<void()>& step = {});

} // namespace lexo::database
