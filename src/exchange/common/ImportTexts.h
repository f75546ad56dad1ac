#pragma once

#include "shell/TextPositions.h"

namespace lexo::exchange::MenuTxt {

// Source names of the import menu, also the export window's format buttons.
inline constexpr int TextFormat = 52;
inline constexpr int AccessFormat = 53;
inline constexpr int OdbcFormat = 68;

} // namespace lexo::exchange::MenuTxt

namespace lexo::exchange::LabelTxt {

// The export window.
inline constexpr int ExportSaveTitle = 294; // joined after the program name
inline constexpr int ExportButton = 379;
inline constexpr int TargetFormat = 434;
inline constexpr int ExcelFormat = 438;
inline constexpr int ParadoxFormat = 439;
inline constexpr int ExportCaption = 674;
// Text import and export options.
inline constexpr int FieldSeparator = 683;
inline constexpr int CharacterSet = 684;
inline constexpr int DecimalSymbol = 733;

} // namespace lexo::exchange::LabelTxt

namespace lexo::exchange::DialogTxt {

// gDialogTxt numbers of the import's own messages about what became of a source's rows.
inline constexpr int RowsRead = 360;
inline constexpr int RowsStored = 361;
inline constexpr int RowsWithoutTerm = 362;
inline constexpr int RowsRefused = 363;
inline constexpr int RowsUnread = 364;
inline constexpr int FileCutShort = 365;
inline constexpr int MemoFileMissing = 366;
inline constexpr int ColumnsLeftEmpty = 367;
inline constexpr int NotUtf8 = 368;
inline constexpr int ReadAsQuestion = 369;
inline constexpr int UnwritableCharacters = shell::DialogTxt::UnwritableCharacters;
inline constexpr int WriteAnyway = shell::DialogTxt::WriteAnyway;
inline constexpr int NoCodePageMark = 372;
inline constexpr int ReadAsUtf8Question = 350;
inline constexpr int NoDataSource = 399;
// The export's closing message: "Die Datei" <collection> "wurde exportiert nach" <target>, or
// with several collections open the second form.
inline constexpr int ExportedTo = 59;
inline constexpr int AllCollectionsExportedTo = 95;
inline constexpr int TableTooLarge = 401;
// Followed by the number of rows: the export's progress and its closing message.
inline constexpr int RowsExported = 397;

} // namespace lexo::exchange::DialogTxt

namespace lexo::exchange::DialogTxt {

// media folder notice, before the path (earlier-version import, inverse dictionary)
inline constexpr int AllFilesMediaFolder = 6;
// media folder notice, after the path
inline constexpr int DeletedIfFolderAlready = 7;
// foreign import row prompt, before the value
inline constexpr int Record = 15;
// duplicate attribute, subject area or cross-reference, after the name
inline constexpr int AlreadyList = 30;
// inverse dictionary done, between source and target
inline constexpr int WasInvertedInto = 63;
// inverse dictionary question
inline constexpr int InverseDictionaryTargetSource = 64;
// entry import media question, before the source folder
inline constexpr int CopyMediaFilesFrom = 66;
// entry import media question, between the folders
inline constexpr int To = 67;
// entry import media question, after the target folder
inline constexpr int Now = 68;
// foreign import confirmation
inline constexpr int ImportFromChosenSource = 71;
// foreign import done, first line
inline constexpr int ImportHasFinished = 72;
// earlier-version import and inverse dictionary done, closing note
inline constexpr int NewCollectionClosedNow = 98;
// earlier-version import done, between source and target
inline constexpr int WasImportedInto = 103;
// earlier-version import question
inline constexpr int OpenCollectionClosedNew = 104;
// long-run confirmation (rebuilds, report tables, cross-references, earlier-version import)
inline constexpr int MayTakeSomeTime = 105;
// earlier-version import: wrong version
inline constexpr int ChosenFileNotFrom = 106;
// picture-file import done, list file import done
inline constexpr int FilesImported = 166;
// import done messages, before the total
inline constexpr int ImportTotal = 172;
// foreign import: no term column
inline constexpr int PleaseChooseColumnHolds = 192;
// full-text import done, before the word count
inline constexpr int FullTextTotal = 195;
// full-text import done, after the word count
inline constexpr int WordsWereRead = 196;
// full-text import done, last sentence
inline constexpr int NewTermsNowCollection = 213;

} // namespace lexo::exchange::DialogTxt

