#include "SearchFixture.h"

#include "search/EntrySearch.h"
#include "search/SelectedWordLookup.h"

#include "TextSupport.h"

#include <gtest/gtest.h>

namespace lexo::search {
namespace {

using fixture::termsOf;

// A word fills the term, remark and search-text lists from their own columns.
TEST(SelectedWordLookup, ThreeLists) {
    fixture::Dictionary d;
    d.c.addEntry("Dachboden", {}, {}, "//attic////Dachboden");
    const EntrySearch search(d.collections(), CollectionKind::Dictionary);
    const LookupLists lists = lookUpWord(search, "dach", 50);
    EXPECT_EQ(termsOf(lists.terms.hits), QStringList({"Dachboden"}));
    EXPECT_EQ(termsOf(lists.remarks.hits), QStringList({"Haus"}));
    EXPECT_EQ(termsOf(lists.searchTexts.hits), QStringList({"Dachboden"}));
    EXPECT_FALSE(lists.empty());

    const LookupLists house = lookUpWord(search, "house", 50);
    EXPECT_TRUE(house.terms.hits.empty());
    EXPECT_TRUE(house.remarks.hits.empty());
    EXPECT_EQ(termsOf(house.searchTexts.hits), QStringList({"Haus", "Hausboot"}));
}

TEST(SelectedWordLookup, NoHitMessage) {
    fixture::Dictionary d;
    const EntrySearch search(d.collections(), CollectionKind::Dictionary);
    EXPECT_TRUE(lookUpWord(search, "Zebra", 50).empty());
    EXPECT_EQ(noHitMessage(testsupport::numberedDialogTexts(), "Zebra"), "D79 'Zebra' D119");
}

} // namespace
} // namespace lexo::search
