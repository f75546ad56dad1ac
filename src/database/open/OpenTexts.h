#pragma once

// Positions of the interface texts shown while a collection is opened or created. A position is
// the place of a row when its table is sorted by ID, counted from 0.
namespace lexo::database::texts {

namespace Dialog {
inline constexpr int CloseOpenCollection = 0;
inline constexpr int NotFound = 3;
inline constexpr int FirstTermDictionary = 33;
inline constexpr int CancelNewCollection = 34;
inline constexpr int FontPrefix = 53;
inline constexpr int FontMissingSuffix = 54;
inline constexpr int FirstTermLinks = 74;
inline constexpr int FiveOpen = 84;
inline constexpr int AlreadyOpen = 85;
inline constexpr int Moved = 88;
inline constexpr int LinksBesideDictionary = 100;
inline constexpr int DictionaryBesideLinks = 101;
inline constexpr int UpgradeIntro = 180;
inline constexpr int GroupFixBefore = 184;
inline constexpr int GroupFixAfter = 185;
inline constexpr int NoSortKey = 186;
inline constexpr int NoSearchText = 187;
inline constexpr int UpgradeQuestion = 188;
inline constexpr int FontNotInstalled = 207;
inline constexpr int VersionRefused = 208;
inline constexpr int ForeignSchema = 297;
inline constexpr int OpenedReadOnly = 298;
inline constexpr int InUseElsewhere = 299;
inline constexpr int Interrupted = 300;
} // namespace Dialog

namespace Label {
inline constexpr int ProgramName = 1;
inline constexpr int CloseTitle = 2;
inline constexpr int SaveAsTitle = 3;
inline constexpr int OpenTitle = 4;
inline constexpr int CreatingFile = 8;
inline constexpr int Opening = 9;
inline constexpr int Cancel = 54;
inline constexpr int SourceLanguage = 88;
inline constexpr int TargetLanguage = 89;
inline constexpr int Description = 91;
inline constexpr int Ok = 92;
inline constexpr int AddLanguage = 128;
inline constexpr int NewCollectionCaption = 144;
inline constexpr int FirstSortOrderName = 255;
inline constexpr int Help = 273;
inline constexpr int Checking = 293;
inline constexpr int NewLanguagePrompt = 310;
inline constexpr int Font = 337;
inline constexpr int KindCaption = 380;
inline constexpr int KindInstruction = 381;
inline constexpr int KindDictionary = 382;
inline constexpr int KindLinks = 383;
inline constexpr int LinkSubjectGeneral = 405;
inline constexpr int LinkAttributeFavourite = 406;
inline constexpr int MainCollection = 418;
inline constexpr int PublisherName = 592;
inline constexpr int PublisherCopyright = 593;
inline constexpr int PublisherWeb = 594;
inline constexpr int PublisherEMail = 595;
inline constexpr int PublisherFrame = 596;
inline constexpr int KindBlog = 602;
inline constexpr int WebFrame = 607;
inline constexpr int RightToLeft = 653;
inline constexpr int LinkAttributeToCheck = 680;
inline constexpr int FileFilter = 687;
inline constexpr int PublisherExplanation = 701;
inline constexpr int RemarkFont = 723;
inline constexpr int NameFont = 724;
inline constexpr int LanguagesPage = 760;
inline constexpr int PublisherPage = 761;
inline constexpr int CalendarStatus = 770;
inline constexpr int CalendarProgress = 771;
inline constexpr int SearchIndexProgress = 1089;
inline constexpr int PathProgress = 1091;
inline constexpr int SortOrderProgress = 1092;
inline constexpr int IndexProgress = 1093;
inline constexpr int TermTip = 778;
inline constexpr int LanguageTip = 779;
inline constexpr int SourceFontTip = 780;
inline constexpr int RemarkFontTip = 781;
inline constexpr int DescriptionTip = 782;
inline constexpr int TargetFontTip = 783;
inline constexpr int OpenReadOnly = 1090;
inline constexpr int ReadOnlyCaption = 1100;
} // namespace Label

} // namespace lexo::database::texts
