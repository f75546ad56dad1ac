#include "MaintenanceCommands.h"

#include "AutoAssignWindow.h"
#include "CrossReferenceWindow.h"
#include "DoubleEntriesWindow.h"
#include "ListEditorWindow.h"

#include "filter/FilterDialog.h"

#include "shell/Shared.h"
#include "shell/window/HiddenButtonSignal.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace lexo::services {

namespace {

// FillFilterCategoryList and FillFilterSubjectList on the one filter dialog, when it exists.
void refillFilterLists() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<filter::FilterDialog*>(w)) {
            dialog->fillCategoryList();
            dialog->fillSubjectList();
        }
}

// JumpToEntrySignal to the main window's active child; false when it is no word browser.
bool jumpToEntry(shell::window::MainWindow& window) {
    QMdiSubWindow* sub = window.mdiArea()->activeSubWindow();
    if (!sub) {
        const auto all = window.mdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
        sub = all.isEmpty() ? nullptr : all.last();
    }
    return sub &&
           shell::window::sendHiddenButtonSignal(sub->widget(), shell::window::HiddenButton::JumpToEntry,
                                                 shell::window::MouseCode::RightDown);
}

// One modeless instance of a window, raised when it is open already.
template <typename Window, typename Make> void showSingle(QPointer<Window>& slot, Make make) {
    if (!slot) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

} // namespace

void registerMaintenanceCommands(shell::window::MainWindow& window) {
    auto& registry = window.registry();
    registry.add(QStringLiteral("frmNewKateg"), [&window] {
        shell::Shared& g = shell::shared();
        if (!g.gDB)
            return;
        ListEditorWindow editor(*g.gDB,
                                g.gFrmNewKategMode ? MasterList::Attributes : MasterList::SubjectAreas,
                                &window, refillFilterLists);
        editor.exec();
    });
    registry.add(QStringLiteral("frmAutokat"), [&window] {
        shell::Shared& g = shell::shared();
        if (!g.gDB)
            return;
        AutoAssignWindow flags(*g.gDB, &window);
        flags.exec();
    });
    registry.add(QStringLiteral("frmQuerverweise"), [&window] {
        static QPointer<CrossReferenceWindow> open;
        if (!shell::shared().gDB)
            return;
        showSingle(open, [&window] {
            return new CrossReferenceWindow(&window, [&window](const QString& text) {
                window.statusLine().setStatusText(text, shell::window::StatusSuffix::Append);
            });
        });
    });
    registry.add(QStringLiteral("frmDoubles"), [&window] {
        static QPointer<DoubleEntriesWindow> open;
        if (!shell::shared().gDB)
            return;
        showSingle(open, [&window] {
            return new DoubleEntriesWindow(&window, [&window] { return jumpToEntry(window); });
        });
    });
}

} // namespace lexo::services
