#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

// gImportMode: which master list the list import works on.
enum class MasterListKind : std::int16_t { Attributes = 1, SubjectAreas = 2 };

struct ListRow {
    QString name;
    QVariant abbreviation;
};

// The list's rows in name order (the source side of the dialog).
std::vector<ListRow> readListRows(jet::Database& db, MasterListKind kind);
// The names of the open collection's list in table order (the chosen side when the dialog opens).
QStringList readListNames(jet::Database& db, MasterListKind kind);

// OK: makes the list hold exactly the chosen names. A row whose name stays keeps its key, and
// with it its assignments; only rows whose names left the list are deleted, and only new names
// inserted, each with the abbreviation of the first source row of that name (letter case
// ignored). One transaction: a failure leaves the list as it was. sourceRows are read before
// anything is written, so the open collection can be its own source.
void replaceList(jet::Database& db, MasterListKind kind, const QStringList& chosen,
                 const std::vector<ListRow>& sourceRows);

// Add all: appends each source name the list lacks (letter case ignored, names added in the
// same run included) with its abbreviation. One transaction; a source row without a name fails
// the whole run. Returns the number of rows added.
int addMissingNames(jet::Database& db, MasterListKind kind, const std::vector<ListRow>& sourceRows);

} // namespace lexo::exchange
