#pragma once

#include "shell/TextPositions.h"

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

namespace lexo::editor::EditorDialog {

// duplicate cross-reference, before the term
inline constexpr int CrossReference = 75;

} // namespace lexo::editor::EditorDialog

namespace lexo::editor::EditorLabel {

// entry editor, quick entry, relink and history: term label and column heading
inline constexpr int Term = 55;
// entry editor: meanings grid heading; quick entry meaning column heading after "1. "
inline constexpr int Meaning = 58;
// entry editor: sound frame
inline constexpr int Sound = 66;
// history list: jump button
inline constexpr int GoEntry = 190;
// sound device dialog caption, joined directly after the program name
inline constexpr int SoundDevice = 197;
// entry editor: tooltip of the scan button
inline constexpr int ScanPicture = 335;
// entry editor: tooltip of the delete-picture button
inline constexpr int DeletePicture = 336;
// entry editor: add buttons (example, link, attachment)
inline constexpr int Add = 360;
// entry editor: load picture / remark from a file
inline constexpr int LoadFromFile = 364;
// URL grid and data views: link name column heading
inline constexpr int LinkName = 366;
// URL grid and data views: address column heading
inline constexpr int URL = 367;
// URL grid and data views: link note column heading
inline constexpr int LinkNote = 368;
// word browser: cross-reference tab and its shortcut tooltip; standard reports: cross-reference option;
// report element suffix
inline constexpr int CrossReferencesTab = 384;
// data views: cross-reference column heading; heading of the cross-references (followed by ":")
inline constexpr int CrossReferences = 385;
// entry editor: heading above the cross-reference target grid (followed by ":")
inline constexpr int AllEntries = 386;
// attachment grid: name column heading
inline constexpr int Name = 458;
// attachment grid: file column heading
inline constexpr int File = 459;
// attachment grid: note column heading
inline constexpr int Note = 460;
// word browser: attachment tab and its shortcut tooltip
inline constexpr int Attachments = 461;
// entry editor: attachment copy mode
inline constexpr int CopyFileIntoMedia = 463;
// entry editor: attachment path mode
inline constexpr int StorePathOnly = 464;
// data views: term column heading (followed by ":"); configuration: print-font and report-element button of
// the term
inline constexpr int TermHeading = 465;
// toolbar hint relink dialog
inline constexpr int RelinkEntry = 466;
// relink dialog: make the entry a main entry
inline constexpr int MakeMainEntry = 467;
// relink dialog: instruction line
inline constexpr int ChooseMainEntryPut = 468;
// entry editor: link rating label and column heading
inline constexpr int Rating = 508;
// entry editor: attachment file dialog filter text, followed by the all-files pattern
inline constexpr int AllFiles = 578;
// history list: empty the history table
inline constexpr int EmptyList = 599;
// history list: heading of the period box
inline constexpr int Period = 616;
// entry editor: status text while recording
inline constexpr int Recording = 668;
// entry editor: status text after the recording is saved
inline constexpr int RecordingSaved = 669;
// entry editor: paste picture button
inline constexpr int PastePicture = 673;
// word browser: caption of the quick-entry button
inline constexpr int QuickEntry = 772;
// quick entry: store the rows button
inline constexpr int Store = 773;
// quick entry: result after the count
inline constexpr int EntriesStored = 774;
// quick entry: explanation
inline constexpr int TypeOneTermUp = 775;
// quick entry: skip terms that already exist
inline constexpr int SkipExistingTerms = 776;
// quick entry: explanation
inline constexpr int EmptyRowsSkipped = 777;
// entry editor: write the reverse cross-reference check box
inline constexpr int AlsoAddReverseCross = 788;

} // namespace lexo::editor::EditorLabel

namespace lexo::editor::EditorMenu {

// frmEintrag mnuDeleteURL (popup of the link grid)
inline constexpr int DeleteLink = 71;
// frmEintrag mnuDeleteAttachment (popup of the attachment grid)
inline constexpr int DeleteAttachment = 106;
// frmEintrag mnuEditAttachment (popup of the attachment grid)
inline constexpr int EditAttachment = 107;
// frmEintrag mnuEditURL (popup of the link grid)
inline constexpr int EditLink = 109;

} // namespace lexo::editor::EditorMenu
