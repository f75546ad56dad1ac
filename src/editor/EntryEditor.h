#pragma once

#include "EntryRecord.h"

#include "jet/JetError.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

class DerivedData;

// The four save buttons, by their index.
enum class SaveButton : int { NextLevelClose = 0, SameLevelNext = 1, SameLevelClose = 2, NextLevelNext = 3 };

// What the editor does after a save.
enum class AfterSave { Close, NewMainEntry, NewSubEntry };

// Rewrites the entry list query under the active filter and letter; empty when it failed.
using ListFilter = std::function<QString(const QString& jetSql)>;

// The entry editor without its widgets, so tests drive it directly: loading per edit mode,
// saving, the duplicate check, moving through the list and cancel. Hands results over through
// the shared state like the windows do.
class EntryEditor {
public:
    EntryEditor(shell::Shared& shared, DerivedData& derived);

    // Optional: the filter for the list of main entries (the word browser's filter); without
    // it the list is unfiltered.
    void setListFilter(ListFilter filter) { filter_ = std::move(filter); }
    // The clock; the tests fix it.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // Runs once per showing of the editor. In modes 1 and 2 it creates the new entry's row;
    // when a later step fails that row is deleted again and the error is thrown.
    void activate();

    STWOERTERBUCH& record() { return record_; }
    const STWOERTERBUCH& record() const { return record_; }
    RecordKind kind() const;
    std::int16_t mode() const;
    int nextPriority() const { return nextPriority_; }
    // The editor's entry list (the navigation order), read when first needed.
    const std::vector<std::int32_t>& entryList() const;

    // The save of one button, all its rows in one transaction; when the entry's row cannot be
    // written nothing is written and the error is thrown. The steps after it (history, report
    // row, search text, sort key) each succeed or fail on their own: a failed one leaves its
    // columns as they were and is kept in stepFailures() for the window to report. Returns
    // what comes next; a new entry has been started already.
    AfterSave save(SaveButton button);
    // The steps that failed in the last save or move, handed over once.
    std::vector<jet::JetError> takeStepFailures() { return std::exchange(stepFailures_, {}); }

    // The duplicate check of a new main entry's term: another main entry of the list with the
    // same term (without regard to case), or nullopt. Only in mode 1 with the check switched on.
    std::optional<std::int32_t> findDuplicate(const QString& term) const;
    // Gives up the new row and edits the existing entry instead (mode 3).
    void switchToExisting(std::int32_t existingId);

    // Cancel: whether this editor's new row is still unsaved, and whether it is the only row of
    // the entry list (then it must stay).
    bool hasUnsavedNewRow() const;
    bool newRowIsOnlyListRow() const;
    void discardNewRow();
    // The hand-back of a cancel or a close without saving.
    void handBackCancelled();

    // The move through the list (modes 3 and 4): stores the entry left without a history row,
    // then reads the entry moved to.
    void moveTo(std::int32_t entryId);

    // The priority box: digits 0 to 255; nullopt for an empty or larger value.
    static std::optional<std::uint8_t> parsePriority(const QString& text);

private:
    void loadList() const;
    QString listQueryName() const;
    void createNewRow(AfterSave kindOfEntry);
    void initNewRecord(AfterSave kindOfEntry);
    void linkParent(SaveButton button);
    void storeEntry(bool withHistory);
    template <typename Step> void runStep(Step&& step);
    void startFurtherEntry(AfterSave next);
    QDateTime now() const;

    shell::Shared& g_;
    DerivedData& derived_;
    STWOERTERBUCH record_;
    int nextPriority_ = 1;
    mutable std::vector<std::int32_t> list_;
    mutable bool listLoaded_ = false;
    std::vector<std::int32_t> newRows_; // rows this editor made, in the list though not yet saved
    ListFilter filter_;
    std::function<QDateTime()> clock_;
    std::vector<jet::JetError> stepFailures_;
};

} // namespace lexo::editor
