#pragma once

#include "shell/HookCheck.h"

#include "exchange/export/ExportRun.h"

#include <functional>

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::exchange {

// What the program hands the import and export windows of its other parts.
struct ExchangeHooks {
    // Applies the active filter to the export query; without one the export reads every entry
    // of the open collections.
    ExportQueryRewrite rewrite;
    // FillFilterCategoryList and FillFilterSubjectList: refills the filter dialog's pick lists.
    std::function<void()> refreshFilterLists;
};

// The hooks left unset, by name.
inline QStringList missingExchangeHooks(const ExchangeHooks& h) {
    return shell::missingHooks(
        {{"rewrite", bool(h.rewrite)}, {"refreshFilterLists", bool(h.refreshFilterLists)}});
}

// Adds the import and export windows to the main window's registry: the foreign imports of
// delimited text, Access, dBASE, Paradox, FoxPro (3.0 too), Excel 97, Lotus 1-2-3 and ODBC sources
// ("mnuImportTextFormat", "mnuImportAccessFormat", ..., "mnuImportODBC"), the list imports
// ("mnuImportCategory", "mnuImportSubject"), the collection import ("mnuImportEntry"), the inverse dictionary
// ("mnuInverseTranslation"), the picture import ("mnuImportPictureFiles"), the full-text import
// ("mnuImportFullText") and "frmExport" for both export commands. Import items whose formats have no reader
// in this build stay unregistered, so the menu keeps them disabled.
void registerExchangeCommands(shell::window::MainWindow& window, const ExchangeHooks& hooks = {});

} // namespace lexo::exchange
