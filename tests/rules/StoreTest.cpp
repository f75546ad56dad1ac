#include "RulesFixture.h"

#include "rules/RuleApplication.h"
#include "rules/RuleAssistant.h"
#include "rules/RuleCopy.h"
#include "rules/RuleStore.h"
#include "rules/VariantPage.h"

using namespace lexo;
using namespace lexo::rules;

namespace {

const PositionCaptions kCaptions{QStringLiteral("Anfang"), QStringLiteral("Mitte"), QStringLiteral("Ende")};

RuleHeader header(const QString& name, int count) {
    RuleHeader h;
    h.name = name;
    h.variantCount = std::int16_t(count);
    return h;
}

using StoreTest = RulesFixture;

TEST_F(StoreTest, NewRuleWritesAllVariantRowsAndWalksThemInIdOrder) {
    RuleAssistant assistant(db(), AssistantMode::NewRule);
    assistant.enterVariantPages(header(QStringLiteral("Plural"), 3));
    const auto ids = variantIds(assistant.ruleId());
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[2] - ids[0], 2);
    EXPECT_EQ(assistant.shownVariantId(), ids[0]);

    VariantPageTexts page;
    page.front = QStringLiteral("die ");
    page.priority = QStringLiteral("1");
    assistant.saveShown(variantWriteFrom(page, kCaptions));
    assistant.moveToNextVariant();
    EXPECT_EQ(assistant.variantNumber(), 2);
    EXPECT_EQ(assistant.shownVariantId(), ids[1]);
    assistant.moveToNextVariant();
    EXPECT_TRUE(assistant.isLastVariant());

