#include "Checked.h"
#include "SearchFixture.h"

#include "AppEnvironment.h"
#include "RecordingBrowserHost.h"
#include "TextSupport.h"
#include "WidgetSupport.h"

#include "Wait.h"
#include "browser/WordBrowserWindow.h"
#include "database/schema/StandardRows.h"
#include "search/SearchHost.h"
#include "search/SearchWindow.h"
#include "search/SelectedWordWindow.h"
#include "search/TreeViewWindow.h"
#include "shell/Shared.h"
#include "shell/window/HiddenButtonSignal.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace lexo::search {
namespace {

const auto* const kApplication = testsupport::addApplicationEnvironment("search_tests");

using testsupport::child;

// The host as the program has it: the jump goes to a word browser's hidden button.
class BrowserHost : public SearchHost {
public:
    explicit BrowserHost(QWidget* browser) : browser_(browser) {}
    bool jumpToEntry() override {
        ++jumps;
        return shell::window::sendHiddenButtonSignal(browser_, shell::window::HiddenButton::JumpToEntry,
                                                     shell::window::MouseCode::RightDown);
    }
    int jumps = 0;

private:
    QWidget* browser_;
};

// The dictionary open in the shared state with a word browser on it, as after File/Open.
class SearchWindows : public ::testing::Test {
protected:
    void SetUp() override {
        shell::Shared& g = shell::shared();
        database::GenerateBuchstabenFilter(d.c.db());
        g.gDBPath = d.c.path();
        g.gDB = d.c.release();
        g.gOpenDBCount = 1;
        g.gMediaFolder = g.gDBPath.left(g.gDBPath.size() - 4) + "/";
        QDir().mkpath(g.gMediaFolder);
        g.gProjektTyp = 1;
        g.gAllLetters = true;
        g.gFontVon = "DejaVu Sans";
        g.gFontNach = "DejaVu Serif";
        g.gLabelTxt = testsupport::numberedLabels(900);
        g.gDialogTxt = testsupport::numberedDialogTexts(300);
        browser = std::make_unique<browser::WordBrowserWindow>(g, browserHost);
        browser->load();
        host = std::make_unique<BrowserHost>(browser.get());
    }
    void TearDown() override {
        browser.reset();
        shell::shared().gDB.reset();
        shell::shared().gOpenDBCount = 0;
    }
    shell::Shared& g() { return shell::shared(); }

    fixture::Dictionary d;
    browser::testing::RecordingBrowserHost browserHost;
    std::unique_ptr<browser::WordBrowserWindow> browser;
    std::unique_ptr<BrowserHost> host;
};

QStringList column(const QTableWidget& table, int col) {
    QStringList out;
    for (int r = 0; r < table.rowCount(); ++r)
        out << lexo::testsupport::checked(table.item(r, col))->text();
    return out;
}

void pressEnter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}

// The search dialog: the typed text after the pause, the chosen field, the count, and Enter
// jumping the word browser to the chosen entry.
TEST_F(SearchWindows, SearchDialogFindsAndJumps) {
    g().gSearchFull = true;
    SearchWindow w(g(), *host);
    w.showForMode();
    EXPECT_EQ(w.windowTitle(), "L860");
    auto* text = child<QLineEdit>(w, "TextBox1");
    auto* grid = child<QTableWidget>(w, "DataGrid1");
    EXPECT_TRUE(child<QRadioButton>(w, "Option1")->isVisible());
    EXPECT_FALSE(child<QTableWidget>(w, "DataGrid2")->isVisible());
    testsupport::typeInto(text, "haus");
    ASSERT_TRUE(testsupport::waitFor([&] { return grid->rowCount() == 2; }));
    EXPECT_EQ(column(*grid, 1), QStringList({"Haus", "Hausboot"}));
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), "2 L867");

    child<QRadioButton>(w, "Option2")->click();
    testsupport::typeInto(text, "DOG");
    w.searchNow();
    EXPECT_EQ(column(*grid, 0), QStringList({"dog"}));
    EXPECT_EQ(column(*grid, 1), QStringList({"der Hund"}));
    // The result grid takes the target language's font for meanings.
    EXPECT_EQ(grid->font().family(), "DejaVu Serif");

    pressEnter(text);
    EXPECT_EQ(host->jumps, 1);
    EXPECT_EQ(g().gWortID, d.hund);
    EXPECT_EQ(g().gShownWortID, d.hund);
    EXPECT_EQ(g().gCurrentDBName, "DICT.LXD");
}

// The go-to list: the second grid, by sort key, every entry before anything is typed.
TEST_F(SearchWindows, GoToListJumpsFromTheList) {
    g().gSearchFull = false;
    SearchWindow w(g(), *host);
    w.showForMode();
    EXPECT_EQ(w.windowTitle(), "L861");
    auto* list = child<QTableWidget>(w, "DataGrid2");
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(child<QTableWidget>(w, "DataGrid1")->isVisible());
    EXPECT_EQ(list->rowCount(), 11);
    testsupport::typeInto(child<QLineEdit>(w, "TextBox1"), "ba");
    w.searchNow();
    ASSERT_EQ(column(*list, 0), QStringList({"Baum"}));
    pressEnter(list);
    EXPECT_EQ(g().gShownWortID, d.baum);

    // The same window turns into the search dialog when the next command asks for it.
    g().gSearchFull = true;
    w.showForMode();
    EXPECT_TRUE(child<QTableWidget>(w, "DataGrid1")->isVisible());
    EXPECT_FALSE(list->isVisible());
}

