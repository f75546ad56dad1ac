#pragma once

#include "FileCommandsRules.h"

#include "shell/Messages.h"
#include "shell/window/StatusLine.h"

#include <QString>

#include <cstdint>
#include <exception>

namespace lexo::database {

// What the file commands ask of the screen and of the main window. The windows implement it;
// tests implement it without widgets.
class FileCommandPrompts {
public:
    virtual ~FileCommandPrompts() = default;
    // A message box; the answer code (1 OK, 2 Cancel, 6 Yes, 7 No).
    virtual std::int32_t message(const QString& text, shell::MsgButtons buttons, shell::MsgIcon icon,
                                 const QString& title) = 0;
    // The error trap's end: the error log line and its message.
    virtual void logError(const std::exception& error, const QString& source) = 0;
    // The file dialog; an empty text when it was cancelled.
    virtual QString chooseFile(const FileDialogRequest& request) = 0;
    virtual void setStatusText(const QString& text, shell::window::StatusSuffix suffix) = 0;
    virtual void setBusy(bool busy) = 0;
    // CloseDB of the main window.
    virtual void closeDB() = 0;
    // A long copy: the modal progress window with its bar from begin to end, above every window;
    // step moves the bar and lets the windows repaint.
    virtual void beginLongWork(const QString& activity) = 0;
    virtual void longWorkStep(qint64 done, qint64 total) = 0;
    virtual void endLongWork() = 0;
};

// The status text and the hourglass for the life of a scope; both back at their defaults on
// every way out.
class BusyStatus {
public:
    BusyStatus(FileCommandPrompts& ui, const QString& text) : ui_(ui) {
        ui_.setBusy(true);
        ui_.setStatusText(text, shell::window::StatusSuffix::Append);
    }
    ~BusyStatus() {
        ui_.setStatusText(QString(), shell::window::StatusSuffix::None);
        ui_.setBusy(false);
    }
    BusyStatus(const BusyStatus&) = delete;
    BusyStatus& operator=(const BusyStatus&) = delete;

private:
    FileCommandPrompts& ui_;
};

} // namespace lexo::database
