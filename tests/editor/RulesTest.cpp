// The text rules of the save: search text, prefix and sort keys.
#include "database/ArticleStrip.h"
#include "database/EntrySortKey.h"
#include "editor/SearchText.h"

#include <gtest/gtest.h>

using namespace lexo::editor;
using namespace lexo::database;

namespace {

MeaningText meaning(const QString& text, std::vector<ExampleText> examples = {}) {
    return {text, std::move(examples)};
}

} // namespace

TEST(SearchTextTest, DictionaryPartsInOrderWithoutRepeats) {
    const std::vector<MeaningText> hund = {
        meaning("dog", {{QString("a dog barks"), QString("ein Hund bellt")}}), meaning("hound")};
    EXPECT_EQ(dictionarySearchText(hund, "Hund"), "//dog//a dog barks//ein Hund bellt//hound////Hund");

    auto withDo = hund;
    withDo.push_back(meaning("do"));
    EXPECT_EQ(dictionarySearchText(withDo, "Hund"), "//dog//a dog barks//ein Hund bellt//hound////Hund")
        << "a meaning contained in the text so far is left out";

    const std::vector<MeaningText> nulls = {meaning("cat", {{QString("a cat"), std::nullopt}}),
                                            {std::nullopt, {}}};
    EXPECT_EQ(dictionarySearchText(nulls, "Katze"), "//cat////Katze") << "a part with a Null is left out";
    EXPECT_EQ(dictionarySearchText({}, "Katze"), "////Katze");
    EXPECT_EQ(dictionarySearchText({meaning("DOG"), meaning("dog")}, "x"), "//DOG//dog////x")
        << "case-sensitive test";
}

TEST(SearchTextTest, LinkCollectionUrlsAndNullNote) {
    EXPECT_EQ(linkSearchText({{QString("Start"), QString("www"), std::nullopt}}, "Suche"), "////Suche");
    EXPECT_EQ(linkSearchText({{QString("Start"), QString("www"), QString("")}}, "Suche"),
              "//Start//www//////Suche");
}

struct KeyCase {
    const char* term;
    bool sub;
    int priority;
    const char* parentKey;
    const char* prefix;
    const char* key;
};

class SortKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SortKeyTest, PrefixAndKey) {
    const KeyCase& c = GetParam();
    const QString ignored = "'-";
    const QStringList articles = {"der"};
    EXPECT_EQ(termPrefix(c.term, ignored), c.prefix);
    QString key = c.sub ? subSortKey(c.parentKey, c.priority, c.term, ignored) : mainSortKey(c.term, ignored);
    if (!c.sub)
        key = strippedSortKey(c.term, articles).value_or(key);
    EXPECT_EQ(key, c.key);
}

INSTANTIATE_TEST_SUITE_P(Cases, SortKeyTest,
                         ::testing::Values(KeyCase{"der Hund", false, 0, "", "", "Hund"},
                                           KeyCase{"Der Hund", false, 0, "", "", "Der Hund"},
                                           KeyCase{"'-'-abc", false, 0, "", "'-'", "-abc"},
                                           KeyCase{"-x", true, 2, "Hund", "-", "Hund 2x"},
                                           KeyCase{"Welpe", true, 3, "Hund", "", "Hund 3Welpe"},
                                           KeyCase{"Welpe", true, 12, "Hund", "", "Hund 12Welpe"},
                                           KeyCase{"l'eau", false, 0, "", "", "l'eau"},
                                           KeyCase{"'", false, 0, "", "'", ""},
                                           KeyCase{"der  Hund ", false, 0, "", "", "Hund"}));

TEST(SortKeyTest, SignedNumbersAndEmptyIgnoreList) {
    EXPECT_EQ(signedNumber(2), " 2");
    EXPECT_EQ(signedNumber(0), " 0");
    EXPECT_EQ(signedNumber(-1), "-1");
    EXPECT_EQ(termPrefix("'abc", ""), "");
    EXPECT_EQ(strippedSortKey("die Katze", {"der", "die"}), QString("Katze"));
    EXPECT_EQ(strippedSortKey("derHund", {"der"}), std::nullopt) << "the article needs its blank";
}
