#pragma once

// Positions of the interface texts that the shell shows. A position is the place of a row when
// its table is sorted by ID, counted from 0, not the row's ID.
namespace lexo::shell {

namespace LabelTxt {
inline constexpr int ProgramName = 1; // title of message boxes
inline constexpr int StatusReady = 6; // the status line's default text
inline constexpr int StatusSuffix = 7;
inline constexpr int CreatingFile = 8; // status while a collection or an export file is made
inline constexpr int Close = 54;       // close or cancel button of dialogs and windows
inline constexpr int Help = 273;       // help button
} // namespace LabelTxt

namespace DialogTxt {
inline constexpr int ErrorIntro = 1;  // first line of an error message
inline constexpr int ErrorNumber = 2; // precedes the error number
inline constexpr int TheFile = 9;     // "Die Datei", the start of file messages
// A name chosen twice in an attribute or subject-area chooser: the kind's text, the name, this.
inline constexpr int AttributeTwice = 29;
inline constexpr int AlreadyChosen = 30;
inline constexpr int SubjectTwice = 31;
inline constexpr int NoPrinter = 52;
inline constexpr int ChildLimit = 62;
// An export or published text file in a character set that lacks some characters.
inline constexpr int UnwritableCharacters = 370;
inline constexpr int WriteAnyway = 371;
// The closing message of an Excel export whose long cells were cut.
inline constexpr int CellsCut = 385;
// The INI file cannot be written ("%1": the file), said once a run.
inline constexpr int IniNotWritable = 409;
// The launcher's failures, followed by the link or the program.
inline constexpr int CannotOpenAddress = 351;
inline constexpr int CannotStartProgram = 352;
// The sound buttons of the browser and the editor, before the sound's name.
inline constexpr int SoundNotPlayable = 402;
// Publishing: a style sheet from outside the collection's folders, before its path.
inline constexpr int OutsideStyleSheet = 403;
} // namespace DialogTxt

// The fewest rows each text table must have for every position the program names.
namespace MinimumRows {
inline constexpr int MenuTxt = 143;
inline constexpr int LabelTxt = 784;
inline constexpr int DialogTxt = 209;
} // namespace MinimumRows

} // namespace lexo::shell

namespace lexo::shell::LabelTxt {

// status text over editable grids (environment, meanings, examples); configuration: status text over the
// article grid
inline constexpr int EditDirectlyGridChanges = 657;
// environment window caption, after the program name and ": "
inline constexpr int Environment = 707;
// environment window: explanation label
inline constexpr int ProgramsOpenAttachmentsFile = 708;
// environment grid: column 0 heading
inline constexpr int FileType = 709;
// environment grid: column 1 heading
inline constexpr int Application = 710;

} // namespace lexo::shell::LabelTxt
