#pragma once

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// Why a collection file may not be opened: its schema is not the one the program makes, so
// one of its objects could run what the program did not write.
enum class SchemaRefusal {
    None,
    TableMissing,     // a program table that a file of its version holds is not there
    ForeignObject,    // a table, index, view or trigger the program does not make, or makes otherwise
    ForeignTrigger,   // a trigger other than the field rules and search indexes of the database layer
    ForeignTextIndex, // an object named like a search index that is not the program's own, or a part missing
    NameShadowed,     // a saved query named like a program table
};

// The search indexes as the file holds them.
enum class SearchIndexState {
    Current, // the program's own of today's layout, or none
    Earlier, // of a layout the file records as another one, or records none: built afresh
};

struct SchemaVerdict {
    SchemaRefusal refusal = SchemaRefusal::None;
    QString object; // the name that was refused, for the error log
    SearchIndexState searchIndexes = SearchIndexState::Current;
};

// Compares the file's whole schema with the program's own for the file's version, reading no
// row but those of the layer's own tables and, once every object is known, the Info row.
SchemaVerdict checkCollectionSchema(jet::Database& db);

// The standard saved queries run from the program's own texts from now on, whatever the
// file's catalogue holds under their names.
void useProgramQueries(jet::Database& db);

} // namespace lexo::database
