#pragma once

#include <QString>

#include <functional>

namespace lexo::shell {
struct Shared;
}

namespace lexo::shell::window {

class FrameState;
class ShellUi;
class StatusLine;

// Compacts a closed collection file in place; throws jet::JetError and leaves the file as it
// was on failure.
using Compactor = std::function<void(const QString& path)>;

enum class CompactPrompt { Quiet, AskFirst };

enum class CompactOutcome {
    Compacted,
    NothingToDo,
    Declined,
    SkippedReadOnly,
    SkippedMissing,
    SkippedInUse, // another program has the file open
    Failed
};

// Closing the open collection, which always compacts it (CloseDB, CompactCurrentDB).
class CollectionCloser {
public:
    CollectionCloser(Shared& shared, FrameState& frame, ShellUi& ui, StatusLine& status,
                     Compactor compactor = {});
    // The default compactor refers to this object.
    CollectionCloser(const CollectionCloser&) = delete;
    CollectionCloser& operator=(const CollectionCloser&) = delete;

    // Resets the frame to its no-collection state; with a collection open also closes its
    // windows and connections and compacts the file.
    void closeDB();
    // Quiet (inside closeDB): compacts gDBPath. AskFirst (the menu): with a collection open asks,
    // then closes it, which compacts it.
    CompactOutcome compactCurrentDB(CompactPrompt prompt);

private:
    CompactOutcome compactFile(const QString& path, CompactPrompt prompt);
    void releaseCollection();

    Shared& g_;
    FrameState& frame_;
    ShellUi& ui_;
    StatusLine& status_;
    Compactor compactor_;
    std::function<void()> whileCompacting_; // the progress window's tick while a file is compacted
    bool readOnlySession_ = false;          // set while closeDB closes a session that could not write
};

} // namespace lexo::shell::window
