#include "ViewFixture.h"

#include "views/DataViewWindow.h"
#include "views/OpenDataView.h"

#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace lexo;

// The Views menu opens a window of its own view in the frame; a sixth list or view window is
// refused with its message, and closing the windows counts them down.
TEST_F(ViewFixture, ViewsMenuOpensWindowsUpToTheLimitOfFive) {
    shell::Shared& g = shell::shared();
    g.gChildWindows = 0;
    MessageCatcher messages;
    shell::window::MainWindow w;
    views::registerDataViews(w);
    w.refreshFrame();
    const char* items[] = {"mnuViewEntriesMeanings",        "mnuViewEntriesAttributes",
                           "mnuViewEntriesWithoutMeanings", "mnuViewGeneral",
                           "mnuViewAllInformation",         "mnuViewEntryURL"};
    for (const char* item : items)
        w.runItem(QString::fromLatin1(item));
    QApplication::processEvents();
    const QList<QMdiSubWindow*> windows = w.mdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 5);
    EXPECT_EQ(g.gChildWindows, 5);
    EXPECT_EQ(messages.texts, QStringList{g.gDialogTxt.text(62)});
    const std::int16_t expected[] = {6, 2, 10, 1, 7};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(qobject_cast<views::DataViewWindow*>(windows[i]->widget())->viewNumber(), expected[i]);
    w.mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_EQ(g.gChildWindows, 0);
}
