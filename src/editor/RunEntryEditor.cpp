#include "RunEntryEditor.h"

#include "DerivedData.h"

#include "shell/Shared.h"

namespace lexo::editor {

int runEntryEditor(QWidget* parent, StatusSink status, ListFilter filter) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return QDialog::Rejected;
    const auto derived = makeDerivedData();
    EntryDialog dialog(g, *derived, parent);
    dialog.setStatusSink(std::move(status));
    if (filter)
        dialog.editor().setListFilter(std::move(filter));
    g.gCancelled = false;
    if (!dialog.activateForShowing()) {
        dialog.editor().handBackCancelled();
        return QDialog::Rejected;
    }
    const int result = dialog.exec();
    g.gNewDBDescription.clear();
    return result;
}

} // namespace lexo::editor
