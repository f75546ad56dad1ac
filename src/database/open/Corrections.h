#pragma once

#include <QString>
#include <QStringList>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// What the corrections on open did and found.
struct CorrectionReport {
    QStringList repairedTerms; // main entries whose group id was wrong, in the order repaired
    int deletedRows = 0;       // rows without a group id and without a term
    bool missingSortKeys = false;
    bool missingSearchText = false;
};

// ExecKorrekturen: empties the filter selection of the last session, makes every entry whose
// group id is wrong or missing a main entry of its own (deleting such rows without a term),
// and looks for entries without a sort key or search text. All changes in one transaction;
// throws jet::JetError (ObjectNotFound for a file without the filter selection) and then
// leaves the file as it was.
CorrectionReport ExecKorrekturen(jet::Database& db);

} // namespace lexo::database
