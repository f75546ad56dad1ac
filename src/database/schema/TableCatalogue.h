#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lexo::database {

enum class IndexKind { NotUnique, Unique, Primary };

// A field as the table statement declares it: its name and its type in the engine's DDL
// (COUNTER, LONG, SHORT, BIT, DATE, TEXT(n), LONGTEXT).
struct FieldDef {
    QString name;
    QString type;
};

struct IndexDef {
    QString name;
    QStringList fields;
    IndexKind kind;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;  // in table order
    std::vector<IndexDef> indexes; // in creation order
};

// The 35 tables of a collection file, in creation order.
const std::vector<TableDef>& collectionTables();

// The size n of a TEXT(n) field of a collection table (names without regard to case); 0 for
// any other field and for a name that is not in the catalogue. Boxes that edit the field take
// no more characters than this.
int textFieldSize(const QString& table, const QString& field);

} // namespace lexo::database
