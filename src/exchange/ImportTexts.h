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
