#pragma once

#include "browser/WordBrowserHost.h"

#include <QStringList>

#include <vector>

namespace lexo::browser::testing {

// A host that records what the browser asks of the other windows and answers with a filter
// state the test sets.
class RecordingBrowserHost : public WordBrowserHost {
public:
    filter::FilterState filterState() override { return state; }
    bool isFilterActive() override { return filterActive; }
    void resetFilter() override { calls << "resetFilter"; }
    void showFilterDialog() override { calls << "showFilterDialog"; }
    void showFilterIndicator() override { ++indicatorShown; }
    void runEntryEditor() override {
        ++editorRuns;
        if (editor)
            editor();
    }
    void showSingleEntryReport() override { calls << "showSingleEntryReport"; }
    void showQuickEntry() override { calls << "showQuickEntry"; }
    void showRelink() override { calls << "showRelink"; }
    void showFullPicture() override { calls << "showFullPicture"; }
    void playSound(const QByteArray&, const QString& name) override { calls << "playSound " + name; }
    void showSelectedWordLookup() override { calls << "showSelectedWordLookup"; }
    void showEntryPopup(const QPoint&) override { calls << "showEntryPopup"; }
    void closeOtherWindows(QWidget&) override { calls << "closeOtherWindows"; }
    void setEntryCommands(EntryCommands c, bool hasPicture) override {
        entryCommands.push_back({c, hasPicture});
    }
    void showWordListToolbar() override { calls << "showWordListToolbar"; }
    void setStatusText(const QString& text) override { statuses << text; }

    filter::FilterState state;
    bool filterActive = false;
    std::function<void()> editor; // what the entry editor does when it runs
    int editorRuns = 0;
    int indicatorShown = 0;
    QStringList calls;
    QStringList statuses;
    std::vector<std::pair<EntryCommands, bool>> entryCommands;
};

} // namespace lexo::browser::testing
