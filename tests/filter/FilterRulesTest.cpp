#include "filter/CountKeyRule.h"
#include "filter/FilterDates.h"
#include "filter/FilterIndicator.h"
#include "filter/FilterState.h"

#include <gtest/gtest.h>

using namespace lexo::filter;

TEST(FilterDatesTest, TypedDatesAreCheckedAndRead) {
    struct Case {
        const char* typed;
        QDate expected; // invalid: refused
    };
    const Case cases[] = {
        {"07.03.2021", QDate(2021, 3, 7)},
        {"7.3.2021", QDate(2021, 3, 7)},
        {"07.03.29", QDate(2029, 3, 7)},
        {"07.03.30", QDate(1930, 3, 7)},
        {"31.02.2020", QDate()},
        {"29.02.2021", QDate()},
        {"1.1.201", QDate()},
        {"12.2020", QDate()},
        {"..", QDate()},
    };
    for (const Case& c : cases) {
        const auto got = parseTypedDate(c.typed);
        if (c.expected.isValid())
            EXPECT_EQ(got, c.expected) << c.typed;
        else
            EXPECT_FALSE(got) << c.typed;
    }
}

TEST(FilterDatesTest, HalfRangesAreCompleted) {
    const QDate today(2024, 6, 15);
    EXPECT_EQ(completeDateRange({"01.05.2024", ""}, today).to, "15.06.2024");
    EXPECT_EQ(completeDateRange({"", "01.05.2024"}, today).from, "01.01.2000");
    const auto empty = completeDateRange({"", ""}, today);
    EXPECT_TRUE(empty.from.isEmpty() && empty.to.isEmpty());
}

TEST(FilterStateTest, ActiveWhenAnyCriterionDiffersFromItsDefault) {
    EXPECT_FALSE(IsFilterActive({}));
    const std::function<void(FilterState&)> changes[] = {
        [](FilterState& s) { s.attributes = {"Nomen"}; },
        [](FilterState& s) { s.subjects = {"Recht"}; },
        [](FilterState& s) { s.fromDate = "01.01.2020"; },
        [](FilterState& s) { s.toDate = " "; },
        [](FilterState& s) { s.startRecord = "10"; },
        [](FilterState& s) { s.setChecked(FilterCheck::NoCrossReference, true); },
    };
    for (const auto& change : changes) {
        FilterState s;
        change(s);
        EXPECT_TRUE(IsFilterActive(s));
    }
    FilterState ignored;
    ignored.pageSize = "10";
    ignored.level = ListLevel::Meaning;
    ignored.reportLetter = "B";
    ignored.includeSubEntries = false;
    EXPECT_FALSE(IsFilterActive(ignored));
}

TEST(FilterStateTest, PairsArePresenceAndAbsenceOfOneThing) {
    EXPECT_EQ(exclusivePartner(FilterCheck::Remark), FilterCheck::NoRemark);
    EXPECT_EQ(exclusivePartner(FilterCheck::NoUrl), FilterCheck::Url);
    EXPECT_EQ(exclusivePartner(FilterCheck::CrossReference), FilterCheck::NoCrossReference);
    EXPECT_FALSE(exclusivePartner(FilterCheck::InWork));
}

TEST(CountKeyRuleTest, DigitsOnlyUpToFour) {
    EXPECT_EQ(countKeyVerdict(Qt::Key_5, "50"), CountKeyVerdict::Pass);
    EXPECT_EQ(countKeyVerdict(Qt::Key_5, "5000"), CountKeyVerdict::RefuseEmpty);
    EXPECT_EQ(countKeyVerdict(Qt::Key_A, "50"), CountKeyVerdict::RefuseReset);
    EXPECT_EQ(countKeyVerdict(Qt::Key_Return, "50"), CountKeyVerdict::Swallow);
    EXPECT_EQ(countKeyVerdict(Qt::Key_Tab, "50"), CountKeyVerdict::Pass);
    EXPECT_EQ(countKeyVerdict(Qt::Key_Backspace, "50"), CountKeyVerdict::RefuseReset);
    EXPECT_EQ(countKeyVerdict(Qt::Key_Backspace, "50", EditingKeys::Allowed), CountKeyVerdict::Pass);
    EXPECT_EQ(countKeyVerdict(Qt::Key_A, "50", EditingKeys::Allowed), CountKeyVerdict::RefuseReset);
    EXPECT_EQ(countKeyVerdict(Qt::Key_A, "50", EditingKeys::Allowed, Qt::ControlModifier),
              CountKeyVerdict::Pass);
    EXPECT_EQ(countKeyVerdict(Qt::Key_V, "50", EditingKeys::Refused, Qt::ControlModifier),
              CountKeyVerdict::Paste);
    EXPECT_EQ(pasteVerdict("12", "50", 0), CountKeyVerdict::Pass);
    EXPECT_EQ(pasteVerdict("123", "50", 0), CountKeyVerdict::RefuseEmpty);
    EXPECT_EQ(pasteVerdict("123", "50", 2), CountKeyVerdict::Pass);
    EXPECT_EQ(pasteVerdict("1a", "", 0), CountKeyVerdict::RefuseReset);
    for (const auto& [text, size] : std::vector<std::pair<QString, int>>{
             {"", 50}, {"0", 50}, {"000", 50}, {"20", 20}, {"1000", 1000}, {"5x", 5}})
        EXPECT_EQ(pageSizeOf(text), size) << text.toStdString();
}

TEST(FilterIndicatorTest, OnlyTheWindowsWithALabel) {
    FilterState on;
    on.fromDate = "01.01.2020";
    EXPECT_EQ(filterIndicatorText(CallerWindow::Statist, on), LabelTxt::FilterOn);
    EXPECT_EQ(filterIndicatorText(CallerWindow::WordTrainer, {}), LabelTxt::NoFilter);
    EXPECT_FALSE(filterIndicatorText(CallerWindow::Other, on));
    EXPECT_STREQ(filterIndicatorLabelName(CallerWindow::StandardReports), "Label2");
}
