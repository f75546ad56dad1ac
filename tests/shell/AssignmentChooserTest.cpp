#include "TestApp.h"
#include "TextSupport.h"
#include "WidgetSupport.h"

#include "shell/AssignmentChooser.h"
#include "shell/Shared.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace lexo::shell;

namespace {

// What each set of rules does where the two differ, step by step through one run.
struct RulesCase {
    const char* label;
    ChooserRules rules;
    bool addArmedAfterAdd;
    bool marksTheNameChosenTwice;
    bool addsAnEmptyName;
    bool enterAdds;
    bool removesAnUnselectedCurrentRow;
};

void PrintTo(const RulesCase& c, std::ostream* os) {
    *os << c.label;
}

class ChooserRulesTest : public ::testing::TestWithParam<RulesCase> {};

TEST_P(ChooserRulesTest, ButtonsKeysAndNamesFollowTheWindowsRules) {
    const RulesCase& c = GetParam();
    test::ensureApplication();
    Shared g;
    g.gLabelTxt = lexo::testsupport::numberedLabels();
    g.gDialogTxt = lexo::testsupport::numberedDialogTexts();
    const ChooserSetup setup{"Picks", "Chosen", "Add", "Remove", 10, 11, c.rules};
    AssignmentChooser chooser(g, setup, PropertyKind::SubjectAreas);
    chooser.show();
    chooser.load(PropertyKind::Attributes, {{4, "Farbe"}, {5, "farbe"}, {6, ""}});
    QListWidget* picks = lexo::testsupport::child<QListWidget>(chooser, "Picks");
    QListWidget* chosen = lexo::testsupport::child<QListWidget>(chooser, "Chosen");
    QPushButton* add = lexo::testsupport::child<QPushButton>(chooser, "Add");
    QPushButton* remove = lexo::testsupport::child<QPushButton>(chooser, "Remove");
    ASSERT_TRUE(picks && chosen && add && remove);
    ASSERT_EQ(picks->count(), 3);
    EXPECT_FALSE(add->isEnabled());

    QTest::mouseClick(picks->viewport(), Qt::LeftButton, {}, picks->visualItemRect(picks->item(0)).center());
    EXPECT_TRUE(add->isEnabled());
    add->click();
    ASSERT_EQ(chosen->count(), 1);
    EXPECT_EQ(add->isEnabled(), c.addArmedAfterAdd);

    {
        lexo::testsupport::MessageAnswerer ok(QMessageBox::Ok);
        chooser.addPicked();
        EXPECT_EQ(ok.count(), 1);
        ASSERT_EQ(ok.texts().size(), 1);
        EXPECT_EQ(ok.texts().front(), QStringLiteral("D29FarbeD30")) << "the kind of the last load";
    }
    EXPECT_EQ(chosen->count(), 1);
    EXPECT_EQ(chosen->currentRow() == 0 && remove->isEnabled(), c.marksTheNameChosenTwice);

    picks->setCurrentRow(2);
    chooser.addPicked();
    EXPECT_EQ(chosen->count(), c.addsAnEmptyName ? 2 : 1);

    const int before = chosen->count();
    picks->setCurrentRow(1); // differs only in case, so it is another name
    QTest::keyClick(picks, Qt::Key_Return);
    EXPECT_EQ(chosen->count(), before + (c.enterAdds ? 1 : 0));
    EXPECT_EQ(chooser.chosen().size(), chosen->count());

    const int kept = chosen->count();
    chosen->clearSelection();
    chosen->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    chooser.removeSelected();
    EXPECT_EQ(chosen->count(), kept - (c.removesAnUnselectedCurrentRow ? 1 : 0));
    EXPECT_EQ(chooser.chosen().size(), chosen->count());
}

INSTANTIATE_TEST_SUITE_P(AssignmentChooser, ChooserRulesTest,
                         ::testing::Values(RulesCase{"import", ChooserRules::ArmedByClick, false, true, true,
                                                     true, false},
                                           RulesCase{"maintenance", ChooserRules::FollowCurrentRow, true,
                                                     false, false, false, true}));

} // namespace
