#pragma once

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// Creates the tables of a collection file with their keys, relations and indexes in an empty
// db, all or none.
void CreateTables(jet::Database& db);

} // namespace lexo::database
