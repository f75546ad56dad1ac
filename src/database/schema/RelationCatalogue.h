#pragma once

#include <QString>

#include <vector>

namespace lexo::database {

// A relation with cascading update and delete: every non-Null foreignField must name a row
// of primaryTable by primaryField.
struct RelationDef {
    QString name;
    QString primaryTable;
    QString foreignTable;
    QString primaryField;
    QString foreignField;
};

// The 24 relations of a collection file, in creation order.
const std::vector<RelationDef>& collectionRelations();

} // namespace lexo::database
