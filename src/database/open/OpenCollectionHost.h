#pragma once

#include "jet/Database.h"
#include "shell/HookCheck.h"
#include "shell/Messages.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace lexo::database {

// A file picked in the open dialog; an empty path when the dialog was cancelled.
struct FileChoice {
    QString path;
    bool readOnly = false; // the dialog's read-only box
};

// The kind chosen for a new collection.
struct KindChoice {
    std::int16_t projektTyp = 1;
    bool blog = false;
};

enum class StatusSuffix { None, Append };

// What the open and new commands ask of the screen: message boxes, the error log, the file
// dialogs, the two dialogs of a new collection, the status line and the pointer. The windows
// implement it; tests implement it without widgets.
class CollectionPrompts {
public:
    virtual ~CollectionPrompts() = default;
    virtual std::int32_t message(const QString& text, shell::MsgButtons buttons, shell::MsgIcon icon,
                                 const QString& title) = 0;
    virtual void logError(int number, const QString& text, const QString& source) = 0;
    // A database error: the log keeps the engine's text, the user reads the program's words.
    virtual void logError(const jet::JetError& error, const QString& source) {
        logError(error.number(), error.message(), source);
    }
    virtual FileChoice chooseFileToOpen(const QString& folder) = 0;
    // The save dialog; an empty text when cancelled.
    virtual QString chooseNewFile(const QString& folder) = 0;
    // The kind dialog; nullopt when cancelled.
    virtual std::optional<KindChoice> chooseKind() = 0;
    // The settings dialog of a new collection on the open file; discard closes and deletes the
    // new collection when the user cancels it, and reports whether it could.
    virtual void editNewCollectionSettings(const std::function<bool()>& discard) = 0;
    virtual void setStatusText(const QString& text, StatusSuffix suffix) = 0;
    virtual void setBusy(bool busy) = 0;
    // Lets the event loop run once during a long copy.
    virtual void yield() {}
};

// What the commands ask of the main window. The program sets every hook and checks at start-up
// that it has (missingFrameHooks); a test's hook left unset does nothing.
struct CollectionFrameHooks {
    std::function<void()> closeDB;          // CloseDB of the open collection
    std::function<void()> unloadChildForms; // every window but the main window
    std::function<void(const QString&)> setCaption;
    std::function<QStringList()> openPaths; // the open-path list (Combo1), oldest first
    std::function<void()> clearOpenPaths;
    std::function<void(const QString&)> addOpenPath; // appended and selected
    std::function<void()> removeLastOpenPath;
    std::function<void(const QString&)> updateMenu; // the recent-file list
    std::function<void()> showDBHeader;
    std::function<void()> loadConfiguration;                // the configuration window, hidden
    std::function<void()> showWordInstance;                 // a word browser on the collection
    std::function<void()> editFirstEntry;                   // the entry editor for the first entry, modal
    std::function<void(jet::Database&)> fillViewerDefaults; // the default rows of Umgebung
    // The application-modal progress window of the open's own long work (the calendar copy,
    // rebuilt and missing indexes), with its activity text; hidden again on every way out.
    // progressTick lets it repaint from inside a long statement, at its own pace.
    std::function<void(const QString&)> showProgress;
    std::function<void()> progressTick;
    std::function<void()> hideProgress;
};

// The names of the hooks left unset, in the order of the struct.
inline QStringList missingFrameHooks(const CollectionFrameHooks& h) {
    return shell::missingHooks({{"closeDB", bool(h.closeDB)},
                                {"unloadChildForms", bool(h.unloadChildForms)},
                                {"setCaption", bool(h.setCaption)},
                                {"openPaths", bool(h.openPaths)},
                                {"clearOpenPaths", bool(h.clearOpenPaths)},
                                {"addOpenPath", bool(h.addOpenPath)},
                                {"removeLastOpenPath", bool(h.removeLastOpenPath)},
                                {"updateMenu", bool(h.updateMenu)},
                                {"showDBHeader", bool(h.showDBHeader)},
                                {"loadConfiguration", bool(h.loadConfiguration)},
                                {"showWordInstance", bool(h.showWordInstance)},
                                {"editFirstEntry", bool(h.editFirstEntry)},
                                {"fillViewerDefaults", bool(h.fillViewerDefaults)},
                                {"showProgress", bool(h.showProgress)},
                                {"progressTick", bool(h.progressTick)},
                                {"hideProgress", bool(h.hideProgress)}});
}

// Shows the progress window for the life of a scope; with a connection, the window repaints
// from inside its statements meanwhile (one CREATE INDEX over a million rows takes seconds).
class ProgressScope {
public:
    ProgressScope(const CollectionFrameHooks& hooks, const QString& activity, jet::Database* db = nullptr)
        : hooks_(hooks), db_(db) {
        if (hooks_.showProgress)
            hooks_.showProgress(activity);
        if (db_ && hooks_.progressTick)
            db_->setWhileRunning(hooks_.progressTick);
    }
    ~ProgressScope() {
        if (db_)
            db_->setWhileRunning({});
        if (hooks_.hideProgress)
            hooks_.hideProgress();
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    const CollectionFrameHooks& hooks_;
    jet::Database* db_;
};

} // namespace lexo::database
