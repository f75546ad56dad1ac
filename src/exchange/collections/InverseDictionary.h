#pragma once

#include <QDate>
#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

struct InverseTarget {
    QString path;        // the new file's path, written into DatabaseName and Info
    QString mediaFolder; // the new file's companion folder followed by "/", written as Audiopfad
    QDate today;         // the new entries' creation date
};

// Builds the reversed dictionary of sourcePath into the empty `target`: each (entry, non-empty
// meaning) pair becomes an entry with the two swapped, examples and assignments are mirrored,
// language settings and the matching print fonts swap sides, other lists and settings are
// copied as they are. sourcePath is only read. All in one transaction: on failure `target`
// stays empty and the error is thrown.
void buildInverseDictionary(jet::Database& target, const QString& sourcePath, const InverseTarget& settings);

} // namespace lexo::exchange
