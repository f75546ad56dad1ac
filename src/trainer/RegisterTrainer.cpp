#include "RegisterTrainer.h"

#include "RandomSource.h"
#include "TrainerTexts.h"
#include "WordTrainerWindow.h"

#include "filter/FilterDialog.h"
#include "reports/ReportWindowSupport.h"
#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

#include <QPointer>

#include <memory>

namespace lexo::trainer {

namespace {

filter::FilterDialog* filterDialogOf(shell::window::MainWindow& mainWindow) {
    return mainWindow.findChild<filter::FilterDialog*>();
}

// The hooks left empty by the caller, filled from the main window.
TrainerHooks completeHooks(shell::window::MainWindow& mainWindow, TrainerHooks hooks) {
    QPointer<shell::window::MainWindow> frame(&mainWindow);
    if (!hooks.filterState)
        hooks.filterState = [frame] {
            filter::FilterDialog* dialog = frame ? filterDialogOf(*frame) : nullptr;
            return dialog ? dialog->state() : filter::FilterState{};
        };
    if (!hooks.showFilterDialog)
        hooks.showFilterDialog = [frame] {
            shell::Shared& g = shell::shared();
            filter::FilterDialog* dialog = frame ? filterDialogOf(*frame) : nullptr;
            if (!dialog || !g.gDB)
                return;
            reports::showCollectionFilter(*dialog, g, filter::FilterOpener::WordTrainer,
                                          QString::fromLatin1(kTrainerWindowName));
        };
    if (!hooks.showStatusHint)
        hooks.showStatusHint = [frame](std::int16_t key, const QString& text) {
            if (frame)
                frame->statusLine().showStatusHint(key, text);
        };
    return hooks;
}

} // namespace

void registerTrainerCommands(shell::window::MainWindow& mainWindow, TrainerHooks hooks) {
    auto window = std::make_shared<QPointer<WordTrainerWindow>>();
    const TrainerHooks complete = completeHooks(mainWindow, std::move(hooks));
    mainWindow.registry().add(QString::fromLatin1(kTrainerWindowName), [&mainWindow, window, complete] {
        if (!*window) {
            auto* trainer = new WordTrainerWindow(shell::shared(), complete, std::make_unique<ClockRandom>(),
                                                  &mainWindow);
            trainer->setAttribute(Qt::WA_DeleteOnClose);
            *window = trainer;
        }
        (*window)->show();
        (*window)->raise();
        (*window)->activateWindow();
    });
}

} // namespace lexo::trainer
