#include "AppBrowserHost.h"

#include "AppController.h"

#include "editor/EntryEditingWindows.h"
#include "filter/FilterDialog.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

namespace lexo::app {

using shell::window::MainWindow;

filter::FilterState AppBrowserHost::filterState() {
    return app_.filterDialog().state();
}

bool AppBrowserHost::isFilterActive() {
    return filter::IsFilterActive(filterState());
}

void AppBrowserHost::resetFilter() {
    app_.filterDialog().resetSignalButton()->click();
}

void AppBrowserHost::showFilterDialog() {
    app_.showFilterDialog(filter::FilterOpener::WordBrowser);
}

void AppBrowserHost::showFilterIndicator() {
    app_.showFilterIndicator();
}

void AppBrowserHost::runEntryEditor() {
    app_.runEntryEditor();
}

void AppBrowserHost::showSingleEntryReport() {
    app_.mainWindow().registry().call(QStringLiteral("frmStandardReports"));
}

void AppBrowserHost::showQuickEntry() {
    editor::runQuickEntry(&app_.mainWindow());
}

void AppBrowserHost::showRelink() {
    if (editor::runRelink(&app_.mainWindow(), app_.listFilter()))
        app_.signalActiveChild(shell::window::HiddenButton::WordList, shell::window::MouseCode::LeftDown);
}

void AppBrowserHost::showFullPicture() {
    editor::runFullPicture(&app_.mainWindow());
}

void AppBrowserHost::playSound(const QByteArray& clip, const QString& name) {
    app_.playSound(clip, name);
}

void AppBrowserHost::showSelectedWordLookup() {
    app_.mainWindow().registry().call(QStringLiteral("frmSearchSelectedWord"));
}

void AppBrowserHost::showEntryPopup(const QPoint& at) {
    if (QMenu* menu = app_.mainWindow().popupMenu())
        menu->popup(at);
}

void AppBrowserHost::closeOtherWindows(QWidget& keep) {
    MainWindow& main = app_.mainWindow();
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        if (sub->widget() != &keep)
            sub->close();
    // The entry editor stays loaded for the next edit; every other window of the program goes.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main && w->isVisible() && w->objectName() != QLatin1String("frmEintrag") &&
            !qobject_cast<QMenu*>(w))
            w->close();
}

void AppBrowserHost::setEntryCommands(browser::EntryCommands commands, bool hasPicture) {
    using shell::window::EntrySelection;
    MainWindow& main = app_.mainWindow();
    const EntrySelection selection = commands == browser::EntryCommands::MainEntry ? EntrySelection::MainEntry
                                     : commands == browser::EntryCommands::SubEntry ? EntrySelection::SubEntry
                                                                                    : EntrySelection::None;
    main.frameState().applyEntrySelection(selection, hasPicture);
    main.refreshFrame();
}

void AppBrowserHost::showWordListToolbar() {
    app_.mainWindow().frameState().showWordListToolbar();
    app_.mainWindow().refreshFrame();
}

void AppBrowserHost::setStatusText(const QString& text) {
    app_.mainWindow().statusLine().setStatusText(text);
}

} // namespace lexo::app
