#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

enum class ListKind { Attributes, SubjectAreas };

struct ListRow {
    std::int32_t id = 0;
    QString name;
    QString abbreviation;
};

// The longest abbreviation the lists take.
inline constexpr int kAbbreviationLimit = 15;

// The attribute list (WKategorie) or the subject-area list (WSachgebiet), by name. Deleting a
// row removes its assignments through the file's cascades.
class ListStore {
public:
    ListStore(jet::Database& db, ListKind kind) : db_(db), kind_(kind) {}

    std::vector<ListRow> rows() const;
    void rename(std::int32_t id, const QString& name);
    void setAbbreviation(std::int32_t id, const QString& abbreviation);
    void remove(std::int32_t id);

private:
    jet::Database& db_;
    ListKind kind_;
};

} // namespace lexo::editor
