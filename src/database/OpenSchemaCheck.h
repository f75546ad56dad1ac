#pragma once

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// Why a collection file may not be opened: a file from elsewhere can put a view, a trigger or a
// saved query where the program expects its own plain tables.
enum class SchemaRefusal {
    None,
    TableMissing,     // a program table the open reads is not there
    NotAPlainTable,   // a program table's name is taken by a view or another object
    ForeignView,      // the program makes no views
    ForeignTrigger,   // a trigger other than the field rules and search indexes of the database layer
    ForeignTextIndex, // an object named like a search index that is not the program's own, or a part missing
    NameShadowed,     // a saved query named like a program table, or a table like a standard query
};

struct SchemaVerdict {
    SchemaRefusal refusal = SchemaRefusal::None;
    QString object; // the name that was refused, for the error log
};

// Looks at the file's schema without running any of it.
SchemaVerdict checkCollectionSchema(const jet::Database& db);

// The standard saved queries run from the program's own texts from now on, whatever the
// file's catalogue holds under their names.
void useProgramQueries(jet::Database& db);

} // namespace lexo::database
