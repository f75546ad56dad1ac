#pragma once

// Positions of the interface texts of the file commands (copy, compact, repair, filtered copy,
// backup). A position is the place of a row when its table is sorted by ID, counted from 0.
namespace lexo::database::texts::FileCommands {

namespace Label {
inline constexpr int ProgramName = 1;   // message titles, first part of dialog titles
inline constexpr int CloseTitle = 2;    // title of the close questions
inline constexpr int SaveAsTitle = 3;   // the compaction's target dialog
inline constexpr int CompactSource = 5; // the compaction's source dialog
inline constexpr int Compacting = 10;
inline constexpr int Into = 11;
inline constexpr int RepairSource = 13;
inline constexpr int Close = 54;
inline constexpr int Help = 273;
inline constexpr int CopyTargetTitle = 290; // ": Copy collection to", follows the program name
inline constexpr int Copying = 309;
inline constexpr int FilterTargetTitle = 685;
inline constexpr int FileFilter = 687;
inline constexpr int BackupFolder = 713;
inline constexpr int BackupTitle = 714;
inline constexpr int BackupHint = 715;
inline constexpr int BackupMedia = 716;
inline constexpr int BackupStart = 717;
} // namespace Label

namespace Dialog {
inline constexpr int RepairQuestion = 8;
inline constexpr int TheFile = 9;
inline constexpr int BeingRepaired = 10;
inline constexpr int CloseForCopyQuestion = 11;
inline constexpr int CompactQuestion = 13;
inline constexpr int CopiedTo = 60;
inline constexpr int CompactedInto = 61;
inline constexpr int MediaCopiedTo = 77; // begins with a blank, follows a full stop
inline constexpr int FilterQuestion = 156;
inline constexpr int FilterSaved = 157;
inline constexpr int BackupOutOfSpace = 408; // "%1": the backup folder
} // namespace Dialog

} // namespace lexo::database::texts::FileCommands
