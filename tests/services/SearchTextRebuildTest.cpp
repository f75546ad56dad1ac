#include "ServicesHubFixture.h"

#include "services/SearchTextRebuild.h"

#include "shell/SharedCodes.h"

#include <gtest/gtest.h>

namespace lexo::services {
namespace {

using namespace testing;

const QVariant Null;

struct GatherRow {
    QVariant meaning, example, translation;
};

struct GatherCase {
    const char* name;
    QVariant term;
    std::vector<GatherRow> rows;
    QString expected;
};

class SearchTextLayout : public ::testing::TestWithParam<GatherCase> {};

TEST_P(SearchTextLayout, GathersEachItemOnceInItsOwnOrder) {
    SearchTextGatherer g;
    for (const GatherRow& r : GetParam().rows) {
        g.addTerm(GetParam().term);
        g.addMeaning(r.meaning);
        g.addExample(r.example, r.translation);
    }
    EXPECT_EQ(g.dictionaryText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTextLayout,
    ::testing::Values(
        GatherCase{"MeaningsThenExamplesThenTerm",
                   "T",
                   {{"m1", "e", "t"}, {"m2", Null, Null}},
                   "//m1//m2//e//t////T"},
        GatherCase{"NoMeanings", "T", {{Null, Null, Null}}, "////T"},
        GatherCase{"NullTerm", Null, {{"m", Null, Null}}, "//m//"},
        GatherCase{
            "MeaningRepeatedPerExample", "T", {{"m", "a", "b"}, {"m", "c", "d"}}, "//m//a//b//c//d////T"},
        GatherCase{
            "SamePairUnderTwoMeanings", "T", {{"m1", "a", "b"}, {"m2", "a", "b"}}, "//m1//m2//a//b////T"},
        GatherCase{"PrefixOfEarlierMeaningStillAdded",
                   "T",
                   {{"household", Null, Null}, {"house", Null, Null}},
                   "//household//house////T"},
        GatherCase{"PairInsideEarlierPairsStillAdded",
                   "T",
                   {{"m", "xa", "b"}, {"m", "a", "bx"}, {"m", "a", "b"}},
                   "//m//xa//b//a//bx//a//b////T"},
        GatherCase{"PairWithOneNullSide", "T", {{"m", "e", Null}}, "//m//e//////T"},
        GatherCase{"EmptyMeaningOnce", "T", {{"", Null, Null}, {"", Null, Null}}, "//////T"},
        // A value handed over as text was read already: a leading U+FEFF in it stays.
        GatherCase{"TextKeepsLeadingNoBreakSpace",
                   QStringLiteral(u"\uFEFFT"),
                   {{QStringLiteral(u"\uFEFFm"), QStringLiteral(u"\uFEFFe"), Null}, {"m", "e", Null}},
                   QStringLiteral(u"//\uFEFFm//m//\uFEFFe////e//////\uFEFFT")}),
    [](const auto& info) { return std::string(info.param.name); });

// The walk gathers the bytes as stored; each value must count as the text QString::fromUtf8 reads
// from it, whatever the bytes: ill-formed ones, a leading byte order mark (which it drops).
TEST(SearchTextBytes, GatheredAndComparedAsTheTextsRead) {
    using Item = SearchTextGatherer::Item;
    const QByteArray latin1 = "Gr\xFC\xDF", ill = "Gr\xFE\xDF", bom = "\xEF\xBB\xBFhome", cut = "x\xE2\x82";
    SearchTextGatherer bytes;
    SearchTextGatherer texts;
    const auto add = [&](const QByteArray& term, const QByteArray& meaning, const QByteArray& example) {
        bytes.addTerm(Item(term));
        bytes.addMeaning(Item(meaning));
        bytes.addExample(Item(example), Item(cut));
        texts.addTerm(QString::fromUtf8(term));
        texts.addMeaning(QString::fromUtf8(meaning));
        texts.addExample(QString::fromUtf8(example), QString::fromUtf8(cut));
    };
    add(latin1, "home", latin1);
    add(latin1, bom, ill); // the same meaning and pair, as read
    add(latin1, ill, "\xC3\xA4");
    const QString expected = texts.dictionaryText();
    EXPECT_EQ(bytes.dictionaryText(), expected);
    EXPECT_EQ(expected.count(QStringLiteral("home")), 1);

    const QByteArray exact = expected.toUtf8();
    EXPECT_TRUE(bytes.holdsDictionaryText(exact));
    EXPECT_TRUE(bytes.holdsDictionaryText("\xEF\xBB\xBF" + exact));
    EXPECT_TRUE(bytes.holdsDictionaryText(QByteArray(exact).replace("\xEF\xBF\xBD", "\xFF")));
    EXPECT_FALSE(bytes.holdsDictionaryText(QByteArray(exact).replace("\xEF\xBF\xBD", "?")));
    EXPECT_FALSE(bytes.holdsDictionaryText(exact.chopped(1)));
    EXPECT_FALSE(bytes.holdsDictionaryText(exact + "x"));
    EXPECT_FALSE(bytes.holdsDictionaryText(""));
}

TEST(SearchTextRebuild, DictionaryWritesOnlyTheSearchText) {
    Collection c;
    jet::Database& db = *c.db;
    const qint64 house = addEntry(db, "Haus");
    const qint64 m1 = addMeaning(db, house, "house");
    addExample(db, m1, "das Haus", "the house");
    addMeaning(db, house, "home");
    const qint64 bare = addEntry(db, "Baum");
    const qint64 last = addEntry(db, "Zaun");
    addMeaning(db, last, "fence");

    SilentRebuildProgress quiet;
    const SearchTextRebuildResult r = rebuildSearchText(db, shell::DictionaryKind::Dictionary, quiet);
    EXPECT_EQ(r.entries, 3);
    EXPECT_EQ(entryValue(db, house, "MetaSuche").toString(), "//house//home//das Haus//the house////Haus");
    EXPECT_EQ(entryValue(db, bare, "MetaSuche").toString(), "////Baum");
    EXPECT_EQ(entryValue(db, last, "MetaSuche").toString(), "//fence////Zaun");
    EXPECT_EQ(entryValue(db, house, "DateTimeStampLastChange").toString(), "2026-12-01 09:00:00");
}

TEST(SearchTextRebuild, LinksGatherAlternatingRowsAndKeepEntriesWithoutLinks) {
    Collection c;
    jet::Database& db = *c.db;
    // Same sort key, so the source may interleave their links.
    const qint64 a = addEntry(db, "A", 0, {{"SortBegriff", "same"}});
    const qint64 b = addEntry(db, "B", 0, {{"SortBegriff", "same"}});
    const qint64 none = addEntry(db, "C");
    for (const qint64 owner : {a, b, a, b})
        addRow(db, "URL",
               {{"ID_Woerterbuch", owner},
                {"URLName", owner == a ? "na" : "nb"},
                {"URL", QStringLiteral("u%1").arg(count(db, "URL"))},
                {"URLNotiz", Null}});

    SilentRebuildProgress quiet;
    rebuildSearchText(db, shell::DictionaryKind::LinkCollection, quiet);
    const QString textA = entryValue(db, a, "MetaSuche").toString();
    EXPECT_TRUE(textA == "//na//u0////na//u2//////A") << textA.toStdString();
    EXPECT_EQ(entryValue(db, b, "MetaSuche").toString(), "//nb//u1////nb//u3//////B");
    EXPECT_EQ(entryValue(db, none, "MetaSuche").toString(), "old");
}

TEST(SearchTextRebuild, EmptyCollectionStillOpensAndClosesTheProgress) {
    struct Counting : RebuildProgress {
        int begun = 0, ended = 0;
        void begin(qint64) override { ++begun; }
        void step(qint64, qint64) override {}
        void end() override { ++ended; }
    } progress;
    Collection c;
    EXPECT_EQ(rebuildSearchText(*c.db, shell::DictionaryKind::Dictionary, progress).entries, 0);
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.ended, 1);
}

} // namespace
} // namespace lexo::services
