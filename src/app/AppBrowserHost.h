#pragma once

#include "browser/WordBrowserHost.h"

namespace lexo::app {

class AppController;

// The word browser's way to the other windows of the program.
class AppBrowserHost final : public browser::WordBrowserHost {
public:
    explicit AppBrowserHost(AppController& app) : app_(app) {}

    filter::FilterState filterState() override;
    bool isFilterActive() override;
    void resetFilter() override;
    void showFilterDialog() override;
    void showFilterIndicator() override;
    void runEntryEditor() override;
    void showSingleEntryReport() override;
    void showQuickEntry() override;
    void showRelink() override;
    void showFullPicture() override;
    void playSound(const QByteArray& clip, const QString& name) override;
    void showSelectedWordLookup() override;
    void showEntryPopup(const QPoint& at) override;
    void closeOtherWindows(QWidget& keep) override;
    void setEntryCommands(browser::EntryCommands commands, bool hasPicture) override;
    void showWordListToolbar() override;
    void setStatusText(const QString& text) override;

private:
    AppController& app_;
};

} // namespace lexo::app
