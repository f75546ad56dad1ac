#pragma once

#include "editor/EntryEditor.h"
#include "editor/SoundDevice.h"
#include "filter/FilterOpener.h"
#include "shell/window/HiddenButtonSignal.h"

#include <QObject>

#include <functional>
#include <memory>

namespace lexo::shell {
class StartupSequence;
namespace window {
class MainWindow;
}
} // namespace lexo::shell

namespace lexo::filter {
class FilterDialog;
class CollectionFilterStore;
} // namespace lexo::filter

namespace lexo::database {
struct CollectionCommands;
}

namespace lexo::jet {
class Database;
}

namespace lexo::app {

class AppBrowserHost;
class AppSearchHost;
class AppTrainerHost;

// Puts the program together: the start-up steps, the main window, and the handlers each
// subsystem offers to the main window's commands.
class AppController : public QObject {
public:
    explicit AppController(shell::StartupSequence& startup);
    ~AppController() override;

    shell::window::MainWindow& mainWindow() { return *window_; }
    // The main window's load: settings, texts, menus; then it is shown.
    void showMainWindow();

    // What the windows' hosts share.
    // The one filter dialog; it stays loaded after its first use.
    filter::FilterDialog& filterDialog();
    // Modal, with the opener's frames, on the collection that is open now.
    void showFilterDialog(filter::FilterOpener opener);
    // The filter-state label of the active window, when it shows one.
    void showFilterIndicator();
    void runEntryEditor();
    editor::ListFilter listFilter() const;
    // False when no word browser received it.
    bool signalActiveChild(shell::window::HiddenButton button, shell::window::MouseCode code);
    void playSound(const QByteArray& clip, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerHandlers();
    void reopenLastCollection();
    void showHistory();
    // The filter dialog's store follows the collection that is open; a new one refills its lists.
    void followOpenCollection();

    shell::StartupSequence& startup_;
    std::unique_ptr<shell::window::MainWindow> window_;
    std::shared_ptr<database::CollectionCommands> collectionCommands_;
    std::unique_ptr<AppBrowserHost> browserHost_;
    std::unique_ptr<AppSearchHost> searchHost_;
    std::unique_ptr<AppTrainerHost> trainerHost_;
    std::unique_ptr<filter::CollectionFilterStore> filterStore_;
    const jet::Database* filterStoreDb_ = nullptr;     // the collection the store reads
    filter::FilterDialog* filterDialog_ = nullptr;     // a child of the main window
    std::unique_ptr<editor::SoundDevice> soundDevice_; // made at the first sound played
    bool activatedOnce_ = false;
};

} // namespace lexo::app
