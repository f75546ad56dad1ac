#pragma once

#include <QString>

namespace lexo::jet {
class JetError;
}

namespace lexo::shell {

class DialogTextList;

// Positions of the database-error messages in the DialogTxt list.
namespace DatabaseErrorTxt {
inline constexpr int TooLong = 280;
inline constexpr int TooLongNoField = 281;
inline constexpr int Empty = 282;
inline constexpr int EmptyNoField = 283;
inline constexpr int Required = 284;
inline constexpr int Duplicate = 285;
inline constexpr int DuplicateNoField = 286;
inline constexpr int RelatedMissing = 287;
inline constexpr int TypeMismatch = 288;
inline constexpr int ReadOnly = 289;
inline constexpr int Locked = 290;
inline constexpr int NotADatabase = 291;
inline constexpr int CannotOpen = 292;
inline constexpr int NoCurrentRow = 293;
inline constexpr int ObjectMissing = 294;
inline constexpr int ObjectExists = 295;
inline constexpr int Other = 296;
inline constexpr int Interrupted = 300;
} // namespace DatabaseErrorTxt

// The program's own words for an error of the database layer, naming the field and its size
// where the error carries them; the engine's text goes only to the error log.
QString databaseErrorText(const jet::JetError& error, const DialogTextList& texts);

} // namespace lexo::shell
