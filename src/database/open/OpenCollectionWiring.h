#pragma once

// Plugs File/New, File/Open, the further open and the recent files into the main window's
// command table. Header-only, so that the database library needs no link to the main window's:
// the program, which links both, includes it once where it registers its handlers.

#include "NewCollection.h"
#include "OpenCollection.h"
#include "OpenCollectionPrompts.h"

#include "shell/Shared.h"
#include "shell/window/CommandTable.h"
#include "shell/window/MainWindow.h"
#include "shell/window/ModalRunProgress.h"
#include "shell/window/StatusLine.h"
#include "shell/window/ViewerDefaults.h"

#include <QComboBox>
#include <QMdiArea>

#include <memory>

namespace lexo::database {

// The main window as the commands see it. The two hooks for the windows of later subsystems
// (the entry editor's first entry, the hidden configuration window) stay for their owners.
inline CollectionFrameHooks mainWindowHooks(shell::window::MainWindow& w) {
    CollectionFrameHooks h;
    QComboBox* paths = w.findChild<QComboBox*>(QStringLiteral("Combo1"));
    h.closeDB = [&w] { w.closer().closeDB(); };
    h.unloadChildForms = [&w] { w.mdiArea()->closeAllSubWindows(); };
    h.setCaption = [&w](const QString& c) { w.setWindowTitle(c); };
    h.openPaths = [paths] {
        QStringList list;
        for (int i = 0; paths && i < paths->count(); ++i)
            list << paths->itemText(i);
        return list;
    };
    h.clearOpenPaths = [paths] {
        if (paths)
            paths->clear();
    };
    h.addOpenPath = [&w](const QString& p) { w.addOpenPath(p); };
    h.removeLastOpenPath = [paths] {
        if (paths && paths->count() > 0) {
            paths->removeItem(paths->count() - 1);
            paths->setCurrentIndex(paths->count() - 1);
        }
    };
    h.updateMenu = [&w](const QString& p) { w.addRecentFile(p); };
    h.showDBHeader = [&w] { w.showDBHeader(); };
    h.showWordInstance = [&w] { w.runItem(QString::fromLatin1(shell::window::NewWindowButtonItem)); };
    h.fillViewerDefaults = [](jet::Database& db) { shell::window::FillUmgebungDefaults(db); };
    // Application-modal, so that nothing closes the collection while its open works; closed at
    // once when hidden, as a question asked next runs its own event loop.
    auto progress = std::make_shared<std::unique_ptr<shell::window::ModalRunProgress>>();
    h.showProgress = [&w, progress](const QString& activity) {
        *progress = std::make_unique<shell::window::ModalRunProgress>(
            &w, activity, shell::window::ProgressKind::AnimationOnly);
    };
    h.progressTick = [progress] {
        if (*progress)
            (*progress)->tick();
    };
    h.hideProgress = [progress] { progress->reset(); };
    return h;
}

// The commands live as long as the window; extra hooks (editFirstEntry, loadConfiguration)
// can be set on the returned hooks before the first command runs.
struct CollectionCommands {
    std::unique_ptr<OpenCollectionPrompts> prompts;
    std::unique_ptr<CollectionOpener> opener;
    std::unique_ptr<NewCollectionCommand> creator;
};

inline std::shared_ptr<CollectionCommands> wireCollectionCommands(shell::window::MainWindow& w,
                                                                  const CollectionFrameHooks& hooks) {
    auto c = std::make_shared<CollectionCommands>();
    shell::window::StatusLine& status = w.statusLine();
    c->prompts = std::make_unique<OpenCollectionPrompts>(
        shell::shared(), &w, [&status](const QString& text, StatusSuffix suffix) {
            status.setStatusText(text, suffix == StatusSuffix::Append ? shell::window::StatusSuffix::Append
                                                                      : shell::window::StatusSuffix::None);
        });
    c->opener = std::make_unique<CollectionOpener>(shell::shared(), *c->prompts, hooks);
    c->creator = std::make_unique<NewCollectionCommand>(shell::shared(), *c->prompts, hooks);
    CollectionCommands* raw = c.get();
    w.registry().add(QStringLiteral("mnuNew"), [raw] { raw->creator->run(); });
    w.registry().add(QStringLiteral("OpenLocalDB"), [raw] { raw->opener->openLocalDB(); });
    w.registry().add(QStringLiteral("MultiOpenLocalDB"), [raw] { raw->opener->multiOpenLocalDB(); });
    w.setRecentFileHandler([raw](const QString& path) { raw->opener->openRecentFile(path); });
    w.refreshFrame();
    return c;
}

} // namespace lexo::database