// A link collection names the options after the link's columns.
TEST_F(SearchWindows, LinkCollectionOptions) {
    g().gProjektTyp = 2;
    g().gSearchFull = true;
    SearchWindow w(g(), *host);
    w.showForMode();
    EXPECT_EQ(child<QRadioButton>(w, "Option2")->text(), "L877");
    EXPECT_EQ(child<QRadioButton>(w, "Option3")->text(), "L878");
    EXPECT_EQ(child<QRadioButton>(w, "Option4")->text(), "L879");
    EXPECT_EQ(child<QRadioButton>(w, "Option5")->text(), "L21");
}

// The look-up of a selected word: its three lists, and a jump from the remark list.
TEST_F(SearchWindows, LookUpListsAndJump) {
    g().gBegriff = "dach";
    g().gMarkText = "Dach";
    auto* w = new SelectedWordWindow(g(), *host);
    QPointer<SelectedWordWindow> alive(w);
    w->show();
    EXPECT_EQ(w->windowTitle(), "L869: Dach");
    EXPECT_TRUE(w->hasHits());
    EXPECT_EQ(child<QTableWidget>(*w, "List1")->rowCount(), 0);
    auto* remarks = child<QTableWidget>(*w, "List2");
    ASSERT_EQ(column(*remarks, 0), QStringList({"Haus"}));
    EXPECT_EQ(child<QTableWidget>(*w, "List3")->rowCount(), 0);
    remarks->selectRow(0);
    pressEnter(remarks);
    EXPECT_EQ(g().gShownWortID, d.haus);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(testsupport::waitFor([&] { return alive.isNull(); }));
}

// A word without a hit is reported with the word in quotes, and the window closes.
TEST_F(SearchWindows, LookUpWithoutHitTellsAndCloses) {
    g().gBegriff = "Zebra";
    g().gMarkText = "Zebra";
    testsupport::MessageAnswerer answerer(QMessageBox::Ok);
    QPointer<SelectedWordWindow> w = new SelectedWordWindow(g(), *host);
    w->show();
    ASSERT_TRUE(testsupport::waitFor([&] { return w.isNull(); }));
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_EQ(answerer.texts().front(), "D79 'Zebra' D119");
    EXPECT_EQ(host->jumps, 0);
}

// The overview list groups by the mode and jumps from a member.
TEST_F(SearchWindows, OverviewGroupsAndJumps) {
    jet::Database& db = *g().gDB;
    const qint64 noun = testsupport::addRow(db, "WKategorie", {{"Kategorie", "Substantiv"}});
    testsupport::addRow(db, "relWoertWKat", {{"ID_Woerterbuch", d.baum}, {"ID_WKategorie", noun}});
    const qint64 nature = testsupport::addRow(db, "WSachgebiet", {{"Sachgebiet", "Natur"}});
    testsupport::addRow(db, "relWoertSachgebiet", {{"ID_Woerterbuch", d.hund}, {"ID_WSachgebiet", nature}});
    testsupport::addRow(
        db, "Querverweis",
        {{"ID_Woerterbuch", d.hausboot}, {"ID_WoerterbuchQV", d.haus}, {"Querverweis", "Haus"}});
    struct Case {
        std::int16_t mode;
        QString group;
        QString member;
        qint64 target;
        QString caption;
    };
    const std::vector<Case> cases = {{0, "Substantiv (1)", "Baum", d.baum, "L873"},
                                     {1, "Natur (1)", "der Hund", d.hund, "L874"},
                                     {2, "Hausboot", "Haus", d.haus, "L875"}};
    TreeViewWindow w(g(), *host);
    for (const Case& c : cases) {
        g().gViewNo = c.mode;
        w.showForMode();
        EXPECT_EQ(w.windowTitle(), c.caption);
        QTreeWidget* tree = w.tree();
        QTreeWidgetItem* group = nullptr;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == c.group)
                group = tree->topLevelItem(i);
        ASSERT_NE(group, nullptr) << c.group.toStdString();
        // A group without entries does not open.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0).endsWith(" (0)")) {
                EXPECT_EQ(tree->topLevelItem(i)->childCount(), 0);
            }
        group->setExpanded(true);
        ASSERT_EQ(group->childCount(), 1);
        EXPECT_EQ(group->child(0)->text(0), c.member);
        tree->setCurrentItem(group->child(0));
        pressEnter(tree);
        EXPECT_EQ(g().gShownWortID, c.target) << c.mode;
    }
}

} // namespace
} // namespace lexo::search
