#include "SearchFixture.h"

#include "search/OverviewList.h"

#include <gtest/gtest.h>

namespace lexo::search {
namespace {

QStringList captionsOf(const std::vector<OverviewNode>& nodes) {
    QStringList out;
    for (const OverviewNode& n : nodes)
        out << n.caption;
    return out;
}

struct OverviewFixture {
    fixture::Collection c;
    qint64 haus, baum, hund, tisch;
    OverviewFixture() {
        haus = c.addEntry("Haus");
        baum = c.addEntry("Baum");
        hund = c.addEntry("der Hund", "Hund");
        tisch = c.addEntry("Tisch");
        const qint64 noun = c.addAttribute("Substantiv");
        const qint64 plural = c.addAttribute("Plural");
        c.addAttribute("Verb");
        c.assignAttribute(haus, noun, "n");
        c.assignAttribute(hund, noun, "m");
        c.assignAttribute(baum, noun);
        c.assignAttribute(haus, plural, "Häuser");
        const qint64 nature = c.addSubject("Natur");
        const qint64 home = c.addSubject("Wohnen");
        c.assignSubject(baum, nature);
        c.assignSubject(hund, nature);
        c.assignSubject(haus, home);
        c.assignSubject(tisch, home);
        c.addCrossReference(haus, tisch, "Tisch");
        c.addCrossReference(haus, baum, "Baum");
        c.addCrossReference(hund, haus, "Haus");
    }
};

// Groups and their members for each mode, members in sort-key order.
TEST(OverviewList, GroupsOfEachMode) {
    OverviewFixture f;
    struct Expected {
        OverviewMode mode;
        QStringList groups;
        std::vector<QStringList> members;
    };
    const std::vector<Expected> cases = {
        {OverviewMode::Attributes,
         {"Plural", "Substantiv", "Verb"},
         {{"Haus"}, {"Baum", "Haus", "der Hund"}, {}}},
        {OverviewMode::SubjectAreas, {"Natur", "Wohnen"}, {{"Baum", "der Hund"}, {"Haus", "Tisch"}}},
        {OverviewMode::CrossReferences, {"Haus", "der Hund"}, {{"Baum", "Tisch"}, {"Haus"}}},
    };
    for (const Expected& e : cases) {
        const OverviewList list({{&f.c.db(), 0}}, e.mode);
        const NodePage groups = list.groups(0, {}, 100);
        ASSERT_EQ(captionsOf(groups.nodes), e.groups) << static_cast<int>(e.mode);
        EXPECT_FALSE(groups.next);
        for (std::size_t i = 0; i < groups.nodes.size(); ++i) {
            const NodePage members = list.members(groups.nodes[i], {}, 100);
            EXPECT_EQ(captionsOf(members.nodes), e.members[i]) << groups.nodes[i].caption.toStdString();
            for (const OverviewNode& m : members.nodes)
                EXPECT_TRUE(m.isEntry);
        }
        for (std::size_t i = 0; i < groups.nodes.size(); ++i)
            EXPECT_EQ(groups.nodes[i].members,
                      e.mode == OverviewMode::CrossReferences ? -1 : static_cast<int>(e.members[i].size()));
        // Attributes and subject areas lead to no entry; an entry with cross-references does.
        EXPECT_EQ(groups.nodes.front().isEntry, e.mode == OverviewMode::CrossReferences);
    }
}

TEST(OverviewList, MembersCarryTheirEntryAndValue) {
    OverviewFixture f;
    const OverviewList attributes({{&f.c.db(), 0}}, OverviewMode::Attributes);
    const NodePage groups = attributes.groups(0, {}, 100);
    const NodePage nouns = attributes.members(groups.nodes[1], {}, 100);
    ASSERT_EQ(nouns.nodes.size(), 3u);
    EXPECT_EQ(nouns.nodes[1].id, f.haus);
    EXPECT_EQ(nouns.nodes[1].detail, "n");
    EXPECT_EQ(nouns.nodes[1].databaseName, "DICT.LXD");

    const OverviewList links({{&f.c.db(), 0}}, OverviewMode::CrossReferences);
    const NodePage entries = links.groups(0, {}, 100);
    EXPECT_EQ(entries.nodes[0].id, f.haus);
    const NodePage targets = links.members(entries.nodes[0], {}, 100);
    EXPECT_EQ(targets.nodes[0].id, f.baum);
    EXPECT_EQ(targets.nodes[1].id, f.tisch);
}

// Pages follow each other without a gap or a repeat, also across equal sort keys.
TEST(OverviewList, PagesContinueAfterTheLastRow) {
    fixture::Collection c;
    const qint64 subject = c.addSubject("Alles");
    QStringList expected;
    for (int i = 0; i < 7; ++i) {
        const QString term = QStringLiteral("Wort%1").arg(i / 2); // pairs of equal sort keys
        c.assignSubject(c.addEntry(term), subject);
        expected << term;
    }
    const OverviewList list({{&c.db(), 0}}, OverviewMode::SubjectAreas);
    const OverviewNode group = list.groups(0, {}, 10).nodes.at(0);
    QStringList seen;
    std::vector<std::int32_t> ids;
    PageKey after;
    for (int pages = 0; pages < 10; ++pages) {
        const NodePage page = list.members(group, after, 3);
        for (const OverviewNode& n : page.nodes) {
            seen << n.caption;
            ids.push_back(n.id);
        }
        if (!page.next)
            break;
        after = *page.next;
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()).size(), 7u);
}

} // namespace
} // namespace lexo::search
