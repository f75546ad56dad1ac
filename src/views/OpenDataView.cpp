#include "OpenDataView.h"

#include "DataViewWindow.h"

#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

namespace lexo::views {

void registerDataViews(shell::window::MainWindow& mainWindow) {
    mainWindow.registry().add(QString::fromLatin1(kViewWindowName), [&mainWindow] {
        shell::Shared& g = shell::shared();
        auto* window = new DataViewWindow(g, g.gViewNo, &mainWindow.statusLine());
        mainWindow.addChildWindow(window);
    });
}

} // namespace lexo::views
