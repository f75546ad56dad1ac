#pragma once

// Positions of the interface texts of the services overview and of the tools it opens.
namespace lexo::services {

namespace HubLabel {
inline constexpr int Title = 1; // title of every message box
inline constexpr int Close = 54;
inline constexpr int Help = 273;
inline constexpr int Start = 679;
inline constexpr int HubCaption = 678;
inline constexpr int DeleteByAttribute = 681;
inline constexpr int DeleteBySubject = 682;
inline constexpr int DeleteByDate = 725;
inline constexpr int SearchReplace = 790;
inline constexpr int SearchTextActivity = 433;
inline constexpr int SortKeyActivity = 470;
inline constexpr int Delete = 474;
inline constexpr int Available = 1044;
inline constexpr int Chosen = 1045;
} // namespace HubLabel

namespace HubMenu {
inline constexpr int CrossReferences = 93;
inline constexpr int Doubles = 44;
inline constexpr int SearchText = 100;
inline constexpr int ReportTablesFull = 129;
inline constexpr int ReportTablesChanges = 130;
inline constexpr int SortKeys = 101;
inline constexpr int RemoveAttributes = 111;
inline constexpr int RemoveSubjects = 112;
} // namespace HubMenu

namespace HubDialog {
inline constexpr int NotFound = 43;
inline constexpr int SearchTextQuestion = 93;
inline constexpr int SearchTextDone = 94;
inline constexpr int SortKeyDone = 96;
inline constexpr int SortKeyQuestion = 97;
inline constexpr int TakesTime = 105;
inline constexpr int ReportTablesDone = 151;
// After ReportTablesDone, each followed by a number.
inline constexpr int EntryFlatRows = 23;
inline constexpr int MeaningFlatRows = 24;
inline constexpr int FlatRowsFailed = 25;
inline constexpr int OrphansDeleted = 340;
} // namespace HubDialog

} // namespace lexo::services
