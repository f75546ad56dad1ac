#include "IniSettings.h"

#include <array>

namespace lexo::shell {

namespace {

QString programFolder(const ProgramFolders& f, const QString&) {
    return f.program;
}
QString dataFolder(const ProgramFolders& f, const QString&) {
    return f.data;
}
QString configFolder(const ProgramFolders& f, const QString&) {
    return f.config;
}
// Kept for reference only; nothing reads it back (there is no workgroup security).
QString systemDb(const ProgramFolders& f, const QString&) {
    return f.config + QLatin1Char('/') + QLatin1String(WorkgroupFileName);
}
QString lastDb(const ProgramFolders&, const QString& last) {
    return last;
}

const std::array<IniKey, 5> kIniKeys{{
    {IniSetting::AppPath, "Meridane", "AppPath", programFolder},
    {IniSetting::AppDataPath, "AppDataPath", "AppDataPath", dataFolder},
    {IniSetting::AppConfigPath, "AppConfigPath", "AppConfigPath", configFolder},
    {IniSetting::SystemDB, "Options", "SystemDB", systemDb},
    {IniSetting::LastDB, "LastDB", "LastDB", lastDb},
}};

} // namespace

std::span<const IniKey> iniKeys() {
    return kIniKeys;
}

const IniKey& iniKey(IniSetting setting) {
    return kIniKeys[static_cast<std::size_t>(setting)];
}

QString readIniSetting(const IniFile& ini, IniSetting setting) {
    const IniKey& k = iniKey(setting);
    return ini.value(QLatin1String(k.section), QLatin1String(k.key));
}

IniFile buildIniFile(const ProgramFolders& folders, const QString& last, const RecentFiles& recent) {
    IniFile ini;
    for (const IniKey& k : kIniKeys) {
        ini.appendSection(QLatin1String(k.section));
        ini.appendKey(QLatin1String(k.key), k.written(folders, last));
    }
    recent.writeTo(ini);
    return ini;
}

bool WriteIniFile(const QString& path, const ProgramFolders& folders, const QString& last,
                  const RecentFiles& recent, QString* errorText) {
    return buildIniFile(folders, last, recent).save(path, errorText);
}

bool WriteDefaultIniFile(const QString& path, const ProgramFolders& folders, QString* errorText) {
    return WriteIniFile(path, folders, QString(), RecentFiles(), errorText);
}

QString ReadIniValue(const QString& section, const QString& key, const QString& file) {
    return IniFile::load(file).value(section, key);
}

bool WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& file,
                   QString* errorText) {
    IniFile ini = IniFile::load(file);
    ini.setValue(section, key, value);
    return ini.save(file, errorText);
}

} // namespace lexo::shell
