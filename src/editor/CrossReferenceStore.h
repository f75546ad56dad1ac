#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

class DerivedData;

struct CrossReferenceRow {
    std::int32_t id = 0;
    std::int32_t entryId = 0;
    std::int32_t targetId = 0;
    QString term; // the target's term when the row was written
};

struct CandidateRow {
    std::int32_t id = 0;
    std::int32_t parentId = 0;
    QString term;
};

enum class ReverseReference { Skip, Write };
enum class CrossReferenceAdd { Added, NoTerm, Duplicate };

// The cross-references of an entry, written at once; each change refreshes the flat row of the
// entry and, when a reverse reference was written or removed, that of the target.
class CrossReferenceStore {
public:
    CrossReferenceStore(jet::Database& db, DerivedData& derived) : db_(db), derived_(derived) {}

    // Every entry of the collection, by sort key: the candidates of an addition.
    std::vector<CandidateRow> candidates() const;
    // The entry's references, by the target's term.
    std::vector<CrossReferenceRow> referencesOf(std::int32_t entryId) const;

    // Adds a reference from the entry (shown with editedTerm) to the target; with Write also the
    // reverse one, unless the target already refers back. An empty editedTerm adds nothing; a
    // target already listed is refused.
    CrossReferenceAdd add(std::int32_t entryId, const QString& editedTerm, const CandidateRow& target,
                          ReverseReference reverse);
    // Removes one reference to the target and one reverse reference of the target, if any.
    void remove(std::int32_t entryId, std::int32_t targetId);

private:
    jet::Database& db_;
    DerivedData& derived_;
};

} // namespace lexo::editor
