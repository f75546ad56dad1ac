#include "OpenTestFixture.h"

#include "database/rows/ArticleStrip.h"
#include "database/rows/EntrySortKey.h"
#include "database/schema/NewLocalDB.h"

#include <gtest/gtest.h>

using namespace lexo::database;

struct StripCase {
    const char* term;
    QStringList articles;
    std::optional<QString> key;
};

class ArticleStripTable : public ::testing::TestWithParam<StripCase> {};

TEST_P(ArticleStripTable, StripsALeadingArticleFollowedByABlank) {
    const StripCase& c = GetParam();
    EXPECT_EQ(strippedSortKey(QString::fromUtf8(c.term), c.articles), c.key) << c.term;
}

const QStringList kGerman{"das", "der", "die"};

INSTANTIATE_TEST_SUITE_P(Terms, ArticleStripTable,
                         ::testing::Values(StripCase{"der Hund", kGerman, QString("Hund")},
                                           StripCase{"Der Hund", kGerman, std::nullopt},
                                           StripCase{"derHund", kGerman, std::nullopt},
                                           StripCase{"der", kGerman, std::nullopt},
                                           StripCase{"der  Hund", kGerman, QString("Hund")},
                                           StripCase{"der ", kGerman, QString("")},
                                           StripCase{"die die Katze", kGerman, QString("die Katze")},
                                           StripCase{"der (alte) Mann", kGerman, QString("(alte) Mann")},
                                           StripCase{"the old man", {"the", "the old"}, QString("man")},
                                           StripCase{"Hund", {}, std::nullopt}));

struct PrefixCase {
    const char* term;
    const char* ignored;
    const char* prefix;
    const char* key;
};

void PrintTo(const PrefixCase& c, std::ostream* os) {
    *os << c.term;
}

class EntryPrefixTable : public ::testing::TestWithParam<PrefixCase> {};

// The prefix is the run of leading characters of the ignore list, compared as written, three at
// most; the key is the term without it.
TEST_P(EntryPrefixTable, PrefixIsAtMostThreeLeadingIgnoredCharacters) {
    const PrefixCase& c = GetParam();
    const SortKey k = entrySortKey(QString::fromUtf8(c.term), QString::fromUtf8(c.ignored));
    EXPECT_EQ(k.prefix, QString::fromUtf8(c.prefix)) << c.term;
    EXPECT_EQ(k.key, QString::fromUtf8(c.key)) << c.term;
}

INSTANTIATE_TEST_SUITE_P(
    Terms, EntryPrefixTable,
    ::testing::Values(PrefixCase{"'-'-abc", "'-", "'-'", "-abc"}, PrefixCase{"''''", "'", "'''", "'"},
                      PrefixCase{"aalen", "a", "aa", "len"}, PrefixCase{"Aalen", "a", "", "Aalen"},
                      PrefixCase{"l'eau", "'", "", "l'eau"}, PrefixCase{"'Haus", "", "", "'Haus"},
                      PrefixCase{"\xC2\xBFQu\xC3\xA9?", "\xC2\xBF\xC2\xA1", "\xC2\xBF", "Qu\xC3\xA9?"},
                      PrefixCase{"", "'", "", ""}));

TEST(EntryPrefix, ASubEntryKeyIsItsParentsKeyItsPriorityAndItsTermWithoutPrefix) {
    const struct {
        std::optional<qint64> priority;
        const char* key;
    } cases[] = {{2, "Hund 2x"}, {-1, "Hund-1x"}, {std::nullopt, "Hundx"}};
    for (const auto& c : cases) {
        const SortKey k =
            entrySortKey(QStringLiteral("-x"), QStringLiteral("-"), SubEntryKey{"Hund", c.priority});
        EXPECT_EQ(k.prefix, "-");
        EXPECT_EQ(k.key, c.key);
    }
}

TEST(ArticleStrip, UpdateSortBegriffRewritesMainEntriesOnly) {
    auto db = NewLocalDB(TestCollections::newPath("Articles.lxd"));
    for (const char* a : {"der", "die", "der"})
        addRow(*db, "WArtikel", {{"Artikel", a}});
    const qint64 main =
        addRow(*db, "Woerterbuch", {{"Begriff", "der Hund"}, {"SortBegriff", "der Hund"}, {"Ebene", 1}});
    db->execute("PARAMETERS p Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = p WHERE ID_Woerterbuch = p",
                {{"p", main}});
    const qint64 sub = addRow(
        *db, "Woerterbuch",
        {{"Begriff", "die Leine"}, {"SortBegriff", "die Leine"}, {"Ebene", 2}, {"ID_Woerterbuch1", main}});
    UpdateSortBegriff(*db, static_cast<std::int32_t>(main));
    UpdateSortBegriff(*db, static_cast<std::int32_t>(sub));
    UpdateSortBegriff(*db, 9999);
    const auto key = [&](qint64 id) {
        return db
            ->scalar("PARAMETERS p Long; select SortBegriff from Woerterbuch where ID_Woerterbuch = p",
                     {{"p", id}})
            .toString();
    };
    EXPECT_EQ(key(main), "Hund");
    EXPECT_EQ(key(sub), "die Leine");
}

// The old engine returned a distinct list sorted, so the longer of two articles that share a
// start always came later and won, whatever order the rows were entered in.
TEST(ArticleStrip, UpdateSortBegriffTakesTheArticlesInSortedOrder) {
    const std::vector<std::vector<const char*>> orders{{"the", "the old"}, {"the old", "the"}};
    int n = 0;
    for (const auto& order : orders) {
        auto db = NewLocalDB(TestCollections::newPath(QString("ArticleOrder%1.lxd").arg(++n)));
        for (const char* a : order)
            addRow(*db, "WArtikel", {{"Artikel", a}});
        const qint64 id = addRow(*db, "Woerterbuch",
                                 {{"Begriff", "the old man"}, {"SortBegriff", "the old man"}, {"Ebene", 1}});
        db->execute("PARAMETERS p Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = p WHERE ID_Woerterbuch = p",
                    {{"p", id}});
        UpdateSortBegriff(*db, static_cast<std::int32_t>(id));
        EXPECT_EQ(
            db->scalar("PARAMETERS p Long; select SortBegriff from Woerterbuch where ID_Woerterbuch = p",
                       {{"p", id}})
                .toString(),
            "man")
            << order.front() << " entered first";
    }
}
