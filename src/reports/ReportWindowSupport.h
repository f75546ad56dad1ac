#pragma once

#include "ReportHooks.h"

#include "filter/FilterOpener.h"
#include "filter/FilterState.h"

#include <QString>

#include <functional>

namespace lexo::shell {
struct Shared;
}

namespace lexo::report {
class ReportPreview;
struct ReportDocument;
} // namespace lexo::report

namespace lexo::reports {

// The shared filter dialog the hooks give, or nullptr.
filter::FilterDialog* filterDialogOf(const ReportHooks& hooks);
// Its criteria; no filter when there is no dialog.
filter::FilterState filterStateOf(const ReportHooks& hooks);

// The document laid out in the preview, at the zoom a new report starts with.
void showInPreview(report::ReportPreview& preview, const report::ReportDocument& document);

// Opens a help topic; a failure goes to the error log under source.
void showHelpTopicOrLog(const QString& topic, const QString& source);

// Runs work with the dialog reading the open collection's filter data. The store lives for the
// call only, so the dialog never keeps it past a collection's close. A failure goes to the error
// log under source; false then, and false without an open collection.
bool withCollectionFilterStore(filter::FilterDialog& dialog, shell::Shared& g,
                               const std::function<void()>& work, const QString& source);

// The filter dialog shown for opener over the open collection's filter data, as above.
bool showCollectionFilter(filter::FilterDialog& dialog, shell::Shared& g, filter::FilterOpener opener,
                          const QString& source);

} // namespace lexo::reports
