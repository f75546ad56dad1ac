// The flat-table builds' progress on the progress window.
#include "OpenTestFixture.h"

#include "database/flat/FlatProgressWindow.h"

#include "shell/window/ProgressWindow.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

using namespace lexo::database;

TEST(FlatProgressWindow, ShowsTheTablesActivityDrivesTheBarAndGoesAwayAtTheEnd) {
    ensureApplication();
    lexo::shell::Shared& g = freshShared();
    for (const FlatTable table : {FlatTable::Entries, FlatTable::Meanings}) {
        FlatProgressWindow progress(g, nullptr);
        EXPECT_EQ(progress.window(), nullptr);
        progress.begin(table, 8);
        ASSERT_NE(progress.window(), nullptr);
        EXPECT_TRUE(progress.window()->isVisible());
        const QString activity = flatBuildActivity(g, table);
        EXPECT_TRUE(activity.endsWith(" ...") && activity.size() > 4);
        bool shown = false;
        for (const QLabel* label : progress.window()->findChildren<QLabel*>())
            shown = shown || label->text() == activity;
        EXPECT_TRUE(shown);
        progress.step(3, 8);
        EXPECT_EQ(progress.window()->drivenBar()->value(), 37);
        progress.end();
        EXPECT_EQ(progress.window(), nullptr);
    }
    EXPECT_NE(flatBuildActivity(g, FlatTable::Entries), flatBuildActivity(g, FlatTable::Meanings));
}
