// The rule assistant and the rule list under the offscreen platform.
#include "Checked.h"
#include "RulesFixture.h"

#include "AppSupport.h"
#include "TextSupport.h"
#include "WidgetSupport.h"

#include "rules/EditDeleteRulesDialog.h"
#include "rules/RuleStore.h"
#include "rules/RulesDialog.h"

#include "shell/Shared.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace lexo;
using namespace lexo::rules;

namespace {

using testsupport::child;
using testsupport::MessageAnswerer;
using testsupport::typeInto;

class WindowTest : public RulesFixture {
protected:
    void SetUp() override {
        testsupport::ensureApplication("rules_tests");
        RulesFixture::SetUp();
        shell::Shared& g = shell::shared();
        g.gDB = std::move(db_);
        g.gDBPath = path_;
        g.gLabelTxt = testsupport::numberedLabels();
        g.gDialogTxt = testsupport::numberedDialogTexts();
    }
    void TearDown() override { shell::shared().gDB.reset(); }
};

TEST_F(WindowTest, NewRuleThroughAllPages) {
    const auto numerus = addAttribute(QStringLiteral("Numerus"));
    RulesDialog w(shell::shared(), AssistantMode::NewRule, 0);
    w.load();
    w.show();
    auto* tabs = child<QTabWidget>(w, "SSTab1");
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("L1 - L526"));

    typeInto(child<QLineEdit>(w, "Text1"), QStringLiteral("Plural"));
    child<QPushButton>(w, "Command3")->click();
    ASSERT_EQ(tabs->currentIndex(), 1);
    auto* countBox = child<QLineEdit>(w, "Text2");
    typeInto(countBox, QStringLiteral("0a 2"));
    EXPECT_EQ(countBox->text(), QStringLiteral("2"));
    child<QPushButton>(w, "Command3")->click();
    ASSERT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(count("SELECT Count(*) FROM Regeln"), 1);
    const auto ids = variantIds(static_cast<std::int32_t>(count("SELECT Max(RegelID) FROM Regeln")));
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(child<QLineEdit>(w, "Text7")->text(), QStringLiteral("1"));
    EXPECT_EQ(child<QGroupBox>(w, "Frame3")->title(), QStringLiteral("L519 1"));

    // The first variant gets a front text and an attribute with a value; a second add of the
    // same attribute is refused with a message.
    typeInto(child<QLineEdit>(w, "Text3"), QStringLiteral("die "));
    auto* attributes = child<QListWidget>(w, "DBList9");
    ASSERT_EQ(attributes->count(), 1);
    auto clickAttribute = [&] {
        attributes->setCurrentRow(0);
        emit attributes->itemClicked(attributes->item(0));
    };
    child<QPushButton>(w, "SSCommand1")->click(); // disabled until an attribute is clicked
    EXPECT_EQ(count("SELECT Count(*) FROM RelRegelVariantenWKat"), 0);
    clickAttribute();
    child<QPushButton>(w, "SSCommand1")->click();
    auto* grid = child<QTableWidget>(w, "DBGridEigenschaftWert");
    ASSERT_EQ(grid->rowCount(), 1);
    lexo::testsupport::checked(grid->item(0, 1))->setText(QStringLiteral("Plural"));
    {
        MessageAnswerer ok(QMessageBox::Ok);
        clickAttribute();
        child<QPushButton>(w, "SSCommand1")->click();
        EXPECT_EQ(ok.texts(), QStringList{QStringLiteral("D29NumerusD30")});
    }
    EXPECT_EQ(count("SELECT Count(*) FROM RelRegelVariantenWKat"), 1);
    EXPECT_EQ(
        field("SELECT KategorieWert FROM RelRegelVariantenWKat WHERE ID_WKategorie = pA", {{"pA", numerus}})
            .toString(),
        QStringLiteral("Plural"));

    child<QPushButton>(w, "Command5")->click();
    EXPECT_EQ(child<QGroupBox>(w, "Frame3")->title(), QStringLiteral("L519  2"));
    EXPECT_EQ(child<QLineEdit>(w, "Text7")->text(), QStringLiteral("2"));
    EXPECT_EQ(child<QLineEdit>(w, "Text3")->text(), QString());
    EXPECT_EQ(grid->rowCount(), 0);

