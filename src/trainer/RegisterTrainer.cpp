#include "RegisterTrainer.h"

#include "RandomSource.h"
#include "TrainerTexts.h"
#include "WordTrainerWindow.h"

#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

#include <QPointer>

#include <memory>

namespace lexo::trainer {

void registerTrainerCommands(shell::window::MainWindow& mainWindow, TrainerHost& host) {
    auto window = std::make_shared<QPointer<WordTrainerWindow>>();
    mainWindow.registry().add(QString::fromLatin1(kTrainerWindowName), [&mainWindow, &host, window] {
        if (!*window) {
            auto* trainer =
                new WordTrainerWindow(shell::shared(), host, std::make_unique<ClockRandom>(), &mainWindow);
            trainer->setAttribute(Qt::WA_DeleteOnClose);
            *window = trainer;
        }
        (*window)->show();
        (*window)->raise();
        (*window)->activateWindow();
    });
}

} // namespace lexo::trainer
