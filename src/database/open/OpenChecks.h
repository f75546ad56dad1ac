#pragma once

#include <QString>

#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// What CheckDatabase removed.
struct CheckDatabaseReport {
    int entriesWithoutLevel = 0;  // entry rows of level 0
    int meaningsWithoutEntry = 0; // meanings without an entry id
};

// CheckDatabase: deletes entry rows of level 0 and meanings without an entry id, in one
// transaction. Throws jet::JetError.
CheckDatabaseReport CheckDatabase(jet::Database& db);

// The file a collection path names: a symbolic link (or a folder above that is one) resolved
// to the real file, which the program then uses for everything; the path itself when it names
// no file.
QString realCollectionPath(const QString& path);

// The Info row's stored path, or a null text when it has none.
QString storedCollectionPath(jet::Database& db);
// Whether the file was moved: its path and the stored one differ other than in letter case.
bool collectionWasMoved(const QString& path, const QString& storedPath);
// The rewrite of CheckDBPath after Yes: DatabaseName of every entry and meaning, and the Info
// row's DBPath, set to path in one transaction (the path is a bound value). The rows are
// rewritten a range of ids at a time, step called after each, so a progress window stays alive.
void rewriteStoredPath(jet::Database& db, const QString& path, const std::function<void()>& step = {});

} // namespace lexo::database
