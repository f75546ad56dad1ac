#pragma once

#include <QString>

#include <cstdint>

namespace lexo::shell {
struct Shared;
}

namespace lexo::search {

class SearchHost;

// Hands an entry to the word browser: its id and its collection go to the shared state the
// browser's jump reads, then the host sends the signal. False when no browser took it; an error
// is logged under the source window's name and gives false as well.
bool jumpToEntry(shell::Shared& shared, SearchHost& host, std::int32_t id, const QString& databaseName,
                 const QString& source);

} // namespace lexo::search
