#include "RulesFixture.h"

#include "rules/Derivation.h"
#include "rules/RuleApplication.h"

using namespace lexo;
using namespace lexo::rules;

namespace {

class ApplyTest : public RulesFixture {
protected:
    RuleApplicationRequest request(std::int32_t rule, std::int32_t entry, const QString& term) {
        RuleApplicationRequest r;
        r.ruleId = rule;
        r.entryId = entry;
        r.baseTerm = term;
        r.termBoxText = term;
        r.ignoreAtSort = QStringLiteral("'-");
        r.databasePath = path_;
        r.now = QDateTime(QDate(2026, 12, 27), QTime(12, 0));
        return r;
    }
    QStringList subTerms(std::int32_t parent) {
        QStringList out;
        jet::Recordset rs =
            db().openRecordset(QStringLiteral("SELECT Begriff FROM Woerterbuch WHERE Ebene = 2 AND "
                                              "ID_Woerterbuch1 = pP ORDER BY ID_Woerterbuch"),
                               jet::RecordsetType::Snapshot, {{"pP", parent}});
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString();
        return out;
    }
};

TEST_F(ApplyTest, SubEntriesInPriorityOrderWithKeysAssignmentsAndFlatRows) {
    const auto entry = addEntry(QStringLiteral("Hase"));
    const auto numerus = addAttribute(QStringLiteral("Numerus"));
    const auto grammar = addSubject(QStringLiteral("Grammatik"));
    RuleVariant prefixed = frontBack(QStringLiteral("-'"), QStringLiteral("n"), 1);
    const auto rule = addRule(QStringLiteral("Plural"), SaveMode::SubEntries,
                              {frontBack("", "ns", 3), prefixed, frontBack("", "n", 2)});
    const auto ids = variantIds(rule);
    giveAttribute(ids[1], numerus, QStringLiteral("Plural"));
    giveSubject(ids[1], grammar);

    RuleApplicationRequest r = request(rule, entry, QStringLiteral("Hase"));
    r.termBoxText = QStringLiteral("-Hase");
    const RuleApplicationOutcome out = applyRule(db(), r);

    ASSERT_EQ(out.result, RuleApplicationOutcome::Result::Applied);
    EXPECT_TRUE(out.madeSubEntries);
    EXPECT_FALSE(out.remark);
    EXPECT_EQ(subTerms(entry), (QStringList{"-'Hasen", "Hasen", "Hasens"}));
    ASSERT_EQ(out.newEntryIds.size(), 3u);
    const jet::Params first{{"pId", out.newEntryIds[0]}};
    EXPECT_EQ(field("SELECT PraefixBegriff FROM Woerterbuch WHERE ID_Woerterbuch = pId", first).toString(),
              "-'");
    EXPECT_EQ(field("SELECT SortBegriff FROM Woerterbuch WHERE ID_Woerterbuch = pId", first).toString(),
              "Hase1Hasen");
    EXPECT_EQ(field("SELECT MetaSuche FROM Woerterbuch WHERE ID_Woerterbuch = pId", first).toString(),
              "////-'Hasen");
    EXPECT_EQ(field("SELECT Prioritaet FROM Woerterbuch WHERE ID_Woerterbuch = pId", first).toInt(), 1);
    EXPECT_EQ(field("SELECT DatabaseName FROM Woerterbuch WHERE ID_Woerterbuch = pId", first).toString(),
              path_.toUpper());
    EXPECT_EQ(field("SELECT KategorieWert FROM relWoertWKat WHERE ID_Woerterbuch = pId", first).toString(),
              "Plural");
    EXPECT_EQ(count("SELECT Count(*) FROM relWoertSachgebiet WHERE ID_Woerterbuch = pId", first), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM relWoertWKat"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM WoerterbuchFlat WHERE ID_Woerterbuch = pId", first), 1);
    EXPECT_NE(
        field("SELECT Unterbegriff FROM Woerterbuch WHERE ID_Woerterbuch = pE", {{"pE", entry}}).toInt(), 0);

    // A second application makes a second set.
    applyRule(db(), r);
    EXPECT_EQ(subTerms(entry).size(), 6);
}

TEST_F(ApplyTest, RemarkModeAppendsAndWorksOnSubEntries) {
    const auto parent = addEntry(QStringLiteral("Haus"));
    const auto sub = addEntry(QStringLiteral("Haus"), parent, QStringLiteral("alt"));
    const auto rule =
        addRule(QStringLiteral("R"), SaveMode::Remark, {frontBack("", "es", 2), frontBack("", "e", 1)});
    const RuleApplicationOutcome out = applyRule(db(), request(rule, sub, QStringLiteral("Haus")));
    ASSERT_TRUE(out.remark);
    EXPECT_EQ(*out.remark, QStringLiteral("alt\r\nHause ; Hauses "));
    EXPECT_EQ(field("SELECT Bemerkung FROM Woerterbuch WHERE ID_Woerterbuch = pE", {{"pE", sub}}).toString(),
              *out.remark);
    EXPECT_EQ(count("SELECT Count(*) FROM Woerterbuch"), 2);
}

TEST_F(ApplyTest, SubEntryRuleIsRefusedForASubEntry) {
    const auto parent = addEntry(QStringLiteral("Haus"));
    const auto sub = addEntry(QStringLiteral("Häuschen"), parent);
    const auto rule = addRule(QStringLiteral("R"), SaveMode::SubEntries, {frontBack("", "s")});
    EXPECT_EQ(applyRule(db(), request(rule, sub, QStringLiteral("Häuschen"))).result,
              RuleApplicationOutcome::Result::RefusedForSubEntry);
    EXPECT_EQ(count("SELECT Count(*) FROM Woerterbuch"), 2);
}

TEST_F(ApplyTest, FailingVariantLeavesTheFileAsItWas) {
    const auto entry = addEntry(QStringLiteral("Hase"));
    RuleVariant unfilled; // a variant page never saved: every field Null
    for (SaveMode mode : {SaveMode::SubEntries, SaveMode::Remark}) {
        const auto rule = addRule(QStringLiteral("R"), mode, {frontBack("", "n", 1), unfilled});
        EXPECT_THROW(applyRule(db(), request(rule, entry, QStringLiteral("Hase"))), DerivationError);
    }
    // The second form is longer than a term can be: the file refuses it.
    const auto rule = addRule(QStringLiteral("Long"), SaveMode::SubEntries,
                              {frontBack("", "", 1), frontBack("", QString(20, QLatin1Char('y')), 2)});
    EXPECT_THROW(applyRule(db(), request(rule, entry, QString(240, QLatin1Char('x')))), jet::JetError);
    EXPECT_EQ(count("SELECT Count(*) FROM Woerterbuch"), 1);
    EXPECT_EQ(
        field("SELECT Unterbegriff FROM Woerterbuch WHERE ID_Woerterbuch = pE", {{"pE", entry}}).toInt(), 0);
    EXPECT_TRUE(
        field("SELECT Bemerkung FROM Woerterbuch WHERE ID_Woerterbuch = pE", {{"pE", entry}}).isNull());
}

TEST_F(ApplyTest, RuleWithoutVariantsFailsBeforeWriting) {
    const auto entry = addEntry(QStringLiteral("Hase"));
    const auto rule = addRule(QStringLiteral("Empty"), SaveMode::SubEntries, {});
    EXPECT_THROW(applyRule(db(), request(rule, entry, QStringLiteral("Hase"))), jet::JetError);
    EXPECT_EQ(
        field("SELECT Unterbegriff FROM Woerterbuch WHERE ID_Woerterbuch = pE", {{"pE", entry}}).toInt(), 0);
}

} // namespace
