#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace lexo::jet {
class Database;
struct TextIndexLayout;
} // namespace lexo::jet

namespace lexo::database {

// The substring indexes of the fields the search dialog searches: the term, the remark and the
// search text of the entries, the meanings, the examples and their translations, and a link's
// name, address and note. Kept in the collection file and current through every write (see
// jet/TextIndex.h); a file without them, or whose indexes failed, gets them at its next open
// for writing, and is searched by reading every row until then.
const std::vector<jet::TextIndexLayout>& searchIndexedTables();

// The stamp of the indexes' layout that a file records once they are built.
QString searchIndexLayoutStamp();

// What the open has to do for the indexes, read from the file once: per indexed table the
// changes waiting, or -1 where the index is missing.
struct SearchIndexWork {
    std::vector<qint64> waiting; // in the order of searchIndexedTables()
    bool readable = true;        // false: the file could not be read for it (locked)
    // Whether it builds an index or folds many changes, so that the open shows its progress.
    bool isLarge() const;
};
SearchIndexWork searchIndexWork(const jet::Database& db);

// Whether the open would build an index or fold many changes, so that it shows its progress.
bool searchIndexesNeedWork(const jet::Database& db);
// Builds the missing indexes and folds the changes written since; step is called between the
// steps (the progress window's event loop). A file that is locked or read-only goes without.
void ensureSearchIndexes(jet::Database& db, const std::function<void()>& step = {});
// The same with the work already read.
void ensureSearchIndexes(jet::Database& db, const SearchIndexWork& work, const std::function<void()>& step);

} // namespace lexo::database
