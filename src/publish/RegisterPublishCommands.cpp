#include "RegisterPublishCommands.h"

#include "filter/CollectionFilterStore.h"
#include "filter/FilterDialog.h"
#include "filter/ShellFilterContext.h"
#include "shell/LogError.h"
#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

#include <QPointer>

#include <memory>

namespace lexo::publish {

namespace {

// Hooks over the filter dialog that lives as a child of the main window, looked up when used.
PrintWindowHooks mainWindowHooks(shell::window::MainWindow& mainWindow) {
    auto store = std::make_shared<std::unique_ptr<filter::CollectionFilterStore>>();
    PrintWindowHooks h;
    h.filterState = [&mainWindow] {
        auto* dialog = mainWindow.findChild<filter::FilterDialog*>();
        return dialog ? dialog->state() : filter::FilterState{};
    };
    h.showFilterDialog = [&mainWindow, store] {
        auto* dialog = mainWindow.findChild<filter::FilterDialog*>();
        shell::Shared& g = shell::shared();
        if (!dialog || !g.gDB)
            return;
        try {
            *store =
                std::make_unique<filter::CollectionFilterStore>(*g.gDB, filter::furtherCollectionPaths(g));
        } catch (const std::exception& e) {
            shell::LogError(e, QStringLiteral("frmPrint"));
            return;
        }
        dialog->setStore(store->get());
        dialog->showFor(filter::FilterOpener::Print);
        // The store reads this collection only; the dialog must not keep it past a close.
        dialog->setStore(nullptr);
        store->reset();
    };
    h.setStatusText = [&mainWindow](const QString& text) { mainWindow.statusLine().setStatusText(text); };
    return h;
}

} // namespace

void registerPublishCommands(shell::window::MainWindow& mainWindow, PrintWindowHooks hooks) {
    auto window = std::make_shared<QPointer<PrintWindow>>();
    mainWindow.registry().add(QStringLiteral("frmPrint"), [&mainWindow, hooks = std::move(hooks), window] {
        if (!shell::shared().gDB)
            return;
        if (!*window) {
            *window = new PrintWindow(shell::shared(), hooks, &mainWindow);
            (*window)->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(*window, &QObject::destroyed, [] { shell::shared().gEinzelBegriff = false; });
        } else {
            (*window)->applyOutputMode();
        }
        (*window)->show();
        (*window)->raise();
        (*window)->activateWindow();
    });
}

void registerPublishCommands(shell::window::MainWindow& mainWindow) {
    registerPublishCommands(mainWindow, mainWindowHooks(mainWindow));
}

} // namespace lexo::publish
