#include "WordBrowserWindowFixture.h"

#include "browser/CurrentEntryView.h"
#include "browser/WordBrowserWindow.h"
#include "shell/window/HiddenButtonSignal.h"

#include <QApplication>
#include <QListView>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::browser;
using namespace lexo::browser::testing;

namespace {

// Widgets need a QApplication; it is made before any test of the binary runs, so tests that
// only need a QGuiApplication find it too.
class WidgetApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "browser_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
    }
};

const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new WidgetApplication);

TEST(WordBrowserWindowTest, LoadsTheFirstPageShowsItsFirstEntryAndJumpsOnSignal) {
    Collection c;
    openSmallCollection(c);
    shell::Shared& g = shell::shared();
    int editorRuns = 0;
    WordBrowserHooks hooks;
    hooks.runEditor = [&] { ++editorRuns; };
    {
        WordBrowserWindow w(g, hooks);
        w.resize(900, 600);
        w.load();
        ASSERT_EQ(w.session().lines().size(), 6);
        EXPECT_EQ(w.session().lines().at(0).text, "Apfel");
        EXPECT_EQ(g.gShownWortID, w.session().lines().at(0).id);
        EXPECT_TRUE(QFile::exists(g.gMediaFolder + "CurrentEntry.HTM"));

        const qint64 dach =
            g.gDB->scalar("SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = 'Dach'").toLongLong();
        g.gWortID = int(dach);
        ASSERT_TRUE(shell::window::sendHiddenButtonSignal(&w, shell::window::HiddenButton::JumpToEntry,
                                                          shell::window::MouseCode::RightDown));
        EXPECT_EQ(w.session().lines().at(0).text, "Haus   ++");
        EXPECT_EQ(w.detailTabs()->currentIndex(), 6);

        ASSERT_TRUE(shell::window::sendHiddenButtonSignal(&w, shell::window::HiddenButton::EntryAction,
                                                          shell::window::MouseCode::LeftDown));
        EXPECT_EQ(editorRuns, 1);
        EXPECT_EQ(g.gEntryEditMode, 3);
    }
    g.gWordRS = {};
    g.gDB.reset();
}

TEST(CurrentEntryViewTest, LoadsOnlyFilesOfItsFolders) {
    CurrentEntryView view;
    view.setAllowedFolders({"/c/dict", "/prog"});
    EXPECT_TRUE(view.allows(QUrl::fromLocalFile("/c/dict/CurrentEntry.HTM")));
    EXPECT_TRUE(view.allows(QUrl::fromLocalFile("/prog/lexomant1.css")));
    EXPECT_FALSE(view.allows(QUrl::fromLocalFile("/c/dict/../secret.txt")));
    EXPECT_FALSE(view.allows(QUrl("https://example.org/x.png")));
    EXPECT_FALSE(view.allows(QUrl::fromLocalFile("/etc/passwd")));
}

} // namespace