    // Back and Next again rewrite the same rule instead of making a second one.
    assistant.backToRulePage();
    RuleHeader renamed = header(QStringLiteral("Mehrzahl"), 3);
    renamed.toSubEntries = false;
    renamed.toRemark = true;
    assistant.enterVariantPages(renamed);
    EXPECT_EQ(count("SELECT Count(*) FROM Regeln"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM RegelVarianten"), 3);
    const RuleHeader stored = RuleStore(db()).rule(assistant.ruleId());
    EXPECT_EQ(stored.name, QStringLiteral("Mehrzahl"));
    EXPECT_TRUE(stored.toRemark);
    EXPECT_FALSE(stored.toSubEntries);
    EXPECT_EQ(assistant.shownVariant().front, QStringLiteral("die "));
}

TEST_F(StoreTest, NameCheckOfTheAssistant) {
    addRule(QStringLiteral("Wort "), SaveMode::SubEntries, {frontBack("", "")});
    addRule(QStringLiteral("Leer"), SaveMode::SubEntries, {}); // no variants: not seen
    RuleAssistant fresh(db(), AssistantMode::NewRule);
    using C = RuleAssistant::NameCheck;
    const std::vector<std::pair<QString, C>> cases{
        {" Wort", C::NameTaken}, {"WORT", C::Ok}, {"Leer", C::Ok}, {"", C::NameEmpty}, {"   ", C::Ok}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(fresh.checkName(name), expected) << name.toStdString();
    RuleAssistant editing(db(), AssistantMode::EditRule, 1);
    EXPECT_EQ(editing.checkName(QStringLiteral("Wort")), C::Ok);
}

TEST_F(StoreTest, VariantPageWriteKeepsTheTwoNumbersWhenEmptied) {
    const auto rule = addRule(QStringLiteral("R"), SaveMode::SubEntries, {});
    RuleVariant stored;
    stored.search = QStringLiteral("a");
    stored.searchWithin = 3;
    stored.positionCount = 2;
    stored.priority = 7;
    stored.front = QStringLiteral("x");
    stored.atEnd = true;
    db().execute(
        QStringLiteral("INSERT INTO RegelVarianten (RegelID, ErsetzenInnerhalbAnzahl, ErsetzenAnzahlZeichen, "
                       "VariantenPrioritaet, VoranStellText) VALUES (pR, 3, 2, 7, 'x')"),
        {{"pR", rule}});
    const auto id = variantIds(rule).at(0);

    VariantPageTexts page;
    page.search = QStringLiteral("  ");
    page.searchReplace = QStringLiteral(" ä ");
    page.position = QStringLiteral("anders");
    RuleStore store(db());
    store.saveVariant(rule, id, variantWriteFrom(page, kCaptions));
    const RuleVariant v = store.variant(rule, id);
    EXPECT_EQ(v.search, QString());
    EXPECT_FALSE(v.searchWithin);
    EXPECT_EQ(v.searchReplace, QStringLiteral(" ä "));
    EXPECT_EQ(v.front, QString());
    EXPECT_EQ(v.positionCount, 2);
    EXPECT_EQ(v.priority, 7);
    EXPECT_FALSE(v.atStart || v.inMiddle || v.atEnd);
    EXPECT_EQ(pageTextsFrom(v, kCaptions, 4).position, kCaptions.start);

    // Both ids select the row: another rule's id changes nothing.
    EXPECT_THROW(store.saveVariant(rule + 1, id, variantWriteFrom(page, kCaptions)), jet::JetError);
    page.front = QString(51, QLatin1Char('x'));
    EXPECT_THROW(store.saveVariant(rule, id, variantWriteFrom(page, kCaptions)), jet::JetError);
}

TEST(VariantPageChecks, PairsAndConversions) {
    struct Case {
        QString search, within, posText, posCount;
        PairCheck expected;
    };
    const std::vector<Case> cases{{"a", "", "", "", PairCheck::SearchWithoutCount},
                                  {"", "3", "", "", PairCheck::Complete},
                                  {" ", "", "", "", PairCheck::Complete},
                                  {"", "", "en", " ", PairCheck::PositionTextWithoutCount},
                                  {"", "", "", "2", PairCheck::Complete},
                                  {"a", "", "en", "", PairCheck::SearchWithoutCount}};
    for (const Case& c : cases) {
        VariantPageTexts t;
        t.search = c.search;
        t.searchWithin = c.within;
        t.positionText = c.posText;
        t.positionCount = c.posCount;
        EXPECT_EQ(checkPairs(t), c.expected) << c.search.toStdString() << "/" << c.posText.toStdString();
    }
    VariantPageTexts t;
    t.position = kCaptions.middle;
    t.priority = QStringLiteral("99999");
    EXPECT_THROW(variantWriteFrom(t, kCaptions), jet::JetError);
    t.priority = QStringLiteral("12");
    const VariantWrite w = variantWriteFrom(t, kCaptions);
    EXPECT_TRUE(w.inMiddle && !w.atStart && !w.atEnd);
    EXPECT_EQ(w.priorityOrKeep, 12);

    RuleVariant v;
    v.atStart = true;
    v.atEnd = true;
    const VariantPageTexts shown = pageTextsFrom(v, kCaptions, 3);
    EXPECT_EQ(shown.position, kCaptions.end);
    EXPECT_EQ(shown.priority, QStringLiteral("3"));
    EXPECT_EQ(shown.front, QString());
}

TEST_F(StoreTest, AttributesAndSubjectsOfAVariant) {
    const auto rule =
        addRule(QStringLiteral("R"), SaveMode::SubEntries, {frontBack("", ""), frontBack("", "")});
    const auto ids = variantIds(rule);
    const auto kasus = addAttribute(QStringLiteral("Kasus"));
    const auto numerus = addAttribute(QStringLiteral("Numerus"));
    const auto area = addSubject(QStringLiteral("Grammatik"));
    RuleStore store(db());
    EXPECT_EQ(store.addAttribute(ids[0], numerus), LinkAdd::Added);
    EXPECT_EQ(store.addAttribute(ids[0], kasus), LinkAdd::Added);
    EXPECT_EQ(store.addAttribute(ids[0], numerus), LinkAdd::AlreadyThere);
    EXPECT_EQ(store.addAttribute(ids[1], numerus), LinkAdd::Added);
    store.setAttributeValue(ids[0], numerus, QStringLiteral("Plural"));
    const auto attributes = store.attributes(ids[0]);
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[0].name, QStringLiteral("Kasus"));
    EXPECT_FALSE(attributes[0].value);
    EXPECT_EQ(attributes[1].value, QStringLiteral("Plural"));
    store.removeAttribute(ids[0], numerus);
    EXPECT_EQ(store.attributes(ids[0]).size(), 1u);
    EXPECT_EQ(store.attributes(ids[1]).size(), 1u);

    EXPECT_EQ(store.addSubject(ids[0], area), LinkAdd::Added);
    EXPECT_EQ(store.addSubject(ids[0], area), LinkAdd::AlreadyThere);
    ASSERT_EQ(store.subjects(ids[0]).size(), 1u);
    EXPECT_EQ(store.subjects(ids[0])[0].name, QStringLiteral("Grammatik"));
    store.removeSubject(ids[0], area);
    EXPECT_TRUE(store.subjects(ids[0]).empty());

    // Deleting the rule takes its variants and their assignments with it.
    store.addSubject(ids[1], area);
    store.deleteRule(rule);
    EXPECT_EQ(count("SELECT Count(*) FROM RegelVarianten"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM RelRegelVariantenWKat"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM RelRegelVariantenWSachgebiet"), 0);
}

TEST_F(StoreTest, CopyCarriesEverythingUnderFreshIds) {
    const auto entry = addEntry(QStringLiteral("Hase"));
    const auto numerus = addAttribute(QStringLiteral("Numerus"));
    const auto area = addSubject(QStringLiteral("Grammatik"));
    RuleVariant inner;
    inner.search = QStringLiteral("a");
    inner.searchWithin = 3;
    inner.searchReplace = QStringLiteral("ä");
    inner.front = QString();
    inner.positionText = QStringLiteral("n");
    inner.positionCount = 0;
    inner.atEnd = true;
    inner.priority = 2;
    const auto source =
        addRule(QStringLiteral("Plural"), SaveMode::Remark, {inner, frontBack("die ", "", 1)});
    // A later rule takes the id after the source: the copy must not collide with it.
    addRule(QStringLiteral("Other"), SaveMode::SubEntries, {frontBack("", "")});
    const auto sourceIds = variantIds(source);
    giveAttribute(sourceIds[0], numerus, QStringLiteral("Plural"));
    giveSubject(sourceIds[1], area);

    EXPECT_EQ(copyRule(db(), source, QStringLiteral("PLURAL")).result, RuleCopyOutcome::Result::NameTaken);
    const RuleCopyOutcome out = copyRule(db(), source, QStringLiteral("Plural 2"));
    ASSERT_EQ(out.result, RuleCopyOutcome::Result::Copied);
    EXPECT_EQ(count("SELECT Count(*) FROM Regeln"), 3);
    const auto copyIds = variantIds(out.newRuleId);
    ASSERT_EQ(copyIds.size(), 2u);
    EXPECT_EQ(copyIds[1] - copyIds[0], 1);
    EXPECT_TRUE(RuleStore(db()).rule(out.newRuleId).toRemark);

    RuleApplicationRequest r;
    r.entryId = entry;
    r.baseTerm = QStringLiteral("Hase");
    r.ruleId = source;
    const QString fromSource = *applyRule(db(), r).remark;
    db().execute(QStringLiteral("UPDATE Woerterbuch SET Bemerkung = Null"));
    r.ruleId = out.newRuleId;
    EXPECT_EQ(*applyRule(db(), r).remark, fromSource);
    EXPECT_EQ(fromSource, QStringLiteral("die Hase  (Grammatik); Häsen  (Numerus: Plural)"));
}

} // namespace
