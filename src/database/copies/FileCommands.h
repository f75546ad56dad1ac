#pragma once

#include <QString>

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

class FileCommandPrompts;

// The main window's commands on whole collection files. Copying, compacting and repairing
// close the open collection first (after the user agreed) and leave none open; the filtered
// copy keeps it open. Every failure goes to the error log with the main window's name.
class CollectionFileCommands {
public:
    CollectionFileCommands(shell::Shared& shared, FileCommandPrompts& ui) : g_(shared), ui_(ui) {}

    // CopyDB: the open collection and its companion folder under a new name.
    void copyDB();
    // CompactDB: a file the user picks (the first dialog proposes proposedName) into a new file.
    void compactDB(const QString& proposedName);
    // RepairDB: a file the user picks, in place.
    void repairDB();
    // mnuSaveFilter: a copy that keeps only the entries of the word browser's list.
    void saveFilter();

private:
    // The close question; true on Yes.
    bool agreesToClose(int question);
    // With a collection open: asks question, and closes the collection on Yes. False on No.
    bool closeAfterQuestion(int question);

    shell::Shared& g_;
    FileCommandPrompts& ui_;
};

} // namespace lexo::database
