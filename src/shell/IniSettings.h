#pragma once

#include "IniFile.h"
#include "ProgramFolders.h"
#include "RecentFiles.h"

#include <QString>

#include <span>

namespace lexo::shell {

// The settings of the program INI file, in the order they are written.
enum class IniSetting { AppPath, AppDataPath, AppConfigPath, SystemDB, LastDB };

// One line of the INI file: its section, its key, and the value a rewrite gives it.
struct IniKey {
    IniSetting setting;
    const char* section;
    const char* key;
    QString (*written)(const ProgramFolders& folders, const QString& lastDb);
};

// The table that drives both reading and writing the INI file.
std::span<const IniKey> iniKeys();
const IniKey& iniKey(IniSetting setting);

// The value of one setting; empty when it is missing.
QString readIniSetting(const IniFile& ini, IniSetting setting);

// The whole file as the program writes it: the five settings, then the recent files. The data
// and configuration folders are always the standard ones, so a data folder picked in the
// configuration dialog lasts only until the next rewrite.
IniFile buildIniFile(const ProgramFolders& folders, const QString& lastDb, const RecentFiles& recent);

// Rewrites the INI file; false (with the reason) when it cannot be written.
bool WriteIniFile(const QString& path, const ProgramFolders& folders, const QString& lastDb,
                  const RecentFiles& recent, QString* errorText = nullptr);
// The file of the first start: no collection open, no recent files.
bool WriteDefaultIniFile(const QString& path, const ProgramFolders& folders, QString* errorText = nullptr);

// One value of an INI file; empty when the file, the section or the key is missing.
QString ReadIniValue(const QString& section, const QString& key, const QString& file);
// Writes one value in place, keeping the rest of the file.
bool WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& file,
                   QString* errorText = nullptr);

} // namespace lexo::shell
