#include "RegisterReportCommands.h"

#include "ProdReportsWindow.h"
#include "ReportAttributesDialog.h"
#include "StandardReportsWindow.h"
#include "StatistWindow.h"

#include "filter/FilterDialog.h"
#include "shell/window/MainWindow.h"

#include <QComboBox>
#include <QPointer>

#include <memory>

namespace lexo::reports {

namespace {

QComboBox* openPaths(shell::window::MainWindow& window) {
    // The frame's own list; a report window's picture-scale box has the same name.
    for (QComboBox* box : window.findChildren<QComboBox*>(QStringLiteral("Combo1")))
        if (box->window() == &window)
            return box;
    return nullptr;
}

// The one instance of a modeless window.
template <typename Window> struct SingleWindow { QPointer<Window> window; };

} // namespace

ReportHooks mainWindowReportHooks(shell::window::MainWindow& window) {
    ReportHooks h;
    h.filterDialog = [&window] { return window.findChild<filter::FilterDialog*>(); };
    h.lastOpenPath = [&window] {
        QComboBox* paths = openPaths(window);
        return paths && paths->count() > 0 ? paths->itemText(paths->count() - 1) : QString();
    };
    h.currentOpenPath = [&window] {
        QComboBox* paths = openPaths(window);
        return paths ? paths->currentText() : QString();
    };
    h.setStatusText = [&window](const QString& text) {
        window.statusLine().setStatusText(text, shell::window::StatusSuffix::Append);
    };
    h.showStatusHint = [&window](std::int16_t key, const QString& text) {
        window.statusLine().showStatusHint(key, text);
    };
    h.resetHint = [&window] { window.statusLine().resetHint(); };
    h.showConfig = [&window] { window.registry().call(QStringLiteral("frmConfig")); };
    return h;
}

void registerReportCommands(shell::window::MainWindow& window) {
    registerReportCommands(window, mainWindowReportHooks(window));
}

void registerReportCommands(shell::window::MainWindow& window, const ReportHooks& hooks) {
    auto& registry = window.registry();
    auto standard = std::make_shared<SingleWindow<StandardReportsWindow>>();
    registry.add(QStringLiteral("frmStandardReports"), [&window, hooks, standard] {
        if (standard->window) {
            standard->window->show();
            standard->window->raise();
            standard->window->activateWindow();
            return;
        }
        standard->window = new StandardReportsWindow(hooks, &window);
        standard->window->show();
        standard->window->load();
    });
    auto productivity = std::make_shared<SingleWindow<ProdReportsWindow>>();
    registry.add(QStringLiteral("frmProdReports"), [&window, hooks, productivity] {
        if (!productivity->window)
            productivity->window = new ProdReportsWindow(hooks, &window);
        productivity->window->show();
        productivity->window->raise();
        productivity->window->activateWindow();
    });
    registry.add(QStringLiteral("frmStatist"), [&window, hooks] {
        StatistWindow dialog(hooks, &window);
        dialog.exec();
    });
    registry.add(QStringLiteral("frmReportAttributes"), [&window] {
        ReportAttributesDialog dialog(&window);
        dialog.exec();
    });
}

} // namespace lexo::reports
