#pragma once

#include "shell/TextPositions.h"

// Positions of the interface texts this folder shows. A position is the place of a row when
// its table is sorted by ID, counted from 0.

namespace lexo::publish::PublishLabel {

// status text while a word browser or data view opens and while the statistics count
inline constexpr int ReadingData = 14;
// filter dialog: first item of the letter list, all letters; statistics: all-letters button
inline constexpr int AllLetters = 25;
// filter dialog caption, after the program name and ": "
inline constexpr int Filter = 143;
// status text while printing
inline constexpr int Printing = 175;
// collection import: label above the source entries; deletion by date: preview button
inline constexpr int Preview = 234;
// statistics: print button
inline constexpr int Print = 265;
// heading of a meaning's examples in the copied entry text
inline constexpr int Examples = 304;
// data views: cross-reference column heading; heading of the cross-references (followed by ":")
inline constexpr int CrossReferences = 385;
// word browser: attachment tab and its shortcut tooltip
inline constexpr int Attachments = 461;
// print dialog: character set label (followed by ":")
inline constexpr int CharacterSet = 655;
// published HTML: caption of the link to the index page
inline constexpr int Index = 789;

} // namespace lexo::publish::PublishLabel

namespace lexo::publish::PublishPrint {

// heading of the entry's attributes; printed and published output: heading of attribute lists
inline constexpr int Attributes = 0;
// heading of the entry's subject areas; printed and published output: heading of subject-area lists
inline constexpr int SubjectAreas = 1;
// heading of a meaning's attributes
inline constexpr int MeaningAttributes = 2;
// heading of a meaning's subject areas
inline constexpr int MeaningSubjectAreas = 3;

} // namespace lexo::publish::PublishPrint

namespace lexo::publish::PublishDialog {

// publishing: the status line and the closing message, followed by the file or folder written
inline constexpr int Written = 386;
// publishing: the style sheet path names no style sheet, followed by the path
inline constexpr int NotAStyleSheet = 396;
// publishing: the closing message and the progress window, followed by the number of entries
inline constexpr int EntriesWritten = 398;

} // namespace lexo::publish::PublishDialog
