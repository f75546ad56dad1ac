#pragma once

#include "OpenCollections.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lexo::search {

// What the overview list groups by (gViewNo as OverviewListMode).
enum class OverviewMode { Attributes = 0, SubjectAreas = 1, CrossReferences = 2 };

// One line of the overview: a group (an attribute, a subject area, or an entry with its
// cross-references) or a member below it (an entry, or a cross-reference's target).
struct OverviewNode {
    std::int32_t id =
        0; // the attribute's or subject area's id for a group of modes 0 and 1, else an entry id
    QString caption;
    QString detail;       // an attribute's value on the entry
    QString databaseName; // the entry's DatabaseName
    int collection = 0;
    bool isEntry = false; // leads to an entry (a cross-reference without target does not)
    int members = -1;     // entries of an attribute or subject area; -1 where not counted
};

// Where a page of entries ends: the next page starts after this sort key and id.
struct PageKey {
    QString sortKey;
    std::int32_t id = 0;
};

struct NodePage {
    std::vector<OverviewNode> nodes;
    std::optional<PageKey> next; // set when more rows follow
};

// The rows of the overview list, read a page at a time so that the first screen of a large
// collection comes at once. Entry pages go by sort key, then id.
class OverviewList {
public:
    OverviewList(std::vector<OpenCollection> collections, OverviewMode mode);

    OverviewMode mode() const { return mode_; }
    const std::vector<OpenCollection>& collections() const { return collections_; }

    // The groups of one collection. Attributes and subject areas come whole, by name.
    NodePage groups(int collection, const PageKey& after, int limit) const;
    // The members of a group.
    NodePage members(const OverviewNode& group, const PageKey& after, int limit) const;

private:
    std::vector<OpenCollection> collections_;
    OverviewMode mode_;
};

} // namespace lexo::search
