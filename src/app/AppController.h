#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace lexo::shell {
class StartupSequence;
namespace window {
class MainWindow;
}
} // namespace lexo::shell

namespace lexo::app {

// Puts the program together: the start-up steps, the main window, and the handlers each
// subsystem offers to the main window's commands.
class AppController : public QObject {
public:
    explicit AppController(shell::StartupSequence& startup);
    ~AppController() override;

    shell::window::MainWindow& mainWindow() { return *window_; }
    // The main window's load: settings, texts, menus; then it is shown.
    void showMainWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerHandlers();
    void reopenLastCollection();

    shell::StartupSequence& startup_;
    std::unique_ptr<shell::window::MainWindow> window_;
    std::function<void(const QString&)> openCollection_; // a recent file, or the one used last
    bool activatedOnce_ = false;
};

} // namespace lexo::app
