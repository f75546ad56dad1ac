#pragma once

namespace lexo::rules {

// Positions of the interface texts the rule windows use.
namespace RuleLabel {
inline constexpr int Title = 1;
inline constexpr int Cancel = 54;
inline constexpr int AreasAll = 56;
inline constexpr int AreasOfVariant = 57;
inline constexpr int AttributesAll = 59;
inline constexpr int AttributesOfVariant = 60;
inline constexpr int Priority = 77;
inline constexpr int AttributeColumn = 152;
inline constexpr int Help = 273;
inline constexpr int TabName = 346;
inline constexpr int TabCount = 347;
inline constexpr int Next = 350;
inline constexpr int ValueColumn = 443;
inline constexpr int NameLabel = 512;
inline constexpr int CountLabel = 513;
inline constexpr int Back = 514;
inline constexpr int FrontLabel = 515;
inline constexpr int PositionHeading = 516;
inline constexpr int PositionTextLabel = 517;
inline constexpr int BackTextLabel = 518;
inline constexpr int VariantCaption = 519;
inline constexpr int TabDone = 520;
inline constexpr int DoneText = 521;
inline constexpr int VariantExplanation = 522;
inline constexpr int CountExplanation = 523;
inline constexpr int ToSubEntries = 524;
inline constexpr int ToRemark = 525;
inline constexpr int AssistantCaption = 526;
inline constexpr int DeleteButton = 527;
inline constexpr int ChooseRule = 528;
inline constexpr int DeleteCaption = 529;
inline constexpr int EditCaption = 530;
inline constexpr int EditButton = 531;
inline constexpr int Finish = 532;
inline constexpr int PositionStart = 544;
inline constexpr int PositionMiddle = 545;
inline constexpr int PositionEnd = 546;
inline constexpr int CopyCaption = 550;
inline constexpr int CopyButton = 551;
inline constexpr int SearchLabel = 552;
inline constexpr int WithinLabel = 553;
inline constexpr int ReplaceLabel = 554;
inline constexpr int TabVariant = 577;
} // namespace RuleLabel

namespace RuleDialog {
inline constexpr int AttributeTwiceStart = 29;
inline constexpr int TwiceEnd = 30;
inline constexpr int AreaTwiceStart = 31;
inline constexpr int NameEmpty = 124;
inline constexpr int CountEmpty = 125;
inline constexpr int NoRules = 126;
inline constexpr int PositionCountEmpty = 128;
inline constexpr int NameTaken = 129;
inline constexpr int NewName = 131;
inline constexpr int EditCopy = 132;
inline constexpr int ConfirmDelete = 133;
inline constexpr int SearchCountEmpty = 134;
inline constexpr int NotForSubEntry = 139;
} // namespace RuleDialog

inline constexpr const char* kRulesHelpTopic = "html\\lexo9f5j.htm";

} // namespace lexo::rules
