// The text rules of the save: search text, prefix and sort keys.
#include "database/rows/ArticleStrip.h"
#include "database/rows/EntrySortKey.h"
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
    KeyBlanks blanks;
    const char* prefix;
    const char* key;
};

class SortKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SortKeyTest, PrefixAndKey) {
    const KeyCase& c = GetParam();
    const QString ignored = "'-";
    const QStringList articles = {"der"};
    std::optional<SubEntryKey> sub;
    if (c.sub)
        sub = SubEntryKey{c.parentKey, c.priority};
    const SortKey k = entrySortKey(c.term, ignored, sub, c.blanks);
    EXPECT_EQ(k.prefix, c.prefix);
    const QString key = c.sub ? k.key : strippedSortKey(c.term, articles).value_or(k.key);
    EXPECT_EQ(key, c.key);
}

constexpr KeyBlanks kKept = KeyBlanks::Kept;
constexpr KeyBlanks kTrimmed = KeyBlanks::Trimmed;

INSTANTIATE_TEST_SUITE_P(Cases, SortKeyTest,
                         ::testing::Values(KeyCase{"der Hund", false, 0, "", kKept, "", "Hund"},
                                           KeyCase{"Der Hund", false, 0, "", kKept, "", "Der Hund"},
                                           KeyCase{"'-'-abc", false, 0, "", kKept, "'-'", "-abc"},
                                           KeyCase{"-x", true, 2, "Hund", kKept, "-", "Hund 2x"},
                                           KeyCase{"Welpe", true, 3, "Hund", kKept, "", "Hund 3Welpe"},
                                           KeyCase{"Welpe", true, 12, "Hund", kKept, "", "Hund 12Welpe"},
                                           KeyCase{"l'eau", false, 0, "", kKept, "", "l'eau"},
                                           KeyCase{"'", false, 0, "", kKept, "'", ""},
                                           KeyCase{"der  Hund ", false, 0, "", kKept, "", "Hund"},
                                           // An import trims the key, not the prefix's source.
                                           KeyCase{" Haus ", false, 0, "", kKept, "", " Haus "},
                                           KeyCase{" Haus ", false, 0, "", kTrimmed, "", "Haus"},
                                           KeyCase{"' Haus", false, 0, "", kTrimmed, "'", "Haus"},
                                           KeyCase{"\tHaus ", false, 0, "", kTrimmed, "", "\tHaus"}));

TEST(SortKeyTest, SignedNumbersAndEmptyIgnoreList) {
    EXPECT_EQ(signedNumber(2), " 2");
    EXPECT_EQ(signedNumber(0), " 0");
    EXPECT_EQ(signedNumber(-1), "-1");
    EXPECT_EQ(termPrefix("'abc", ""), "");
    EXPECT_EQ(strippedSortKey("die Katze", {"der", "die"}), QString("Katze"));
    EXPECT_EQ(strippedSortKey("derHund", {"der"}), std::nullopt) << "the article needs its blank";
}
