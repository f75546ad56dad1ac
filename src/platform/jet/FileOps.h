#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace lexo::jet {

// A temporary file beside target for writing it in full before it takes target's place.
QString temporaryBeside(const QString& target, const char* purpose);
// Removes a stale temporary file left by an earlier run (a directory is left alone).
void removeStaleFile(const QString& path);
// Flushes tempPath to disk and renames it over target in one step; throws JetError on failure.
void replaceFile(const QString& tempPath, const QString& target);

// A consistent copy of the open connection's main file into target (through a temporary file).
void backupConnection(sqlite3* db, const QString& target);
// integrity_check and foreign_key_check of a connection; empty when sound.
QStringList integrityProblemsOf(sqlite3* db);

} // namespace lexo::jet
