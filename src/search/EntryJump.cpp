#include "EntryJump.h"

#include "SearchHost.h"

#include "shell/LogError.h"
#include "shell/Shared.h"

namespace lexo::search {

bool jumpToEntry(shell::Shared& shared, SearchHost& host, std::int32_t id, const QString& databaseName,
                 const QString& source) {
    try {
        shared.gWortID = id;
        shared.gCurrentDBName = databaseName;
        shared.gJumpDBName = databaseName;
        return host.jumpToEntry();
    } catch (const std::exception& e) {
        shell::LogError(e, source);
        return false;
    }
}

} // namespace lexo::search
