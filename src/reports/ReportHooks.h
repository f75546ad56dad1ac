#pragma once

#include "shell/HookCheck.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace lexo::filter {
class FilterDialog;
}

namespace lexo::reports {

// What the report windows need of the main window, given when they are registered.
struct ReportHooks {
    std::function<filter::FilterDialog*()> filterDialog; // the shared filter dialog; may be null
    std::function<QString()> lastOpenPath;               // last item of the list of open collections
    std::function<QString()> currentOpenPath;            // the list's text
    std::function<void(const QString&)> setStatusText;   // an empty text: the default text with its suffix
    std::function<void(std::int16_t, const QString&)> showStatusHint;
    std::function<void()> resetHint;  // default status text, no hint key, tooltip window hidden
    std::function<void()> showConfig; // the configuration dialog, modal
};

// The hooks left unset, by name.
inline QStringList missingReportHooks(const ReportHooks& h) {
    return shell::missingHooks({{"filterDialog", bool(h.filterDialog)},
                                {"lastOpenPath", bool(h.lastOpenPath)},
                                {"currentOpenPath", bool(h.currentOpenPath)},
                                {"setStatusText", bool(h.setStatusText)},
                                {"showStatusHint", bool(h.showStatusHint)},
                                {"resetHint", bool(h.resetHint)},
                                {"showConfig", bool(h.showConfig)}});
}

} // namespace lexo::reports