    // A position text without its number is refused, then the last variant leads to Finish.
    typeInto(child<QLineEdit>(w, "Text4"), QStringLiteral("en"));
    {
        MessageAnswerer ok(QMessageBox::Ok);
        child<QPushButton>(w, "Command5")->click();
        EXPECT_EQ(ok.texts(), QStringList{QStringLiteral("D128")});
    }
    typeInto(child<QLineEdit>(w, "Text6"), QStringLiteral("1"));
    child<QPushButton>(w, "Command5")->click();
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_FALSE(child<QPushButton>(w, "Command6")->isHidden());

    RuleStore store(db());
    const RuleVariant first = store.variant(store.rules().at(0).id, ids[0]);
    const RuleVariant second = store.variant(store.rules().at(0).id, ids[1]);
    EXPECT_EQ(first.front, QStringLiteral("die "));
    EXPECT_EQ(first.priority, 1);
    EXPECT_TRUE(first.atStart);
    EXPECT_EQ(second.positionText, QStringLiteral("en"));
    EXPECT_EQ(second.positionCount, 1);
    EXPECT_EQ(second.priority, 2);
}

TEST_F(WindowTest, RulePageChecksAndBackEditsTheRuleJustMade) {
    addRule(QStringLiteral("Wort"), SaveMode::SubEntries, {frontBack("", "")});
    RulesDialog w(shell::shared(), AssistantMode::NewRule, 0);
    w.load();
    w.show();
    auto* name = child<QLineEdit>(w, "Text1");
    auto* tabs = child<QTabWidget>(w, "SSTab1");
    {
        MessageAnswerer ok(QMessageBox::Ok);
        child<QPushButton>(w, "Command3")->click();
        typeInto(name, QStringLiteral(" Wort "));
        child<QPushButton>(w, "Command3")->click();
        EXPECT_EQ(ok.texts(), (QStringList{QStringLiteral("D124"), QStringLiteral("D129")}));
    }
    EXPECT_EQ(tabs->currentIndex(), 0);
    typeInto(name, QStringLiteral("Neu"));
    child<QPushButton>(w, "Command3")->click();
    typeInto(child<QLineEdit>(w, "Text2"), QStringLiteral("3"));
    child<QPushButton>(w, "Command3")->click();
    ASSERT_EQ(tabs->currentIndex(), 2);
    typeInto(child<QLineEdit>(w, "Text3"), QStringLiteral("x"));
    child<QPushButton>(w, "Command5")->click();

    shell::shared().gRulesMode = shell::RulesDialogMode::Assistant;
    child<QPushButton>(w, "Command4")->click();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(shell::shared().gRulesMode, shell::RulesDialogMode::Edit);
    EXPECT_FALSE(child<QLineEdit>(w, "Text2")->isEnabled());
    child<QPushButton>(w, "Command3")->click();
    EXPECT_EQ(count("SELECT Count(*) FROM Regeln"), 2);
    EXPECT_EQ(count("SELECT Count(*) FROM RegelVarianten"), 4);
    // The first variant is shown as stored.
    EXPECT_EQ(child<QLineEdit>(w, "Text3")->text(), QStringLiteral("x"));
    EXPECT_EQ(child<QGroupBox>(w, "Frame3")->title(), QStringLiteral("L519 1"));
}

TEST_F(WindowTest, RuleListDeletesAfterTheQuestion) {
    const auto area = addSubject(QStringLiteral("Grammatik"));
    const auto keep = addRule(QStringLiteral("A"), SaveMode::SubEntries, {frontBack("", "")});
    const auto gone = addRule(QStringLiteral("B"), SaveMode::SubEntries, {frontBack("", "")});
    giveSubject(variantIds(gone).at(0), area);
    shell::shared().gRulesMode = shell::RulesDialogMode::Delete;
    EditDeleteRulesDialog w(shell::shared());
    ASSERT_TRUE(w.load());
    w.show();
    auto* list = child<QListWidget>(w, "DBList1");
    auto* action = child<QPushButton>(w, "Command3");
    EXPECT_FALSE(action->isEnabled());
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(1);
    emit list->itemClicked(list->item(1));
    ASSERT_TRUE(action->isEnabled());
    {
        MessageAnswerer no(QMessageBox::No);
        action->click();
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Regeln"), 2);
    {
        MessageAnswerer yes(QMessageBox::Yes);
        action->click();
    }
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(count("SELECT Count(*) FROM Regeln WHERE RegelID = pR", {{"pR", keep}}), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM RegelVarianten"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM RelRegelVariantenWSachgebiet"), 0);
}

} // namespace
