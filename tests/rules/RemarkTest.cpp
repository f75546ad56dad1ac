#include "RulesFixture.h"

#include "rules/RuleApplication.h"

using namespace lexo::rules;

TEST(RemarkText, FormsWithAttributesAndSubjects) {
    const std::vector<RemarkItem> items{
        {QStringLiteral("Häuser"), {{1, QStringLiteral("Numerus"), QStringLiteral("Plural")}}, {}},
        {QStringLiteral("Häusern"), {}, {{1, QStringLiteral("Grammatik")}}}};
    EXPECT_EQ(appendToRemark({}, items), QStringLiteral("Häuser  (Numerus: Plural); Häusern  (Grammatik)"));
    EXPECT_EQ(appendToRemark(QStringLiteral("alt"), items),
              QStringLiteral("alt\r\nHäuser  (Numerus: Plural); Häusern  (Grammatik)"));
}

TEST(RemarkText, BracketsListsAndValuelessAttributes) {
    const std::vector<RemarkItem> items{
        {QStringLiteral("a"),
         {{1, QStringLiteral("K1"), std::nullopt}, {2, QStringLiteral("K2"), QStringLiteral("v")}},
         {{1, QStringLiteral("S1")}, {2, QStringLiteral("S2")}}},
        {QStringLiteral("b"), {}, {}}};
    EXPECT_EQ(appendToRemark({}, items), QStringLiteral("a  (K1, K2: v) (S1, S2); b "));
}

TEST(RemarkText, LineBreakAfterTheVariantThatCrossesTheGrowingLimit) {
    const QString form(30, QLatin1Char('x'));
    std::vector<RemarkItem> items(8, RemarkItem{form, {}, {}});
    // Each variant adds 33 characters (the blank and "; "); the limit starts at 70 beyond the
    // old remark and becomes 70 times the variant's number after a break: breaks after the
    // third (99 > 70) and the seventh (233 > 210) variant.
    const QString m = appendToRemark(QStringLiteral("alt"), items);
    const QStringList lines = m.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("alt"));
    EXPECT_EQ(lines[1].count(form), 3);
    EXPECT_EQ(lines[2].count(form), 4);
    EXPECT_EQ(lines[3].count(form), 1);
}
