#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

class DerivedData;

// What the address box holds after a load and after an addition.
inline constexpr auto kUrlBoxDefault = "HTTP://";
inline constexpr int kMaxRating = 5;

struct UrlRow {
    std::int32_t id = 0;
    std::int32_t entryId = 0;
    QString name;
    QString url;
    QString note;
    int rating = 0;
};

struct UrlInput {
    QString name;
    QString url;
    QString note;
    QString rating; // the rating box's text, "0" to "5"
};

enum class UrlAdd { Added, NoAddress, BadRating };

// A click on a link cell opens it only when it begins, in any case, with "http", "www", "goph"
// or "ftp"; the launcher's own button applies the same test.
bool urlOpensOnClick(const QString& text);

// The links of an entry, written at once; each addition and deletion refreshes the flat row.
class UrlStore {
public:
    UrlStore(jet::Database& db, DerivedData& derived) : db_(db), derived_(derived) {}

    // The entry's links by name.
    std::vector<UrlRow> urlsOf(std::int32_t entryId) const;
    UrlAdd add(std::int32_t entryId, const UrlInput& input);
    void remove(std::int32_t urlId);

private:
    jet::Database& db_;
    DerivedData& derived_;
};

} // namespace lexo::editor
