#include "FakeUi.h"
#include "TestTexts.h"

#include "shell/MenuCaptions.h"
#include "shell/Shared.h"
#include "shell/window/ChildWindows.h"
#include "shell/window/FrameState.h"
#include "shell/window/LogoPlacement.h"
#include "shell/window/MenuTable.h"
#include "shell/window/StatusLine.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace lexo::shell;
using namespace lexo::shell::window;

namespace {

class FrameRules : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadTextsFromSources();
        g.gLastStatus.clear();
        g.gLastHintKey = -1;
        g.gChildWindows = 0;
    }
    Shared& g = shared();
    test::FakeUi ui;
    FrameState frame;
    StatusLine status{g, ui};
    ChildWindows children{g, frame, ui, status};
};

// The entry commands after a selection: a sub-entry has no level below it and no print of its
// own; the picture copy follows the picture; a deletion leaves the entry commands off.
TEST(EntrySelectionRules, EntryCommandsFollowTheSelectedLine) {
    struct Case {
        EntrySelection selection;
        bool picture;
        bool subEntryCommands; // new sub-entry, print entry
        bool entryCommands;    // edit, delete, relink
    };
    for (const Case& c : {Case{EntrySelection::MainEntry, true, true, true},
                          Case{EntrySelection::SubEntry, false, false, true},
                          Case{EntrySelection::None, false, false, false}}) {
        FrameState frame;
        frame.applyEntrySelection(EntrySelection::MainEntry, false);
        frame.applyEntrySelection(c.selection, c.picture);
        const int row = static_cast<int>(c.selection);
        EXPECT_EQ(frame.isButtonEnabled(8), c.subEntryCommands) << row;
        EXPECT_EQ(frame.isEnabled(QStringLiteral("mnuNewSubEntry")), c.subEntryCommands) << row;
        for (int button : {9, 10, 11})
            EXPECT_EQ(frame.isButtonEnabled(button), c.entryCommands) << row << " " << button;
        EXPECT_EQ(frame.isEnabled(QStringLiteral("mnuEditEntry")), c.entryCommands) << row;
        if (c.selection == EntrySelection::None)
            continue;
        EXPECT_EQ(frame.isEnabled(QStringLiteral("mnuPrintSingleEntry")), c.subEntryCommands) << row;
        EXPECT_TRUE(frame.isEnabled(QStringLiteral("mnuKopieren"))) << row;
        EXPECT_EQ(frame.isEnabled(QStringLiteral("mnuCopyPicture")), c.picture) << row;
    }
}

TEST_F(FrameRules, StatusTextSkipsRepeatsAndUsesDefaultAndSuffix) {
    status.setStatusText(QString(), StatusSuffix::Append); // empty after empty: nothing
    EXPECT_TRUE(ui.statusCaptions.isEmpty());
    status.setStatusText(QStringLiteral("Working"), StatusSuffix::Append);
    status.setStatusText(QStringLiteral("Working"), StatusSuffix::Append);
    ASSERT_EQ(ui.statusCaptions.size(), 1);
    EXPECT_EQ(ui.statusCaptions[0], QStringLiteral("Working") + g.gLabelTxt[7]);
    status.setStatusText(QString());
    EXPECT_EQ(ui.statusCaptions.last(), g.gLabelTxt[6]);
}

TEST_F(FrameRules, HintShowsOncePerKeyUntilReset) {
    status.showStatusHint(2008, QStringLiteral("button 8"));
    status.showStatusHint(2008, QStringLiteral("button 8"));
    EXPECT_EQ(ui.statusCaptions.size(), 1);
    status.showStatusHint(2, QStringLiteral("button 2"));
    EXPECT_EQ(ui.statusCaptions.size(), 2);
    status.resetHint();
    EXPECT_EQ(g.gLastHintKey, -1);
    const auto shown = ui.statusCaptions.size();
    status.showStatusHint(2, QStringLiteral("button 2"));
    EXPECT_EQ(ui.statusCaptions.size(), shown + 1);
}

TEST_F(FrameRules, SixthChildWindowIsRefusedWithItsMessage) {
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(children.registerChildWindow());
    ui.busy = true;
    EXPECT_FALSE(children.registerChildWindow());
    EXPECT_EQ(g.gChildWindows, 5);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, g.gDialogTxt.text(62));
    EXPECT_EQ(ui.messages[0].title, g.gLabelTxt[1]);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(ui.busy);
}

TEST_F(FrameRules, DataMenusComeWithFirstChildAndGoWithLast) {
    ASSERT_TRUE(children.registerChildWindow());
    children.showDataMenus();
    EXPECT_EQ(ui.arrangements.back(), Arrangement::TileHorizontal);
    ASSERT_TRUE(children.registerChildWindow());
    children.showDataMenus();
    EXPECT_EQ(ui.arrangements.back(), Arrangement::Cascade);
    frame.showWordListToolbar();
    for (const char* menu : {"mnuBearbeiten", "mnuEntry", "mnuWindow", "mnuHistory", "mnuProductivity",
                             "mnuChoice", "mnuSearch"})
        EXPECT_TRUE(frame.isVisible(QString::fromLatin1(menu))) << menu;

    children.childWindowClosed(); // the second-last: nothing changes
    EXPECT_TRUE(frame.isVisible(QStringLiteral("mnuEntry")));
    EXPECT_TRUE(frame.isButtonShown(9));
    children.childWindowClosed();
    const std::set<int> lasting = {0, 1, 3, 6, 7};
    for (int i = 0; i < ToolbarButtonCount; ++i)
        EXPECT_EQ(frame.isButtonShown(i), lasting.count(i) == 1) << i;
    for (const char* menu : {"mnuBearbeiten", "mnuEntry", "mnuHistory", "mnuChoice", "mnuSearch",
                             "mnuProductivity", "mnuWindow"})
        EXPECT_FALSE(frame.isVisible(QString::fromLatin1(menu))) << menu;
    EXPECT_EQ(g.gChildWindows, 0);
}

