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

// Fills the new, empty collection `target` with the inverse of the dictionary at sourcePath:
// one entry per pair of a source entry and one of its non-empty meanings (the meaning becomes
// the term, the source term the one meaning, both under the same key given in code), the
// examples with text and translation exchanged, the assignments turned from entries to meanings
// and back, the settings with the two languages exchanged, the print fonts of term and meaning,
// example and translation exchanged, and the lists and other settings tables copied whole.
// The source is only read. One transaction: a failure leaves the new file empty and throws.
void buildInverseDictionary(jet::Database& target, const QString& sourcePath, const InverseTarget& settings);

} // namespace lexo::exchange
