#pragma once

#include <QString>

namespace lexo::shell {

// The three folders of the program. Paths use "/" and carry no trailing separator.
struct ProgramFolders {
    QString program; // installed data: resource database, help pages, flags, reports (read-only)
    QString data;    // the user's data folder
    QString config;  // the user's configuration folder: INI file, resource database, error log
};

// The file names the program relies on.
inline constexpr const char* IniFileName = "Lexomant2023.ini";
inline constexpr const char* ResourceDbFileName = "revidozo.lxd";
inline constexpr const char* WorkgroupFileName = "Sys.mda";
inline constexpr const char* ErrorLogFileName = "Lexomant_Error_Log.TXT";

// The program folder: "<exe>/../share/lexomant" when installed, "<exe>/../../share/lexomant"
// in the build tree (where the build puts the resource database and the help pages); the first
// that holds the resource database, else the installed one.
QString locateProgramFolder(const QString& executableDir);

// The program folder as above, and the data and configuration folders under the user's XDG
// data and configuration folders ("Lexomant" in each).
ProgramFolders standardProgramFolders(const QString& executableDir);

QString iniFilePath(const QString& configFolder);
QString resourceDbPath(const QString& configFolder);
QString errorLogPath(const QString& configFolder);

} // namespace lexo::shell
