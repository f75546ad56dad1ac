#pragma once

#include "ServicesHubSession.h"

#include <QObject>
#include <QPointer>

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::services {

class AssignmentRemovalWindow;
class EntryDeletionByDateWindow;
class EntryDeletionWindow;
class SearchReplaceWindow;
class ServicesHubWindow;

// The one instance of each window of the overview and its tools: showing a window that is open
// brings it forward instead of loading it again. The removal and deletion windows take their
// kind from gDeleteEigenschaftMode when they are shown.
class ServicesHub : public QObject {
    Q_OBJECT
public:
    // openOther shows a window of another subsystem by its form name.
    ServicesHub(shell::Shared& g, QWidget* frame, std::function<void(const QString&)> openOther);

    // Shows a window by its form name; false for a name it does not own.
    bool show(const QString& formName);

    // The open windows; null when not open.
    ServicesHubWindow* hubWindow() const;
    SearchReplaceWindow* replaceWindow() const;
    AssignmentRemovalWindow* removalWindow() const;
    EntryDeletionWindow* deletionWindow() const;
    EntryDeletionByDateWindow* byDateWindow() const;
    ServicesHubSession& session() { return session_; }

private:
    void open(const QString& formName);

    ServicesHubSession session_;
    std::function<void(const QString&)> openOther_;
    QPointer<ServicesHubWindow> hub_;
    QPointer<SearchReplaceWindow> replace_;
    QPointer<AssignmentRemovalWindow> removal_;
    QPointer<EntryDeletionWindow> deletion_;
    QPointer<EntryDeletionByDateWindow> byDate_;
};

// Adds "frmServices" and the windows it opens ("frmReplace", "frmDeleteEigenschaftSach",
// "frmDeleteEintragEigenschaftSach", "frmDeleteEntries") to the frame's registry.
void registerServicesHubCommands(shell::window::MainWindow& mainWindow);

} // namespace lexo::services
