#pragma once

#include "OpenCollectionHost.h"

#include <QString>

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

// The file a new collection is made as: ".LXD" added when its file name has no point, every
// blank of the file name (not of its folders) an underscore.
QString newCollectionPath(const QString& chosen);

// File/New (mnuNew_Click): the kind, the file, the empty collection with its companion folder,
// the settings dialog and the standard rows, then the first entry and a word browser.
class NewCollectionCommand {
public:
    static constexpr const char* Source = "frmMDI";

    NewCollectionCommand(shell::Shared& shared, CollectionPrompts& prompts, CollectionFrameHooks hooks);

    void run();

private:
    // FirstRecordInNewDB after the settings dialog has been confirmed: the standard lists, each
    // in its own transaction; a list that fails is logged and the next one follows.
    void fillStandardRows();
    void createFile(const QString& path);
    void prepareCompanionFolder(const QString& path);
    void firstRecordInNewDB();
    bool discardNewCollection();
    void showCollection();
    template <typename Hook, typename... Args> void call(const Hook& hook, Args&&... args) const {
        if (hook)
            hook(std::forward<Args>(args)...);
    }

    shell::Shared& g_;
    CollectionPrompts& ui_;
    CollectionFrameHooks hooks_;
    bool folderCreated_ = false;
};

} // namespace lexo::database
