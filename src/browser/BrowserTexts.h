#pragma once

#include "shell/TextPositions.h"

namespace lexo::browser {

// Positions of the interface texts the word browser shows.
namespace BrowserLabel {
inline constexpr int ProgramName = 1;
inline constexpr int TabRemark = 21;
inline constexpr int RangeCaption = 22;
inline constexpr int CaptionLetter = 23;
inline constexpr int CaptionAllLetters = 24;
inline constexpr int NewTermPlaceholder = 30;
inline constexpr int AllAttributes = 34;
inline constexpr int AllSubjects = 35;
inline constexpr int UrlName = 366;
inline constexpr int UrlAddress = 367;
inline constexpr int UrlNote = 368;
inline constexpr int EntryCount = 288;
inline constexpr int TabPicture = 334;
inline constexpr int TabUrls = 369;
inline constexpr int TabCrossReferences = 384;
inline constexpr int TabAttachments = 461;
inline constexpr int TabPage = 704;
inline constexpr int TabEntry = 705;
inline constexpr int ByDate = 362;
inline constexpr int ByTerm = 576;
inline constexpr int QuickEntry = 772;
inline constexpr int FullPicture = 481;
inline constexpr int ReportTip = 557;
inline constexpr int CopyTip = 558;
inline constexpr int Working = 266;
inline constexpr int CreatedOn = 411;
inline constexpr int InWork = 419;
inline constexpr int CollectionOf = 424;
inline constexpr int LongTextNote = 1101;
} // namespace BrowserLabel

namespace BrowserDialog {
inline constexpr int Selecting = 14;
inline constexpr int Loading = 17;
inline constexpr int ExpandedRefused = 26;
inline constexpr int DeleteQuestionStart = 27;
inline constexpr int DeleteQuestionEnd = 28;
inline constexpr int LastEntryStart = 47;
inline constexpr int LastEntryEnd = 86;
inline constexpr int CreateQuestionStart = 79;
inline constexpr int CreateQuestionEnd = 80;
inline constexpr int FilterReset = 182;
inline constexpr int NoEntry = 189;
inline constexpr int ReadOnlyCollection = 400;
} // namespace BrowserDialog

} // namespace lexo::browser

namespace lexo::browser::BrowserPrint {

// heading of the entry's attributes; printed and published output: heading of attribute lists
inline constexpr int Attributes = 0;
// heading of the entry's subject areas; printed and published output: heading of subject-area lists
inline constexpr int SubjectAreas = 1;
// heading of a meaning's attributes
inline constexpr int MeaningAttributes = 2;
// heading of a meaning's subject areas
inline constexpr int MeaningSubjectAreas = 3;

} // namespace lexo::browser::BrowserPrint
