#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lexo::shell {

namespace {

QString joined(const QString& folder, const char* name) {
    return folder + QLatin1Char('/') + QLatin1String(name);
}

QString cleanFolder(const QString& path) {
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

QString locateProgramFolder(const QString& executableDir) {
    const QString installed = cleanFolder(executableDir + QStringLiteral("/../share/lexomant"));
    const QString buildTree = cleanFolder(executableDir + QStringLiteral("/../../share/lexomant"));
    for (const QString& candidate : {installed, buildTree})
        if (QFileInfo::exists(joined(candidate, ResourceDbFileName)))
            return candidate;
    return installed;
}

ProgramFolders standardProgramFolders(const QString& executableDir) {
    ProgramFolders folders;
    folders.program = locateProgramFolder(executableDir);
    folders.data = cleanFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                               QStringLiteral("/Lexomant"));
    folders.config = cleanFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                 QStringLiteral("/Lexomant"));
    return folders;
}

QString iniFilePath(const QString& configFolder) {
    return joined(configFolder, IniFileName);
}
QString resourceDbPath(const QString& configFolder) {
    return joined(configFolder, ResourceDbFileName);
}
QString errorLogPath(const QString& configFolder) {
    return joined(configFolder, ErrorLogFileName);
}

} // namespace lexo::shell
