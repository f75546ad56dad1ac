#pragma once

#include <cstdint>

// Code values carried by the shared variables. The variables keep the old integer types so that
// values read from a collection file or handed between windows need no conversion.
namespace lexo::shell {

// Answers of a message box, as stored in gAntwort.
namespace MsgAnswer {
inline constexpr std::int32_t Ok = 1;
inline constexpr std::int32_t Cancel = 2;
inline constexpr std::int32_t Yes = 6;
inline constexpr std::int32_t No = 7;
} // namespace MsgAnswer

// gProjektTyp.
namespace DictionaryKind {
inline constexpr std::int16_t Dictionary = 1;
inline constexpr std::int16_t LinkCollection = 2;
} // namespace DictionaryKind

// gEntryEditMode.
namespace EntryEditMode {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t NewMainEntry = 1;
inline constexpr std::int16_t NewNextLevelEntry = 2;
inline constexpr std::int16_t EditMainEntry = 3;
inline constexpr std::int16_t EditSubEntry = 4;
} // namespace EntryEditMode

// gActionCode as the word browser reads it; 5 to 32 are the letter buttons.
namespace BrowserActionCode {
inline constexpr std::int16_t NewNextLevelEntry = 0;
inline constexpr std::int16_t Delete = 1;
inline constexpr std::int16_t Close = 2;
inline constexpr std::int16_t Edit = 3;
inline constexpr std::int16_t NewMainEntry = 4;
inline constexpr std::int16_t FirstLetterButton = 5;
inline constexpr std::int16_t LastLetterButton = 32;
} // namespace BrowserActionCode

// gCrossLinkAnswer.
namespace CrossLinkAnswer {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t Add = 1;
inline constexpr std::int16_t AddAll = 2;
inline constexpr std::int16_t Skip = 3;
inline constexpr std::int16_t Cancel = 4;
} // namespace CrossLinkAnswer

// gOutputMode.
namespace OutputMode {
inline constexpr std::int16_t PrinterOrPreview = 1;
inline constexpr std::int16_t Xml = 2;
inline constexpr std::int16_t Html = 3;
inline constexpr std::int16_t DelimitedText = 4;
inline constexpr std::int16_t Rss = 5;
} // namespace OutputMode

// gUILanguage.
namespace UILanguage {
inline constexpr std::int16_t German = 1;
inline constexpr std::int16_t English = 2;
} // namespace UILanguage

// gViewNo for a data-view window.
namespace ViewNumber {
inline constexpr std::int16_t General = 1;
inline constexpr std::int16_t EntryAttributes = 2;
inline constexpr std::int16_t EntrySubjects = 3;
inline constexpr std::int16_t MeaningAttributes = 4;
inline constexpr std::int16_t MeaningSubjects = 5;
inline constexpr std::int16_t EntryMeanings = 6;
inline constexpr std::int16_t AllInformation = 7;
inline constexpr std::int16_t EntryUrls = 8;
inline constexpr std::int16_t EntryCrossLinks = 9;
inline constexpr std::int16_t EntriesWithoutMeanings = 10;
} // namespace ViewNumber

// gViewNo for the overview list.
namespace OverviewListMode {
inline constexpr std::int16_t Attributes = 0;
inline constexpr std::int16_t SubjectAreas = 1;
inline constexpr std::int16_t CrossReferences = 2;
} // namespace OverviewListMode

// gHistoryMode.
namespace HistoryMode {
inline constexpr float NewEntries = 1.0f;
inline constexpr float ChangedEntries = 2.0f;
} // namespace HistoryMode

// gRulesMode.
namespace RulesDialogMode {
inline constexpr std::int16_t Assistant = 0;
inline constexpr std::int16_t Edit = 1;
inline constexpr std::int16_t Delete = 2;
inline constexpr std::int16_t Copy = 3;
} // namespace RulesDialogMode

// gImportMode (gFrmNewKategMode and gDeleteEigenschaftMode use true for attributes).
namespace MasterListKind {
inline constexpr std::int16_t Attributes = 1;
inline constexpr std::int16_t SubjectAreas = 2;
} // namespace MasterListKind

// gFileDialogError after a cancelled output-file dialog.
inline constexpr std::int16_t FileDialogCancelled = 32755;

// The most word-list and data-view windows open at once (gChildWindows).
inline constexpr std::int16_t MaxChildWindows = 5;

// Slots of gDBs.
inline constexpr int FurtherDatabaseSlots = 6;

// The locale a collection is compacted with until its own sort order replaces it.
inline constexpr const char* GeneralSortLocale = ";LANGID=0x0409;CP=1252;COUNTRY=0";

} // namespace lexo::shell
