#pragma once

#include "OpenCollectionHost.h"

#include <QString>

#include <memory>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

// How an open was started; the steps differ a little between them.
enum class OpenOrigin { RecentFile, FileDialog, Further };

// Opening a collection: the recent-file list and the reopening at start, File/Open, and the
// further open beside the first (five at most, of the same kind). Every abandoned open leaves
// nothing half open; errors are shown and logged whichever way the open was started.
class CollectionOpener {
public:
    static constexpr int MaxOpenCollections = 5;
    static constexpr const char* Source = "frmMDI";

    CollectionOpener(shell::Shared& shared, CollectionPrompts& prompts, CollectionFrameHooks hooks);

    // mnuFilearray_Click: a recent file, or at start the collection used last.
    void openRecentFile(const QString& path);
    // OpenLocalDB: File/Open.
    void openLocalDB();
    // MultiOpenLocalDB: a further collection beside the open one.
    void multiOpenLocalDB();

private:
    struct Attempt;

    bool askToCloseOpenCollection();
    bool isAlreadyOpen(const QString& path);
    void openAsOnly(const QString& path, OpenOrigin origin);
    void openBeside(const QString& path);
    bool checkFileKind(const QString& path);
    void prepareCompanionFolder(const QString& path);
    std::unique_ptr<jet::Database> openFile(const QString& path);
    // The version gate, the sort order, the stored path and the program's indexes; throws
    // when the version gate refuses the file.
    void prepareOpened(const QString& storedPath);
    bool passVersionGate();
    void renewSortOrder();
    void buildMissingIndexes();
    // Builds the search indexes a file lacks, under the progress window when that takes a moment.
    void prepareSearchIndexes();
    void checkStoredPath(const QString& storedPath);
    void runCorrections();
    void runCheckDatabase();
    void finishOpen(OpenOrigin origin);
    void loadSettings();
    void abandonOnly();
    void abandonFurther(const Attempt& attempt);
    void reportFailure(int number, const QString& text);
    void reportFailure(const jet::JetError& error);
    // The open's own message for a file that is missing or an open that was stopped; false for
    // any other failure.
    bool showsOwnMessage(int number);
    void resetStatus();
    QString caption(const QString& path) const;
    template <typename Hook, typename... Args> void call(const Hook& hook, Args&&... args) const {
        if (hook)
            hook(std::forward<Args>(args)...);
    }

    shell::Shared& g_;
    CollectionPrompts& ui_;
    CollectionFrameHooks hooks_;
    bool lastReadOnlyBox_ = false;
};

} // namespace lexo::database
