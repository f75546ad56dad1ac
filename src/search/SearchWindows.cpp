#include "SearchWindows.h"

#include "SearchWindow.h"
#include "SelectedWordWindow.h"
#include "TreeViewWindow.h"

#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

#include <QPointer>

#include <memory>

namespace lexo::search {

void registerSearchCommands(shell::window::MainWindow& mainWindow, SearchHost& host) {
    auto search = std::make_shared<QPointer<SearchWindow>>();
    mainWindow.registry().add(QStringLiteral("frmSearch"), [&mainWindow, &host, search] {
        if (!*search)
            *search = new SearchWindow(shell::shared(), host, &mainWindow);
        (*search)->showForMode();
    });
    auto overview = std::make_shared<QPointer<TreeViewWindow>>();
    mainWindow.registry().add(QStringLiteral("frmTreeView"), [&mainWindow, &host, overview] {
        if (!*overview)
            *overview = new TreeViewWindow(shell::shared(), host, &mainWindow);
        (*overview)->showForMode();
    });
    // Their rows belong to the collection that was open; they go with it.
    QObject::connect(&mainWindow, &shell::window::MainWindow::childWindowsUnloaded, &mainWindow,
                     [search, overview] {
                         if (*search)
                             (*search)->close();
                         if (*overview)
                             (*overview)->close();
                     });
    mainWindow.registry().add(QStringLiteral("frmSearchSelectedWord"),
                              [&mainWindow, &host] { showSelectedWordLookup(&mainWindow, host); });
}

QWidget* showSelectedWordLookup(QWidget* parent, SearchHost& host) {
    auto* window = new SelectedWordWindow(shell::shared(), host, parent);
    window->show();
    return window;
}

} // namespace lexo::search
