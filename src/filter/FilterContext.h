#pragma once

#include "filter/CallerWindow.h"
#include "filter/FilterState.h"

#include <QString>
#include <QStringList>

#include <array>

namespace lexo::filter {

// The letter of the letter bar and its equivalent initials; a blank equivalent is none.
struct LetterFilter {
    QString letter;
    std::array<QString, 5> equivalents;
    bool allLetters = true; // no letter restriction
};

// The trainer's progress choice (its first selected option).
enum class TrainerChoice {
    None,
    NotFiveTimesRight, // not yet answered right five times
    NeverRight,        // right-answer count 0
    NeverTrained,
};

// The part of the word browser's letter group a text keeps: the whole group (the letter's
// entries or any sub-entry), or, to count the group as three index-served counts, one side of
// it or both sides at once.
enum class LetterGroupPart { Whole, Letters, SubEntries, LettersAndSubEntries };

// Everything the rewriting reads: the window it runs for, the dialog's criteria, the letter
// filter, the word browser's skip text, the trainer's choice and the further open collections.
struct FilterContext {
    CallerWindow caller = CallerWindow::Other;
    FilterState filter;
    LetterFilter letters;
    QString skipText;
    TrainerChoice trainer = TrainerChoice::None;
    QStringList furtherCollections; // file paths, in the order they were opened
    // The text reads the entry table itself, without a join: the checks on the entry's own
    // fields test its row instead of looking the row up again per entry.
    bool checksOnEntryRow = false;
    LetterGroupPart letterGroupPart = LetterGroupPart::Whole;
    // The word browser's own condition on the rows it reads, added after every other one (a
    // page of main entries from a row on).
    QString rowCondition;
};

} // namespace lexo::filter
