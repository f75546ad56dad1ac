#include "filter/FilterDialog.h"
#include "Checked.h"
#include "filter/FilterStore.h"

#include "AppSupport.h"
#include "Wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace lexo::filter;

namespace {

class FakeStore : public FilterStore {
public:
    QStringList attributeNames() override { return {"Adjektiv", "Nomen", "Verb"}; }
    QStringList subjectNames() override { return {"Recht"}; }
    void applySelection(const FilterState& state) override { applied.push_back(state); }
    void clearSelection() override { ++cleared; }

    std::vector<FilterState> applied;
    int cleared = 0;
};

class FilterDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lexo::testsupport::ensureApplication("filter_tests"); }

    void SetUp() override {
        FilterDialogEnv env;
        env.labelText = [](int i) { return QStringLiteral("L%1").arg(i); };
        env.dialogText = [](int i) { return QStringLiteral("D%1").arg(i); };
        env.warn = [this](QWidget*, const QString& text, const QString&) { messages << text; };
        env.logError = [this](const QString& source, const QString&) { errors << source; };
        dialog = std::make_unique<FilterDialog>(env, &store);
    }

    template <typename W> W* child(const char* name) {
        auto* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QCheckBox* box(int n) { return child<QCheckBox>(("Check" + std::to_string(n)).c_str()); }

    FakeStore store;
    QStringList messages;
    QStringList errors;
    std::unique_ptr<FilterDialog> dialog;
};

TEST_F(FilterDialogTest, TickingOneOfAPairDisablesTheOther) {
    const std::pair<int, int> pairs[] = {{1, 11}, {2, 9}, {3, 10}, {5, 7}, {6, 8}, {12, 13}};
    for (const auto& [a, b] : pairs) {
        for (const auto& [first, second] : {std::pair{a, b}, std::pair{b, a}}) {
            box(first)->click();
            EXPECT_FALSE(box(second)->isEnabled()) << first;
            box(first)->click();
            EXPECT_TRUE(box(second)->isEnabled()) << first;
        }
    }
    box(4)->click();
    for (int n = 1; n <= 13; ++n)
        EXPECT_TRUE(box(n)->isEnabled()) << n;
}

TEST_F(FilterDialogTest, ResetRestoresTheDefaultsAndEmptiesTheSelection) {
    box(1)->click();
    box(12)->click();
    child<QLineEdit>("Text1")->setText("01.01.2020");
    lexo::testsupport::checked(child<QListWidget>("Combo2")->item(1))->setSelected(true);
    child<QRadioButton>("Option2")->setChecked(true);
    child<QComboBox>("Combo1")->setCurrentIndex(3);
    child<QPushButton>("Command1")->click();
    ASSERT_EQ(store.applied.size(), 1u);
    EXPECT_EQ(store.applied[0].attributes, QStringList{"Nomen"});
    EXPECT_EQ(store.applied[0].level, ListLevel::Meaning);
    EXPECT_EQ(dialog->sharedAttributeText(), "'Nomen'");

    child<QPushButton>("Command3")->click();
    const FilterState s = dialog->state();
    EXPECT_FALSE(IsFilterActive(s));
    EXPECT_EQ(s.pageSize, "50");
    EXPECT_EQ(s.level, ListLevel::Entry);
    EXPECT_TRUE(child<QListWidget>("Combo2")->selectedItems().isEmpty());
    EXPECT_EQ(dialog->sharedAttributeText(), "L34");
    for (int n = 1; n <= 13; ++n)
        EXPECT_TRUE(box(n)->isEnabled() && !box(n)->isChecked()) << n;
    EXPECT_EQ(store.cleared, 1);
    EXPECT_TRUE(child<QCheckBox>("Check14")->isChecked());
}

TEST_F(FilterDialogTest, ResetSignalRunsResetWhileHidden) {
    box(3)->click();
    ASSERT_FALSE(dialog->isVisible());
    dialog->resetSignalButton()->click();
    EXPECT_FALSE(box(3)->isChecked());
    EXPECT_EQ(store.cleared, 1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FilterDialogTest, ApplyCompletesAHalfDateRange) {
    const QString today = QDate::currentDate().toString("dd.MM.yyyy");
    child<QLineEdit>("Text1")->setText("01.05.2020");
    child<QPushButton>("Command1")->click();
    EXPECT_EQ(store.applied.back().toDate, today);

    child<QLineEdit>("Text1")->clear();
    child<QLineEdit>("Text2")->setText("01.05.2020");
    child<QPushButton>("Command1")->click();
    EXPECT_EQ(store.applied.back().fromDate, "01.01.2000");
}

TEST_F(FilterDialogTest, ApplyWithoutCollectionStaysOpenAndLogs) {
    dialog->setStore(nullptr);
    child<QPushButton>("Command1")->click();
    EXPECT_EQ(errors, QStringList{"frmFilter"});
}

TEST_F(FilterDialogTest, LeavingADateBoxWithNoDateEmptiesIt) {
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(lexo::testsupport::waitForActive(dialog.get()));
    auto* from = child<QLineEdit>("Text1");
    from->setFocus();
    QTest::keyClicks(from, "31.02.2020x");
    EXPECT_EQ(from->text(), "31.02.2020"); // only digits and points reach the box
    child<QLineEdit>("Text2")->setFocus();
    EXPECT_EQ(messages, QStringList{"D83"});
    EXPECT_TRUE(from->text().isEmpty());
    EXPECT_TRUE(from->hasFocus());
    dialog->hide();
}

// Keys on the page-size box itself: editing keys work, letters are still refused.
TEST_F(FilterDialogTest, PageSizeLetsEditingKeysWorkAndRefusesLetters) {
    auto* combo = child<QComboBox>("Combo1");
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    struct Case {
        const char* start;
        std::vector<Key> keys;
        const char* shown;
        int warnings;
    };
    const Case cases[] = {
        {"50", {{Qt::Key_Backspace, {}}}, "5", 0},
        {"50", {{Qt::Key_Backspace, {}}, {Qt::Key_Backspace, {}}}, "", 0},
        {"50", {{Qt::Key_Left, {}}, {Qt::Key_7, {}}}, "570", 0},
        {"50", {{Qt::Key_Home, {}}, {Qt::Key_Delete, {}}}, "0", 0},
        {"50", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_8, {}}}, "8", 0},
        {"50", {{Qt::Key_X, {}}}, "50", 1},
        {"20", {{Qt::Key_Q, {}}}, "50", 1},
        {"5000", {{Qt::Key_1, {}}}, "1", 1},
    };
    for (const Case& c : cases) {
        messages.clear();
        combo->setEditText(QString::fromLatin1(c.start));
        for (const Key& k : c.keys)
            QTest::keyClick(combo, k.key, k.modifiers);
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.shown)) << c.start;
        EXPECT_EQ(messages.size(), c.warnings) << c.start;
    }
}

TEST_F(FilterDialogTest, PageSizeTakesDigitsOnly) {
    auto* combo = child<QComboBox>("Combo1");
    QTest::keyClick(combo, Qt::Key_X);
    EXPECT_EQ(messages, QStringList{"D32"});
    EXPECT_EQ(combo->currentText(), "50");
}

} // namespace
