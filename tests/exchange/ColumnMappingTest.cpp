#include "exchange/import/ColumnMapping.h"

#include <gtest/gtest.h>

using namespace lexo::exchange;

namespace {
constexpr auto Dict = CollectionKind::Dictionary;
constexpr auto Links = CollectionKind::LinkCollection;
constexpr auto Urls = LinkImportOption::Urls;
constexpr auto Remark = LinkImportOption::Remark;
} // namespace

TEST(ColumnMapping, DictionaryClicksFillTheVariablesAndUnlockInOrder) {
    ColumnMapping m(Dict, "Spalte");
    EXPECT_EQ(m.label(0), "");
    m.headClick(1, 1, WizardTab::Second, Remark); // second column before the term: no start yet
    EXPECT_TRUE(m.unlocked(WizardButton::NextSecond));
    EXPECT_FALSE(m.unlocked(WizardButton::Start));
    m.headClick(0, 2, WizardTab::Term, Remark);
    m.headClick(0, 0, WizardTab::Term, Remark); // replaces the first choice
    EXPECT_TRUE(m.unlocked(WizardButton::Start));
    EXPECT_TRUE(m.unlocked(WizardButton::NextTerm));
    m.headClick(2, 3, WizardTab::Third, Urls);
    m.headClick(3, 4, WizardTab::UrlNote, Urls); // a dictionary has no link columns

    const ImportColumns& c = m.columns();
    EXPECT_EQ(c.term, 0);
    EXPECT_EQ(c.second, 1);
    EXPECT_EQ(c.remark, 3);
    EXPECT_EQ(c.urlName, -1);
    EXPECT_EQ(c.urlNote, -1);
    EXPECT_EQ(m.label(0), " 1. Spalte");
    EXPECT_EQ(m.label(2), " 4. Spalte");
    EXPECT_EQ(m.label(3), "");
}

TEST(ColumnMapping, LinkColumnsOnlyUnderTheUrlOptionAndKeptAfterASwitch) {
    ColumnMapping m(Links, "x");
    m.headClick(2, 5, WizardTab::Third, Urls);
    m.headClick(3, 6, WizardTab::UrlNote, Urls);
    m.headClick(2, 7, WizardTab::Third, Remark); // under the remark option tab 3 sets nothing
    EXPECT_EQ(m.columns().urlName, 5);
    EXPECT_EQ(m.columns().urlNote, 6);
    EXPECT_EQ(m.columns().remark, -1);
    EXPECT_TRUE(m.unlocked(WizardButton::NextThird));
    EXPECT_EQ(m.label(3), " 7. x");
    EXPECT_EQ(ColumnMapping::columnLabel(11, "y"), " 12. y");
}

TEST(ColumnMapping, TabsAndNextButtonsFollowKindAndOption) {
    const struct {
        CollectionKind kind;
        LinkImportOption option;
        const char* visible; // tabs 0..6
        int afterSecond;
        int afterThird;
    } cases[] = {
        {Dict, Remark, "0111011", 3, 5},
        {Dict, Urls, "0111011", 3, 5},
        {Links, Urls, "1111111", 3, 4},
        {Links, Remark, "1110011", 5, 4},
    };
    for (const auto& c : cases) {
        for (int t = 0; t <= 6; ++t)
            EXPECT_EQ(tabVisible(static_cast<WizardTab>(t), c.kind, c.option), c.visible[t] == '1') << t;
        EXPECT_EQ(static_cast<int>(*nextTab(WizardTab::Second, c.kind, c.option)), c.afterSecond);
        EXPECT_EQ(static_cast<int>(*nextTab(WizardTab::Third, c.kind, c.option)), c.afterThird);
    }
    EXPECT_FALSE(nextTab(WizardTab::UrlNote, Dict, Remark));
    EXPECT_EQ(*nextTab(WizardTab::Assignments, Links, Urls), WizardTab::Start);
}
