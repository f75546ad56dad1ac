#pragma once

// Interface-text positions of the list editor, the cross-reference windows, the double-entry
// window and the automatic-assignment window.
namespace lexo::services {

namespace MaintLabel {
inline constexpr int ProgramName = 1;
inline constexpr int Close = 54;
inline constexpr int AssignedSubjects = 57;
inline constexpr int AssignedAttributes = 60;
inline constexpr int AttributeColumn = 73;
inline constexpr int Abbreviation = 74;
inline constexpr int SubjectColumn = 75;
inline constexpr int NewAttribute = 78;
inline constexpr int NewSubject = 79;
inline constexpr int Ok = 92;
inline constexpr int TermFlag = 139;
inline constexpr int MeaningFlag = 140;
inline constexpr int NewAttributeLabel = 154;
inline constexpr int NewSubjectLabel = 156;
inline constexpr int Processing = 177;
inline constexpr int GoToEntry = 190;
inline constexpr int AutoAssignTitle = 267;
inline constexpr int AutoAssignHintDictionary = 268;
inline constexpr int Attributes = 269;
inline constexpr int Subjects = 270;
inline constexpr int Help = 273;
inline constexpr int DoubleEntries = 291;
inline constexpr int Search = 292;
inline constexpr int Start = 315;
inline constexpr int DefineTab = 326;
inline constexpr int OverviewTab = 327;
inline constexpr int ForEntries = 328;
inline constexpr int ForMeanings = 329;
inline constexpr int AutoAssignHintLinks = 376;
inline constexpr int BuildCrossReferences = 387;
inline constexpr int Remarks = 388;
inline constexpr int Meanings = 389;
inline constexpr int Links = 390;
inline constexpr int CrossReferenceDescription = 391;
inline constexpr int QuestionStart = 392;
inline constexpr int QuestionEnd = 394;
inline constexpr int Add = 395;
inline constexpr int AddAll = 396;
inline constexpr int Skip = 397;
inline constexpr int DeleteAllCrossReferences = 398;
inline constexpr int StemLength = 399;
inline constexpr int WholeTerms = 400;
inline constexpr int Examples = 401;
inline constexpr int Criteria = 402;
inline constexpr int Terms = 407;
inline constexpr int Merge = 412;
inline constexpr int StemStart = 432;
inline constexpr int ExampleTranslations = 442;
inline constexpr int FlatEntriesBuild = 445;
inline constexpr int SkipOwnTerm = 480;
inline constexpr int QuestionOccursIn = 482;
inline constexpr int QuestionAddTo = 483;
inline constexpr int QuestionInEntry = 484;
inline constexpr int FurtherOption = 489;
inline constexpr int StopAt100 = 492;
inline constexpr int BuildingCrossReferences = 493;
inline constexpr int SingleTerm = 494;
inline constexpr int CapitalInitial = 556;
inline constexpr int SameFirstCharacters = 568;
inline constexpr int SameTerm = 570;
inline constexpr int MatchCase = 573;
inline constexpr int MergedFrom = 590;
inline constexpr int ClearEntryFlags = 659;
inline constexpr int ClearMeaningFlags = 660;
inline constexpr int WriteList = 736;
inline constexpr int ChooseTextFile = 741;
inline constexpr int ReverseCrossReference = 788;
inline constexpr int AddSuffix = 796;
inline constexpr int ImportTextFile = 797;
} // namespace MaintLabel

namespace MaintDialog {
inline constexpr int NoDoubles = 51;
inline constexpr int DeleteAllQuestion = 76;
inline constexpr int MergeQuestion = 81;
inline constexpr int MergeDone = 82;
inline constexpr int AllDeleted = 91;
inline constexpr int BuildDone = 92;
inline constexpr int StemNotPositive = 102;
inline constexpr int LongRunQuestion = 105;
inline constexpr int TrialRunQuestion = 117;
inline constexpr int DeleteAttributeQuestion = 120;
inline constexpr int DeleteSubjectQuestion = 121;
inline constexpr int LeadingCountMissing = 138;
inline constexpr int ImportDone = 166;
inline constexpr int AbbreviationTooLong = 193;
inline constexpr int ListSaved = 194;
inline constexpr int TermMissing = 206;
inline constexpr int ImportQuestion = 214;
inline constexpr int FileUnreadable = 215;
inline constexpr int FileExpected = 216;
} // namespace MaintDialog

} // namespace lexo::services
