#pragma once

#include "shell/EntryDeletion.h"

#include <QString>

#include <cstdint>

namespace lexo::browser {

// One line of the word list: its text with the markers, and the entry, main entry and
// collection file it stands for. The four always travel together, so they cannot drift apart.
struct WordLine {
    QString text;
    std::int32_t id = 0;
    std::int32_t mainId = 0;
    QString file; // the row's DatabaseName: names the collection, never opened as a path
};

enum class SubEntries { None, Some };
enum class InWork { No, Yes };

inline constexpr const char* kInWorkPrefix = "_IN PROCESS_ ";
inline constexpr const char* kExpandableSuffix = "   ->";
inline constexpr const char* kExpandedSuffix = "++";
inline constexpr const char* kSubEntryPrefix = "--- ";

// The line of a main entry as the page build writes it.
QString mainEntryLineText(const QString& term, SubEntries sub, InWork work);
// The line of a sub-entry inserted below its expanded main entry.
QString subEntryLineText(const QString& term, SubEntries sub);

// Markers, compared without regard to case as the browser compares every text.
bool isExpandableLine(const QString& text); // ends in "->"
bool isExpandedLine(const QString& text);   // ends in "++"
bool isSubEntryLine(const QString& text);   // begins with "---"
bool isMainEntryLine(const WordLine& line); // id equals main id

// What the deletion of the line's entry needs of it.
shell::DeletionTarget deletionTargetOf(const WordLine& line);

// The line text with the expandable marker turned into the expanded one.
QString expandedLineText(const QString& text);

// The line after an edit saved term: the markers the line carried are kept, so a second edit
// or a delete still reads the kind of line it is.
QString editedLineText(const QString& oldText, const QString& savedTerm);

// The editor hands the term back with its single quotes doubled.
QString undoubledQuotes(const QString& term);

// The number a text starts with, 0 when it starts with none.
std::int32_t leadingNumber(const QString& text);

// An id written as the old program wrote numbers into SQL and criteria: a leading blank for the sign.
QString idText(std::int32_t id);

} // namespace lexo::browser
