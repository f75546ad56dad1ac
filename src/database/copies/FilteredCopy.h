#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
class Recordset;
} // namespace lexo::jet

namespace lexo::database {

// The entry ids of the word browser's list (gWordRS, field "Woerterbuch.ID_Woerterbuch"),
// read from its first row to its end; the list then stands after its last row.
std::vector<std::int32_t> idsOfWordList(jet::Recordset& wordList);

struct FilteredCopyResult {
    QString targetPath;  // with ".LXD" added when its file name has no "."
    QString mediaFolder; // the copy's companion folder, made empty when missing
};

// mnuSaveFilter's work: a copy of the open collection that keeps only the main entries
// listed in keepIds, with their sub-entries (and everything that depends on them; the
// relations remove the rest). The copy is taken through the engine's backup, so the open
// file need not be closed, and it is reduced in one transaction, opened for writing whatever
// gReadOnly says. Its FilterSettings holds exactly keepIds; the open collection is not
// changed, except that rows an earlier failed run left in its FilterSettings are removed.
// Throws jet::JetError or CopyDatabaseError; a failed copy never leaves a full copy behind
// under the target name.
FilteredCopyResult SaveFilteredCopy(jet::Database& source, const QString& targetName,
                                    const std::vector<std::int32_t>& keepIds);

} // namespace lexo::database
