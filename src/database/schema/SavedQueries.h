#pragma once

#include <QString>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// A saved query of the collection file: its name as stored and its Jet text.
struct SavedQuery {
    QString name;
    QString text;
};

inline constexpr int kSavedQueryCount = 148;

// Every saved query of a collection file, in creation order: a query that reads another
// comes after it.
const std::vector<SavedQuery>& savedQueryCatalogue();

// Creates the saved queries of the catalogue in db, all or none: on a failure (a name that
// is already taken, among others) the file keeps the queries it had and the error is thrown.
void CreateQueries(jet::Database& db);

} // namespace lexo::database
