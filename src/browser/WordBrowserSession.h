#pragma once

#include "CurrentEntry.h"
#include "SubEntryExpansion.h"
#include "WordLines.h"
#include "WordListPaging.h"
#include "WordListSource.h"
#include "shell/EntryDeletion.h"

#include "filter/FilterState.h"
#include "jet/Recordset.h"

#include <QString>

#include <optional>

namespace lexo::jet {
class Database;
}
namespace lexo::shell {
struct Shared;
}

namespace lexo::browser {

// What the window asks of the filter when it builds a list: the dialog's state and the skip text.
struct ListRequest {
    filter::FilterState filter;
    QString skipText;
};

// The outcome of making a line the shown entry.
struct Selection {
    bool shown = false;    // an entry was read
    bool subEntry = false; // the line is a sub-entry
    ExpansionResult expansion = ExpansionResult::NotExpandable;
};

// The word list of one browser window and the entry it shows, without widgets: the list built
// page by page from the window's word recordset, the selection with its expansion, the skip
// box's look-up, the jump to an entry and the delete. It reads and writes the shared state as
// the windows hand over to each other.
class WordBrowserSession {
public:
    explicit WordBrowserSession(shell::Shared& shared);

    // FormInit: a new list from page 1 with the current order, filter, letter and skip text.
    PageButtons formInit(const ListRequest& request);
    PageButtons nextPage();
    PageButtons previousPage();
    qint64 count() const { return count_; }
    QString rangeText(const QString& caption) const { return paging_.rangeText(caption); }

    const WordLines& lines() const { return lines_; }
    WordLines& lines() { return lines_; }

    // SelectEntry: the line becomes the shown entry (gShownWortID, gShownWortID1) and a line
    // that ends in "->" is expanded. A failed read leaves the storage empty and rethrows.
    Selection select(int index);
    const CurrentEntry& entry() const { return entry_; }
    // The collection the line came from: a further open collection when its file names one.
    jet::Database& databaseOf(const WordLine& line) const;
    // The collection of the current line, the main one when there is none.
    jet::Database& currentDatabase() const;

    // Enter in the skip box: the term equal to the text (without regard to case) starts the
    // page. False when no row has that term.
    bool lookUpTerm(const QString& text);
    // A jump from another window: the page starts at the main entry of id, which becomes
    // gWortID; the page's buttons, or nothing when the found rows do not hold it. Throws
    // jet::JetError (no current row) when the rewritten query does not return the entry or its
    // main entry.
    std::optional<PageButtons> jumpTo(std::int32_t id, const ListRequest& request);
    // Whether a jump under the request would find the entry and its main entry.
    bool jumpFinds(std::int32_t id, const ListRequest& request);
    // Whether the entry is a row of the open collection or of a further one, whatever hides it.
    bool entryExists(std::int32_t id) const;
    // Before a cross-reference jump: whether the rewritten query returns the target, and then
    // whether it is a sub-entry. Nothing when the target is gone or filtered out.
    std::optional<bool> jumpTargetIsSubEntry(std::int32_t id, const ListRequest& request);
    // Before the picture window: gWordRS becomes this window's list standing on the entry id
    // (the first row of that id). False when the list does not hold it.
    bool shareListAt(std::int32_t id);

    // Deletes the entry of the current line from its own collection.
    shell::DeleteRefusal deleteCurrent();
    // After a delete: the line goes, the shown entry is cleared.
    void removeCurrentLine();
    // After a stored change: the word recordset opened again on the same connection with the
    // last request, the count taken from it. The shown lines stay; the next page goes on after
    // the last main entry listed.
    void reloadList();

    // After the editor saved: the line of a new main entry at the top, or of a new sub-entry
    // below the current line; the edited line keeps its markers.
    void insertSavedMainEntry(const QString& savedTerm, std::int32_t id);
    void insertSavedSubEntry(const QString& savedTerm, std::int32_t id, std::int32_t parentId);
    void rewriteEditedLine(const QString& savedTerm);

private:
    filter::FilterContext contextFor(const ListRequest& request) const;
    LetterSet letters() const;
    bool termIsInCollections(const QString& text) const;
    PageButtons build();
    void placeAfterLastLine();
    // The list read by key (term order of one collection): pages, the count, the row after the
    // shown lines; the window's recordset is opened only when something walks it.
    bool openKeyed(const filter::FilterContext& context);
    PageButtons buildKeyed();
    void placeKeyedAfterLastLine();
    void handOverKeyed();
    // After a walk of the window's own recordset: the keyed reads go on from where it stands.
    void leaveWalk();
    // The list just built becomes the shared word recordset (the picture window and the
    // filtered copy read it); the window opens its own again only when it pages on.
    void handOverList();
    jet::Recordset& ownList();
    // The one-entry query of a jump, through the filter, as the window's word recordset.
    void openEntry(std::int32_t id, const filter::FilterContext& context);

    shell::Shared& g_;
    WordLines lines_;
    WordListPaging paging_;
    jet::Recordset words_;
    QString statement_;
    std::optional<std::int32_t> resumeId_; // the row the next page starts at, when handed over
    std::optional<KeyedWordList> keyed_;
    qint64 count_ = 0;
    ListRequest request_;
    QString startSetting_ = QStringLiteral("---");
    CurrentEntry entry_;
};

} // namespace lexo::browser
