#include "ReportWindowSupport.h"

#include "filter/CollectionFilterStore.h"
#include "filter/FilterDialog.h"
#include "filter/ShellFilterContext.h"
#include "report/ReportLayout.h"
#include "report/ReportPreview.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

namespace lexo::reports {

filter::FilterDialog* filterDialogOf(const ReportHooks& hooks) {
    return hooks.filterDialog ? hooks.filterDialog() : nullptr;
}

filter::FilterState filterStateOf(const ReportHooks& hooks) {
    filter::FilterDialog* dialog = filterDialogOf(hooks);
    return dialog ? dialog->state() : filter::FilterState{};
}

void showInPreview(report::ReportPreview& preview, const report::ReportDocument& document) {
    preview.setDocument(document);
    preview.setZoom(report::ReportPreview::kDefaultZoom);
}

void showHelpTopicOrLog(const QString& topic, const QString& source) {
    try {
        shell::ShowHelpTopic(topic);
    } catch (const std::exception& e) {
        shell::LogError(e, source);
    }
}

bool withCollectionFilterStore(filter::FilterDialog& dialog, shell::Shared& g,
                               const std::function<void()>& work, const QString& source) {
    if (!g.gDB)
        return false;
    try {
        filter::CollectionFilterStore store(*g.gDB, filter::furtherCollectionPaths(g));
        dialog.setStore(&store);
        work();
        dialog.setStore(nullptr);
    } catch (const std::exception& e) {
        dialog.setStore(nullptr);
        shell::LogError(e, source);
        return false;
    }
    return true;
}

bool showCollectionFilter(filter::FilterDialog& dialog, shell::Shared& g, filter::FilterOpener opener,
                          const QString& source) {
    return withCollectionFilterStore(
        dialog, g, [&dialog, opener] { dialog.showFor(opener); }, source);
}

} // namespace lexo::reports
