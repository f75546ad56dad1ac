#pragma once

#include "EntryHit.h"
#include "OpenCollections.h"
#include "SearchField.h"

#include <QString>

#include <vector>

namespace lexo::jet {
class Params;
} // namespace lexo::jet

namespace lexo::search {

// The searches of the search dialog over every open collection, the current one first. Each
// reads only as many rows as it shows, so the first screen does not wait for the whole scan.
class EntrySearch {
public:
    EntrySearch(std::vector<OpenCollection> collections, CollectionKind kind);
    EntrySearch(const EntrySearch&) = delete;
    EntrySearch& operator=(const EntrySearch&) = delete;

    // The values of a field that contain the text; nothing for an empty text.
    HitPage find(SearchField field, const QString& text, int limit) const;
    qint64 count(SearchField field, const QString& text) const;

    // The entries whose sort key starts with the text; every entry for an empty text.
    HitPage goTo(const QString& prefix, int limit) const;
    qint64 goToCount(const QString& prefix) const;

private:
    struct GoToQuery;
    GoToQuery goToQuery(std::size_t collection, const QString& prefix) const;

    std::vector<OpenCollection> collections_;
    CollectionKind kind_;
};

// Reads up to limit rows (ID_Woerterbuch, Fund or none, Begriff, DatabaseName) of a statement
// on one collection into the page; sets more when a further row exists.
void readHits(jet::Database& db, const QString& sql, const jet::Params& params, int collection, int limit,
              HitPage& page);

} // namespace lexo::search
