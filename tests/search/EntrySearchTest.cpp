#include "SearchFixture.h"

#include "search/EntrySearch.h"

#include <gtest/gtest.h>

namespace lexo::search {
namespace {

using fixture::termsOf;

struct FieldCase {
    SearchField field;
    QString text;
    QStringList terms; // in sort-key order
    QStringList found;
};

class DictionaryFields : public ::testing::TestWithParam<FieldCase> {};

// Each of the six fields of a dictionary finds its own column, whatever the case of the text.
TEST_P(DictionaryFields, FindsTheFieldsRows) {
    fixture::Dictionary d;
    const EntrySearch search(d.collections(), CollectionKind::Dictionary);
    const FieldCase& c = GetParam();
    const HitPage page = search.find(c.field, c.text, 50);
    EXPECT_EQ(termsOf(page.hits), c.terms);
    QStringList found;
    for (const EntryHit& h : page.hits)
        found << h.found;
    EXPECT_EQ(found, c.found);
    EXPECT_FALSE(page.more);
    EXPECT_EQ(search.count(c.field, c.text), c.terms.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryFields,
    ::testing::Values(
        FieldCase{SearchField::Term, "HAUS", {"Haus", "Hausboot"}, {"Haus", "Hausboot"}},
        FieldCase{SearchField::Term, "hund", {"der Hund"}, {"der Hund"}},
        FieldCase{SearchField::MeaningOrLinkName, "HOUSE", {"Haus", "Hausboot"}, {"house", "houseboat"}},
        FieldCase{SearchField::ExampleOrAddress, "Haus", {"Haus"}, {"das Haus am Meer"}},
        FieldCase{SearchField::TranslationOrLinkNote, "boat", {"Hausboot"}, {"a boat"}},
        FieldCase{SearchField::TranslationOrLinkNote,
                  "the",
                  {"Haus", "der Hund"},
                  {"the house by the sea", "the dog barks"}},
        FieldCase{SearchField::Remark, "GEBÄUDE", {"Haus"}, {"ein Gebäude mit Dach"}},
        FieldCase{SearchField::SearchText, "dog", {"der Hund"}, {"//dog////der Hund"}},
        // Umlauts stay apart from their base letters, as in the collection's order.
        FieldCase{SearchField::Term, "äPFEL", {"Äpfel"}, {"Äpfel"}},
        FieldCase{SearchField::Term, "apfel", {}, {}}));

struct LiteralCase {
    SearchField field;
    QString text;
    QStringList terms;
};

class LiteralText : public ::testing::TestWithParam<LiteralCase> {};

// Wildcards of either engine and quotes are matched as the characters they are.
TEST_P(LiteralText, MatchesTheCharactersThemselves) {
    fixture::Dictionary d;
    const EntrySearch search(d.collections(), CollectionKind::Dictionary);
    const LiteralCase& c = GetParam();
    EXPECT_EQ(termsOf(search.find(c.field, c.text, 50).hits), c.terms) << c.text.toStdString();
    EXPECT_EQ(search.count(c.field, c.text), c.terms.size());
    // The go-to list reads the text as literally: only sort keys that start with it.
    for (const EntryHit& h : search.goTo(c.text, 50).hits)
        EXPECT_TRUE(h.term.startsWith(c.text, Qt::CaseInsensitive)) << h.term.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, LiteralText,
                         ::testing::Values(LiteralCase{SearchField::Term, "%", {"100%_rein"}},
                                           LiteralCase{SearchField::Term, "_", {"100%_rein"}},
                                           LiteralCase{SearchField::Term, "?", {"Frage?"}},
                                           LiteralCase{SearchField::Term, "#", {"Nummer #1"}},
                                           LiteralCase{SearchField::Term, "#1", {"Nummer #1"}},
                                           LiteralCase{SearchField::Term, "[", {"[Klammer]"}},
                                           LiteralCase{SearchField::Term, "[Klammer]", {"[Klammer]"}},
                                           LiteralCase{SearchField::Term, "]", {"[Klammer]"}},
                                           LiteralCase{SearchField::Term, "*", {}},
                                           LiteralCase{SearchField::Remark, "*und*", {"Baum"}},
                                           LiteralCase{SearchField::Term, "'", {"O'Brien"}},
                                           LiteralCase{SearchField::Term, "o'b", {"O'Brien"}},
                                           LiteralCase{SearchField::Term, "\"", {"Zitat \"wörtlich\""}},
                                           LiteralCase{SearchField::Term, "' OR ''='", {}}));

// A link collection searches its links' name, address and note in place of meanings and examples.
TEST(LinkCollectionFields, SearchLinkColumns) {
    fixture::Collection c;
    const qint64 engine = c.addEntry("Suchmaschine", {}, "Notiz zum Eintrag", "//Suchmaschine");
    const qint64 wiki = c.addEntry("Lexikon");
    c.addLink(engine, "Beispielseite", "https://example.org/a*b?c=1", "kostenlos");
    c.addLink(wiki, "Freies Lexikon", "https://lexikon.example/", "Notiz mit Apostroph's");
    const EntrySearch search({{&c.db(), 0}}, CollectionKind::LinkCollection);
    struct Case {
        SearchField field;
        QString text;
        QStringList found;
    };
    const std::vector<Case> cases = {
        {SearchField::MeaningOrLinkName, "lexikon", {"Freies Lexikon"}},
        {SearchField::ExampleOrAddress, "a*b?", {"https://example.org/a*b?c=1"}},
        {SearchField::ExampleOrAddress,
         "example",
         {"https://lexikon.example/", "https://example.org/a*b?c=1"}},
        {SearchField::TranslationOrLinkNote, "h'S", {"Notiz mit Apostroph's"}},
        {SearchField::Remark, "notiz", {"Notiz zum Eintrag"}},
        {SearchField::Term, "such", {"Suchmaschine"}},
    };
    for (const Case& k : cases) {
        QStringList found;
        for (const EntryHit& h : search.find(k.field, k.text, 50).hits)
            found << h.found;
        EXPECT_EQ(found, k.found) << k.text.toStdString();
    }
    // The dictionary's columns are not what a link collection's options search.
    const EntrySearch asDictionary({{&c.db(), 0}}, CollectionKind::Dictionary);
    EXPECT_TRUE(asDictionary.find(SearchField::MeaningOrLinkName, "lexikon", 50).hits.empty());
}

// The first page stops at its limit and says more rows follow; the count still tells them all.
TEST(SearchLimit, FirstPageAndCount) {
    fixture::Collection c;
    for (int i = 0; i < 30; ++i)
        c.addEntry(QStringLiteral("Wort%1").arg(i, 2, 10, QLatin1Char('0')));
    const EntrySearch search({{&c.db(), 0}}, CollectionKind::Dictionary);
    const HitPage page = search.find(SearchField::Term, "wort", 10);
    ASSERT_EQ(page.hits.size(), 10u);
    EXPECT_TRUE(page.more);
    EXPECT_EQ(page.hits.front().term, "Wort00");
    EXPECT_EQ(page.hits.back().term, "Wort09");
    EXPECT_EQ(search.count(SearchField::Term, "wort"), 30);
    EXPECT_TRUE(search.find(SearchField::Term, QString(), 10).hits.empty());
}

// The go-to list follows the sort key (the article is not part of it) and the collation.
TEST(GoToList, StartsWithTheSortKey) {
    fixture::Dictionary d;
    const EntrySearch search(d.collections(), CollectionKind::Dictionary);
    EXPECT_EQ(termsOf(search.goTo("hu", 50).hits), QStringList({"der Hund"}));
    EXPECT_EQ(termsOf(search.goTo("HAUS", 50).hits), QStringList({"Haus", "Hausboot"}));
    EXPECT_EQ(termsOf(search.goTo("der", 50).hits), QStringList());
    EXPECT_EQ(termsOf(search.goTo("äp", 50).hits), QStringList({"Äpfel"}));
    EXPECT_EQ(termsOf(search.goTo("[k", 50).hits), QStringList({"[Klammer]"}));
    EXPECT_EQ(search.goToCount("haus"), 2);
    const HitPage all = search.goTo(QString(), 3);
    EXPECT_EQ(all.hits.size(), 3u);
    EXPECT_TRUE(all.more);
    EXPECT_EQ(search.goToCount(QString()), 11);
}

// Further open collections are searched after the current one; each hit says where it lies.
TEST(SeveralCollections, HitsOfEachFile) {
    fixture::Dictionary d;
    fixture::Collection other(QStringLiteral("other.lxd"));
    other.addEntry("Hausdach");
    const EntrySearch search({{&d.c.db(), 0}, {&other.db(), 1}}, CollectionKind::Dictionary);
    const HitPage page = search.find(SearchField::Term, "haus", 50);
    ASSERT_EQ(termsOf(page.hits), QStringList({"Haus", "Hausboot", "Hausdach"}));
    EXPECT_EQ(page.hits[0].collection, 0);
    EXPECT_EQ(page.hits[2].collection, 1);
    EXPECT_EQ(page.hits[2].databaseName, "OTHER.LXD");
    EXPECT_EQ(search.count(SearchField::Term, "haus"), 3);
    EXPECT_EQ(termsOf(search.goTo("hausd", 50).hits), QStringList({"Hausdach"}));
}

} // namespace
} // namespace lexo::search
