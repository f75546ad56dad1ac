#pragma once

#include "ElementFonts.h"
#include "OutputCharsets.h"
#include "RunSettings.h"

#include "filter/FilterState.h"

#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace lexo::shell {
struct Shared;
}

namespace lexo::publish {

// The content options of the print window (its check boxes).
struct PrintChoices {
    bool examples = true;
    bool entryAttributes = true;
    bool entrySubjects = true;
    bool meaningAttributes = true;
    bool meaningSubjects = true;
    bool attachments = true;
    int entriesPerPage = 20;
    QString charset = QStringLiteral("UTF-8");
};

// The print window's logic, without widgets: the fonts and character sets loaded for the
// open collection, the settings of a run gathered from the shared state, and the runs.
class PrintSession {
public:
    explicit PrintSession(shell::Shared& shared);

    // Form_Load: LoadDruckSchriften, then LoadKodierungen; failures are logged under
    // "frmPrint" and leave the lists as far as they came.
    void load();
    const std::vector<CharsetItem>& charsets() const { return charsets_; }
    QStringList letterCaptions() const;

    // The letter selection of a letter button ("" for all letters).
    void chooseLetter(const QString& caption);

    // The settings of a run in the current output mode.
    RunSettings settingsFor(const PrintChoices& choices, const QString& outputPath,
                            const filter::FilterState& filter) const;
    SelectionRequest selectionFor(const filter::FilterState& filter) const;
    // FilterCaption: texts 302/303, the attribute and subject choices, when the filter
    // restricts them; "" otherwise.
    QString filterCaption(const filter::FilterState& filter) const;

    // A published run into settings.outputPath; a printed run onto the device.
    RunResult publish(const RunSettings& settings, const SelectionRequest& request,
                      const RunProgress& progress);
    RunResult print(const RunSettings& settings, const SelectionRequest& request, QPagedPaintDevice& device);

private:
    shell::Shared& g_;
    ElementFonts fonts_;
    std::vector<CharsetItem> charsets_;
};

} // namespace lexo::publish
