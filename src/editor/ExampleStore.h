#pragma once

#include "EntryRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

class DerivedData;

struct ExampleRow {
    std::int32_t id = 0;
    std::int32_t meaningId = 0;
    QString beispiel;
    QString uebersetzung;
};

// The examples of a meaning. Every change is followed by the meaning's flat row and the entry's
// search text, in the same transaction; a failure throws and leaves the file as it was.
class ExampleStore {
public:
    ExampleStore(jet::Database& db, DerivedData& derived, RecordKind kind)
        : db_(db), derived_(derived), kind_(kind) {}

    std::vector<ExampleRow> examplesOf(std::int32_t meaningId) const;
    std::int32_t add(std::int32_t meaningId, const QString& beispiel, const QString& uebersetzung);
    // An empty sentence is refused (false, nothing written); a translation may be emptied.
    bool setSentence(std::int32_t exampleId, const QString& beispiel);
    void setTranslation(std::int32_t exampleId, const QString& uebersetzung);
    // Throws JetError (NoCurrentRecord) when no such example exists.
    void remove(std::int32_t exampleId);

private:
    void refresh(std::int32_t meaningId);
    std::int32_t meaningOf(std::int32_t exampleId) const;

    jet::Database& db_;
    DerivedData& derived_;
    RecordKind kind_;
};

} // namespace lexo::editor
