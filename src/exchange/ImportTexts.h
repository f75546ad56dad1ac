#pragma once

#include "shell/TextPositions.h"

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

} // namespace lexo::exchange::DialogTxt
