#pragma once

namespace lexo::search {

// Positions of the interface texts the search windows show.
namespace SearchLabel {
inline constexpr int ProgramName = 1;
inline constexpr int Remark = 21;
inline constexpr int Close = 54;
inline constexpr int Term = 55;
inline constexpr int Meaning = 58;
inline constexpr int Example = 70;
inline constexpr int ExampleTranslation = 188;
inline constexpr int Jump = 190;
inline constexpr int SearchCaption = 860;
inline constexpr int GoToCaption = 861;
inline constexpr int SearchFor = 862;
inline constexpr int SearchIn = 863;
inline constexpr int SearchText = 864;
inline constexpr int Found = 865;
inline constexpr int Collection = 866;
inline constexpr int Hits = 867;
inline constexpr int Shown = 868;
inline constexpr int LookUp = 869;
inline constexpr int InTerm = 870;
inline constexpr int InRemark = 871;
inline constexpr int InSearchText = 872;
inline constexpr int OverviewAttributes = 873;
inline constexpr int OverviewSubjects = 874;
inline constexpr int OverviewCrossReferences = 875;
inline constexpr int More = 876;
inline constexpr int LinkName = 877;
inline constexpr int LinkAddress = 878;
inline constexpr int LinkNote = 879;
} // namespace SearchLabel

} // namespace lexo::search
