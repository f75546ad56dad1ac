#include "StartupSequence.h"

#include "CopyFileTo.h"
#include "IniSettings.h"
#include "LogError.h"
#include "ResourceDbRefresh.h"
#include "Shared.h"
#include "ShellError.h"
#include "SoundOutputProbe.h"
#include "UITexts.h"

#include "jet/FileOps.h"
#include "jet/JetError.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace lexo::shell {

namespace {

constexpr const char* SplashSource = "frmStart";

// A folder read back from the INI file, or the one found at start when the file names none or
// one that is not there (an INI file left from another installation).
QString folderOr(const QString& fromIni, const QString& fallback) {
    const QString value = QDir::fromNativeSeparators(fromIni.trimmed());
    return value.isEmpty() || !QFileInfo(value).isDir() ? fallback : value;
}

// Resource database upkeep after the copy is in place: a failure is logged only, the installed
// copy still works with the texts it has.
void guardResourceDbWork(const std::function<void()>& work) {
    try {
        work();
    } catch (const jet::JetError& e) {
        writeErrorLogLine(e.number(), e.message(), QLatin1String(SplashSource));
    } catch (const ShellError& e) {
        writeErrorLogLine(e.number(), e.message(), QLatin1String(SplashSource));
    } catch (const std::exception& e) {
        writeErrorLogLine(RuntimeError::Internal, QString::fromLocal8Bit(e.what()),
                          QLatin1String(SplashSource));
    }
}

} // namespace

StartupSequence::StartupSequence(Shared& g, ProgramFolders standardFolders, const SoundOutputProbe& sound)
    : g_(g), standard_(std::move(standardFolders)), sound_(sound) {}

QString StartupSequence::iniPath() const {
    return iniPath_;
}

const IniFile& StartupSequence::ini() {
    if (!ini_)
        ini_ = IniFile::load(iniPath_);
    return *ini_;
}

void StartupSequence::report(std::vector<StartupProblem>& problems, int number, const QString& text) {
    writeErrorLogLine(number, text, QLatin1String(SplashSource));
    problems.push_back({number, text});
}

void StartupSequence::createFolder(const QString& path, std::vector<StartupProblem>& problems) {
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return;
    report(problems, RuntimeError::PathFileAccess,
           QStringLiteral("The folder cannot be created: %1").arg(path));
}

void StartupSequence::installResourceDb(std::vector<StartupProblem>& problems) {
    const QString source = resourceDbPath(g_.gAppPath);
    if (QFileInfo::exists(g_.gResDBPath)) {
        refreshInstalledResourceDb(source);
        return;
    }
    if (!QFileInfo(source).isFile()) {
        report(problems, RuntimeError::FileNotFound,
               QStringLiteral("The resource database is missing from the program folder: %1").arg(source));
        return;
    }
    QString why;
    if (!CopyFileTo(source, g_.gResDBPath, OverwriteMode::KeepExisting, &why)) {
        report(problems, RuntimeError::PathFileAccess,
               QStringLiteral("The resource database cannot be installed: %1 (%2)").arg(g_.gResDBPath, why));
        return;
    }
    guardResourceDbWork([&] { recordResourceDbBuildStamp(source, g_.gResDBPath); });
}

void StartupSequence::refreshInstalledResourceDb(const QString& source) {
    if (!QFileInfo(source).isFile())
        return;
    guardResourceDbWork([&] { refreshResourceDb(source, g_.gResDBPath); });
}

std::vector<StartupProblem> StartupSequence::splashLoad() {
    std::vector<StartupProblem> problems;
    g_.gStarting = true;
    g_.gAppPath = standard_.program;
    g_.gAppDataPath = standard_.data;
    g_.gAppConfigPath = standard_.config;
    g_.gResDBPath = resourceDbPath(g_.gAppConfigPath);
    iniPath_ = iniFilePath(g_.gAppConfigPath);
    ini_.reset();

    createFolder(g_.gAppDataPath, problems);
    createFolder(g_.gAppConfigPath, problems);
    if (!QFileInfo::exists(iniPath_)) {
        QString why;
        if (!WriteDefaultIniFile(iniPath_, standard_, &why))
            report(problems, RuntimeError::PathFileAccess,
                   QStringLiteral("The INI file cannot be written: %1 (%2)").arg(iniPath_, why));
    }
    installResourceDb(problems);
    g_.gSoundDevice = sound_.hasOutputDevice();
    return problems;
}

void StartupSequence::mainWindowInitialize() {
    // Paths keep their case: they are used to reach files.
    const IniFile& ini = this->ini();
    g_.gAppPath = folderOr(readIniSetting(ini, IniSetting::AppPath), g_.gAppPath);
    g_.gAppDataPath = folderOr(readIniSetting(ini, IniSetting::AppDataPath), g_.gAppDataPath);
    g_.gAppConfigPath = folderOr(readIniSetting(ini, IniSetting::AppConfigPath), g_.gAppConfigPath);
    g_.gResDBPath = resourceDbPath(g_.gAppConfigPath);
    // Backups and compactions cut short by a crash leave temporary files in the data folder,
    // where backups go unless the user chose another one.
    jet::removeLeftovers(g_.gAppDataPath);
}

std::vector<StartupProblem> StartupSequence::mainWindowLoad() {
    std::vector<StartupProblem> problems;
    g_.gCrLf = QStringLiteral("\r\n");
    try {
        loadUITexts(g_, g_.gResDBPath);
    } catch (const jet::JetError& e) {
        writeErrorLogLine(e.number(), e.message(), QLatin1String(SharedModuleSource));
        problems.push_back({e.number(), QStringLiteral("The resource database cannot be read: %1 (%2)")
                                            .arg(g_.gResDBPath, e.message())});
    } catch (const ShellError& e) {
        writeErrorLogLine(e.number(), e.message(), QLatin1String(SharedModuleSource));
        problems.push_back({e.number(), e.message()});
    } catch (const std::exception& e) {
        const QString text = QString::fromLocal8Bit(e.what());
        writeErrorLogLine(RuntimeError::Internal, text, QLatin1String(SharedModuleSource));
        problems.push_back({RuntimeError::Internal, text});
    }
    g_.gDBLocale = QString::fromLatin1(GeneralSortLocale);
    g_.gUILanguage = UILanguage::German;
    g_.gChildWindows = 0;
    recent_ = RecentFiles::fromIni(ini());
    return problems;
}

QString StartupSequence::mainWindowActivate() {
    const QString lastDb = readIniSetting(ini(), IniSetting::LastDB).trimmed();
    const bool reopen =
        g_.gStarting && g_.gDBPath.isEmpty() && lastDb.endsWith(QStringLiteral(".lxd"), Qt::CaseInsensitive);
    g_.gStarting = false;
    return reopen ? lastDb : QString();
}

} // namespace lexo::shell