struct KindCase {
    std::int16_t kind;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

TEST_F(FrameRules, CollectionMenusFollowTheKindAndCloseResetsThem) {
    const std::vector<KindCase> cases = {
        {DictionaryKind::Dictionary,
         {"mnuRules", "mnuWordTrainer", "mnuInverseTranslation", "mnuViewGeneral", "mnuExport", "mnuReport"},
         {"mnuViewEntryURL", "mnuExportURL", "mnuSep12", "mnuMultiOpen"}},
        {DictionaryKind::LinkCollection,
         {"mnuViewEntryURL", "mnuExportURL", "mnuReport", "mnuViews", "mnuPrintToRSS"},
         {"mnuRules", "mnuWordTrainer", "mnuInverseTranslation", "mnuViewGeneral", "mnuExport", "mnuSep12"}},
    };
    for (const KindCase& c : cases) {
        FrameState f;
        f.applyWindowLoad();
        f.applyCollectionMenus(c.kind, 0);
        for (const char* n : c.shown)
            EXPECT_TRUE(f.isVisible(QString::fromLatin1(n))) << c.kind << " " << n;
        for (const char* n : c.hidden)
            EXPECT_FALSE(f.isVisible(QString::fromLatin1(n))) << c.kind << " " << n;
        EXPECT_TRUE(f.isEnabled(QStringLiteral("mnuClose")));
        EXPECT_FALSE(f.isEnabled(QStringLiteral("mnuMultiOpen")));
        EXPECT_TRUE(f.isShown(FrameControl::TopBar));

        f.resetForClosedCollection();
        for (const char* n : {"mnuClose", "mnuBackup", "mnuCompactCurrentDB", "mnuImport", "mnuKopieren"})
            EXPECT_FALSE(f.isEnabled(QString::fromLatin1(n))) << n;
        for (const char* n : {"mnuSearch", "mnuReport", "mnuExtras", "mnuViews", "mnuRules", "mnuEntry"})
            EXPECT_FALSE(f.isVisible(QString::fromLatin1(n))) << n;
        EXPECT_FALSE(f.isShown(FrameControl::TopBar));
        EXPECT_FALSE(f.isShown(FrameControl::ToolbarFrame));
    }
}

// Every rule runs with each argument it takes, so that a rule naming an item the menu table
// lacks fails here instead of leaving the real item as it was.
TEST(FrameStateRules, EveryRuleNamesOnlyItemsOfTheMenuTable) {
    FrameState f;
    const auto everyRule = [&f] {
        f.applyWindowLoad();
        f.showDataMenus();
        f.showWordListToolbar();
        for (std::int16_t kind :
             {std::int16_t(0), DictionaryKind::Dictionary, DictionaryKind::LinkCollection})
            for (std::int16_t open : {std::int16_t(0), std::int16_t(2)})
                f.applyCollectionMenus(kind, open);
        f.applyReadOnlyCollection();
        for (EntrySelection selection :
             {EntrySelection::None, EntrySelection::MainEntry, EntrySelection::SubEntry})
            for (bool picture : {false, true})
                f.applyEntrySelection(selection, picture);
        f.hideDataMenus();
        f.resetForClosedCollection();
    };
    EXPECT_NO_THROW(everyRule());
    EXPECT_THROW(f.setEnabled(QStringLiteral("mnuRelinkEntyr"), false), std::invalid_argument);
    EXPECT_THROW(f.setVisible(QStringLiteral("mnuNoSuchItem"), true), std::invalid_argument);
    EXPECT_FALSE(f.isVisible(QStringLiteral("mnuNoSuchItem")));
}

TEST(MenuTable, ItemsParentsAndCaptionsAgreeWithTheCaptionTable) {
    std::set<std::string> seen;
    int captioned = 0;
    for (const MenuItemDef& d : mainMenuItems()) {
        if (d.parent) {
            EXPECT_TRUE(seen.count(d.parent)) << d.name << " before its parent " << d.parent;
        }
        EXPECT_TRUE(seen.insert(d.name).second) << "twice: " << d.name;
        if (d.menuTxt != NoCaption)
            ++captioned;
    }
    EXPECT_EQ(seen.size(), 142u);
    EXPECT_EQ(captioned, 122);
    // The captions assigned at load come from the shell's table; both must name the same entry.
    for (const MenuCaption& c : menuCaptionTable()) {
        const MenuItemDef* d = findMenuItem(c.item);
        ASSERT_NE(d, nullptr) << c.item;
        EXPECT_EQ(d->menuTxt, c.entry) << c.item;
    }
}

TEST(LogoPlacement, HiddenWhenItWouldCoverThePathList) {
    EXPECT_EQ(logoLeft(1000, 150), 840);
    EXPECT_TRUE(logoShown(840, 840));
    EXPECT_FALSE(logoShown(841, 840));
}

} // namespace
