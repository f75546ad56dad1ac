#include "EntryJump.h"

#include "SearchHost.h"

#include "shell/Shared.h"

namespace lexo::search {

bool jumpToEntry(shell::Shared& shared, SearchHost& host, std::int32_t id, const QString& databaseName) {
    shared.gWortID = id;
    shared.gCurrentDBName = databaseName;
    shared.gJumpDBName = databaseName;
    return host.jumpToEntry();
}

} // namespace lexo::search
