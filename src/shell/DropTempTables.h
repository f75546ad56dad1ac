#pragma once

#include <QString>

#include <span>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {

// A staging table of the imports: its name in lower case and the statement that drops it.
struct StagingTable {
    const char* name;
    const char* statement;
};

std::span<const StagingTable> stagingTables();

// Drops the staging tables that exist in db (names compared in lower case), and deletes a saved
// query named woertertemp1 or attachmenttemp1. Returns how many objects it removed; throws
// JetError on a failure (what was dropped before stays dropped).
int dropStagingTables(jet::Database& db);

// As dropStagingTables, with the error handed to LogError under "Module1".
void DropTempTables(jet::Database& db);

} // namespace lexo::shell
