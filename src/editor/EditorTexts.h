#pragma once

// Positions of the interface texts the entry editor shows (gLabelTxt, gDialogTxt, gMenuTxt).
namespace lexo::editor {

namespace EditorLabel {
inline constexpr int Title = 1;
inline constexpr int NewTermPlaceholder = 30;
inline constexpr int AllAttributes = 34;
inline constexpr int AllSubjects = 35;
inline constexpr int SaveNextLevelClose = 52;
inline constexpr int SaveSameLevel = 51;
inline constexpr int SaveClose = 53;
inline constexpr int SaveNextLevelNext = 636;
inline constexpr int SaveAndNewMain = 69;
inline constexpr int SaveSubEntry = 249;
inline constexpr int Cancel = 141;
inline constexpr int CancelNewSuffix = 656;
inline constexpr int MeaningColumn = 72;
inline constexpr int ExampleColumn = 70;
inline constexpr int TranslationColumn = 71;
inline constexpr int AttributeColumn = 152;
inline constexpr int ValueColumn = 443;
inline constexpr int AttributeListName = 73;
inline constexpr int ListAbbreviation = 74;
inline constexpr int SubjectListName = 75;
inline constexpr int ListButtonAttributes = 78;
inline constexpr int ListButtonSubjects = 79;
inline constexpr int PaletteEmpty = 671;
inline constexpr int PaletteCaption = 298;
inline constexpr int PaletteHint = 248;
inline constexpr int PaletteSizeTip = 672;
inline constexpr int PaletteLabelHint = 703;
inline constexpr int LookupClicked = 571;
inline constexpr int MeaningsHint = 657;
inline constexpr int MeaningChooserHint = 658;
inline constexpr int PickListHint = 667;
// The sound formats as the configuration names them.
inline constexpr int Rate11kHz = 94;
inline constexpr int Rate22kHz = 95;
inline constexpr int Rate44kHz = 96;
inline constexpr int Bits8 = 97;
inline constexpr int Bits16 = 98;
inline constexpr int Mono = 99;
inline constexpr int Stereo = 100;
} // namespace EditorLabel

namespace EditorDialog {
inline constexpr int AttributeDuplicate = 29;
inline constexpr int DuplicateSuffix = 30;
inline constexpr int SubjectDuplicate = 31;
inline constexpr int OnlyRowIntro = 47;
inline constexpr int OnlyRowOutro = 86;
inline constexpr int TermExists = 65;
inline constexpr int AttributeListDelete = 120;
inline constexpr int SubjectListDelete = 121;
inline constexpr int EmptyTerm = 161;
inline constexpr int ExampleAdded = 167;
inline constexpr int ExampleDeleted = 168;
inline constexpr int ExampleChanged = 169;
inline constexpr int MeaningDelete = 170;
inline constexpr int ExampleEmpty = 171;
inline constexpr int AbbreviationTooLong = 193;
inline constexpr int DiscardNewEntry = 204;
inline constexpr int NotAPicture = 342;
inline constexpr int NoRecordingDevice = 404;
inline constexpr int RecordingFormatRefused = 405;
inline constexpr int RecordingDeviceFailed = 406;
inline constexpr int RecordingNotSaved = 407;
} // namespace EditorDialog

} // namespace lexo::editor
