#pragma once

#include "TableCatalogue.h"

#include <QStringList>

namespace lexo::database {

// The engine statements that create one table: the CREATE TABLE with its primary key and its
// relations (cascading update and delete), then one CREATE INDEX per further index, in order.
// Relations are declared with the table that holds the foreign field, since SQLite cannot add
// a foreign key to a table later.
QStringList tableStatements(const TableDef& table);

// The statements of all tables, in creation order.
QStringList schemaStatements();

} // namespace lexo::database
