#pragma once

#include "shell/AssignmentChoice.h"

#include <QDateTime>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

// Which assignments a removal reaches.
struct RemovalTargets {
    bool entries = true;
    bool meanings = true;
};

struct AssignmentRemovalResult {
    qint64 entryAssignments = 0;
    qint64 meaningAssignments = 0;
    qint64 markedEntries = 0; // entries stamped as changed (each once per item)
};

// Removes the assignments of the chosen attributes or subject areas from entries and/or
// meanings; the items stay in their list. Every entry concerned (through its own assignment or
// through one of its meanings) gets `now` as its last change, before the assignments go. One
// transaction: on a failure nothing is changed and jet::JetError is thrown.
AssignmentRemovalResult removeAssignments(jet::Database& db, shell::PropertyKind kind,
                                          const std::vector<qint64>& ids, RemovalTargets targets,
                                          const QDateTime& now);

} // namespace lexo::services