namespace lexo::exchange::LabelTxt {

// title of the close question
inline constexpr int CloseCollection = 2;
// save dialog title: new collection, compact target
inline constexpr int SaveCollection = 3;
// status text while a collection opens
inline constexpr int OpeningCollection = 9;
// status text between source and target path
inline constexpr int To = 11;
// entry editor, quick entry, relink and history: term label and column heading
inline constexpr int Term = 55;
// entry editor and import chooser: heading over the subject-area pick list; rule assistant: heading over the
// subject-area pick list
inline constexpr int AvailableSubjectAreas = 56;
// entry editor, import chooser, automatic assignment: heading over the chosen subject areas; rule assistant:
// heading over the chosen subject areas
inline constexpr int AssignedSubjectAreas = 57;
// entry editor and import chooser: heading over the attribute pick list; rule assistant: heading over the
// attribute pick list
inline constexpr int AvailableAttributes = 59;
// entry editor, import chooser, automatic assignment: heading over the chosen attributes; rule assistant:
// heading over the chosen attributes
inline constexpr int AssignedAttributes = 60;
// toolbar hint of the attribute list editor; list buttons; list editor add button (followed by a blank and
// the add text)
inline constexpr int NewAttribute = 78;
// toolbar hint of the subject-area list editor; list buttons; list editor add button (followed by a blank and
// the add text)
inline constexpr int NewSubjectArea = 79;
// OK button
inline constexpr int Ok = 92;
// list import: add-all button
inline constexpr int AddAll = 149;
// progress text of the full-text import and the double-entry search
inline constexpr int ProcessingData = 177;
// collection import window caption after the program name and " - "
inline constexpr int ImportEntriesFromAnother = 232;
// collection and picture import: import button
inline constexpr int Import = 233;
// collection import: label above the source entries; deletion by date: preview button
inline constexpr int Preview = 234;
// collection import: frame of what to take over
inline constexpr int TakeOver = 235;
// import progress text
inline constexpr int ImportingRows = 240;
// import status text
inline constexpr int Importing = 241;
// inverse dictionary: status text before the source path
inline constexpr int InverseDictionaryFrom = 325;
// automatic assignment: first tab; full-text import: button that opens the automatic assignment
inline constexpr int Define = 326;
// import wizard caption after the program name and " - "
inline constexpr int ImportForeignData = 338;
// import wizard: instruction of the term tab
inline constexpr int ClickHeadingColumnHolds = 339;
// import wizard: label above the source grid
inline constexpr int DataSourceImport = 341;
// import wizard: label of the target grid
inline constexpr int PreviewTargetCollection = 342;
// import wizard: label of the chosen term column
inline constexpr int ChosenColumn = 344;
// import wizard: explanation on the target tab
inline constexpr int StartImportTakesOver = 345;
// import wizard and picture import: first tab; rule assistant: first tab
inline constexpr int Step1 = 346;
// import wizard and picture import: second tab; rule assistant: second tab
inline constexpr int Step2 = 347;
// import wizard: start button
inline constexpr int WizardStart = 349;
// import wizard: next buttons; rule assistant: next buttons
inline constexpr int Next = 350;
// table chooser: explanation
inline constexpr int ChooseTableQueryWhose = 353;
// table chooser: second explanation
inline constexpr int ThenAssignColumnsFields = 354;
// table chooser: list the tables
inline constexpr int Tables = 355;
// table chooser: list the views
inline constexpr int Queries = 356;
// table chooser: OK button
inline constexpr int TableChooserOk = 357;
// import wizard: chosen column, after its number and ". "
inline constexpr int Column = 361;
// earlier-version import: status text
inline constexpr int TakingOverData = 479;
// import wizard: chooser heading
inline constexpr int AttributesSubjectAreasAll = 567;
// import wizard: URL option
inline constexpr int ImportURLsURLName = 580;
// import wizard: remark option
inline constexpr int ImportSecondColumnRemark = 581;
// picture import window caption
inline constexpr int ImportPictureFiles = 675;
// picture import: choose files
inline constexpr int ChooseFiles = 676;
// picture import: folder label (followed by ":")
inline constexpr int Folder = 677;
// import: open dialog title of the source collection
inline constexpr int ChooseSourceCollection = 686;
// file dialog filter of collections
inline constexpr int CollectionFilter = 687;
// text import: column names check box
inline constexpr int FirstLineHoldsColumn = 730;
// text import window caption
inline constexpr int TextFileFormat = 731;
// text import: note beside the field separator
inline constexpr int EmptyTab = 732;
// full-text import window caption
inline constexpr int ImportFullText = 739;
// full-text import and list editor: choose the text file
inline constexpr int ChooseTextFile = 741;
// full-text import: start button
inline constexpr int StartImport = 742;
// occurrence attribute of the full-text import
inline constexpr int Occurrences = 755;
// abbreviation of the occurrence attribute
inline constexpr int Occ = 756;

} // namespace lexo::exchange::LabelTxt
