#include "AppTrainerHost.h"

#include "AppController.h"

#include "filter/FilterDialog.h"
#include "shell/window/MainWindow.h"

namespace lexo::app {

filter::FilterState AppTrainerHost::filterState() {
    return app_.filterDialog().state();
}

void AppTrainerHost::showFilterDialog() {
    app_.showFilterDialog(filter::FilterOpener::WordTrainer);
}

void AppTrainerHost::showStatusHint(std::int16_t key, const QString& text) {
    app_.mainWindow().statusLine().showStatusHint(key, text);
}

} // namespace lexo::app
