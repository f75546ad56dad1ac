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

// WKategorie or WSachgebiet, ordered by name. Assignments of a deleted row go with it (the
// relations cascade).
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
