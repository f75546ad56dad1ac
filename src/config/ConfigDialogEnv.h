#pragma once

#include "ElementFonts.h"

#include "shell/HookCheck.h"
#include "shell/Messages.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

namespace lexo::config {

// What the configuration dialog asks of the rest of the program. The program sets every hook
// and checks at start-up that it has (missingConfigHooks); a test's hook left unset does
// nothing (a question then answers No, a chooser Cancel).
struct ConfigDialogEnv {
    std::function<void()> showDBHeader;     // the main window's header of the open collection
    std::function<void()> reportAttributes; // frmReportAttributes for gActionCode, modal
    std::function<void()> soundInfo;        // frmSoundInfo, modal
    std::function<void()> resetFilter;      // the filter dialog back to its first state, lists refilled
    std::function<void(const QString&)> setStatusText;
    std::function<void()> hideToolTip;
    std::function<std::int32_t(const QString& text, shell::MsgButtons, shell::MsgIcon)> message;
    std::function<void(const std::exception&)> logError; // with the window's name
    std::function<std::optional<ChosenFont>(const QString& presetFamily)> chooseFont;
    std::function<QString(const QString& filter)> chooseFile; // an existing file; "" when cancelled
    std::function<QString(const QString& title, const QString& startFolder)> chooseFolder;
    std::function<std::optional<QString>(const QString& prompt, const QString& title)> askText;
    std::function<void(const QString& topic)> showHelp;
};

// The names of the hooks left unset, in the order of the struct.
inline QStringList missingConfigHooks(const ConfigDialogEnv& e) {
    return shell::missingHooks({{"showDBHeader", bool(e.showDBHeader)},
                                {"reportAttributes", bool(e.reportAttributes)},
                                {"soundInfo", bool(e.soundInfo)},
                                {"resetFilter", bool(e.resetFilter)},
                                {"setStatusText", bool(e.setStatusText)},
                                {"hideToolTip", bool(e.hideToolTip)},
                                {"message", bool(e.message)},
                                {"logError", bool(e.logError)},
                                {"chooseFont", bool(e.chooseFont)},
                                {"chooseFile", bool(e.chooseFile)},
                                {"chooseFolder", bool(e.chooseFolder)},
                                {"askText", bool(e.askText)},
                                {"showHelp", bool(e.showHelp)}});
}

} // namespace lexo::config
