#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

class DerivedData;

struct MeaningRow {
    std::int32_t id = 0;
    std::int32_t entryId = 0;
    QString text;
};

// The meanings of an entry: listed by text, added, changed and deleted at once.
class MeaningStore {
public:
    MeaningStore(jet::Database& db, DerivedData& derived) : db_(db), derived_(derived) {}

    std::vector<MeaningRow> meaningsOf(std::int32_t entryId) const;
    // Adds the text as typed (a blank text adds nothing: returns 0) with the collection path,
    // gives it the automatic attributes and subject areas and its flat row. Returns its id.
    std::int32_t add(std::int32_t entryId, const QString& text, const QString& dbPath);
    void rename(std::int32_t meaningId, const QString& text);
    // Deletes exactly this meaning (its examples and assignments go with it).
    void remove(std::int32_t meaningId);
    // The look-up list: every stored meaning beginning with the typed text (matched literally,
    // without regard to case), by text.
    std::vector<MeaningRow> lookup(const QString& typed) const;

private:
    jet::Database& db_;
    DerivedData& derived_;
};

} // namespace lexo::editor
