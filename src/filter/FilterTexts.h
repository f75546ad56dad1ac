#pragma once

#include <QString>

#include <functional>

namespace lexo::filter {

// An interface-text list looked up by its fixed position.
using TextLookup = std::function<QString(int)>;

// Positions in the label texts used by the filter.
namespace LabelTxt {
inline constexpr int Program = 1;
inline constexpr int AllLetters = 25;
inline constexpr int Letter = 26;
inline constexpr int NoFilter = 28;
inline constexpr int FilterOn = 29;
inline constexpr int AllAttributes = 34;
inline constexpr int AllSubjects = 35;
inline constexpr int Attributes = 133;
inline constexpr int Subjects = 134;
inline constexpr int StartRecord = 135;
inline constexpr int PageSize = 136;
inline constexpr int WithRemark = 137;
inline constexpr int MatchAgainst = 138;
inline constexpr int EntryLevel = 139;
inline constexpr int MeaningLevel = 140;
inline constexpr int FilterTitle = 143;
inline constexpr int WithSound = 253;
inline constexpr int Help = 273;
inline constexpr int EntryCount = 288;
inline constexpr int IncludeSubEntries = 296;
inline constexpr int WithPicture = 351;
inline constexpr int FromDate = 413;
inline constexpr int ToDate = 414;
inline constexpr int Reset = 415;
inline constexpr int InWork = 420;
inline constexpr int Apply = 421;
inline constexpr int Applying = 1080;
inline constexpr int WithAttachment = 626;
inline constexpr int WithUrl = 627;
inline constexpr int WithoutAttachment = 628;
inline constexpr int WithoutUrl = 629;
inline constexpr int WithoutSound = 630;
inline constexpr int WithoutPicture = 631;
inline constexpr int WithoutRemark = 632;
inline constexpr int WithCrossReference = 633;
inline constexpr int WithoutCrossReference = 634;
inline constexpr int Chosen = 1045;
} // namespace LabelTxt

// Positions in the message texts used by the filter dialog.
namespace DialogTxt {
inline constexpr int BadPageSizeKey = 32;
inline constexpr int BadDate = 83;
} // namespace DialogTxt

// The shared text of the chosen names: each in single quotes, joined by commas, or the "all"
// text when none is chosen. For display and comparison only; SQL never takes this text.
QString sharedNameListText(const QStringList& names, const QString& allText);

} // namespace lexo::filter
