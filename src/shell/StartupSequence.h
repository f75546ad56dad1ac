#pragma once

#include "IniFile.h"
#include "ProgramFolders.h"
#include "RecentFiles.h"

#include <QString>

#include <optional>
#include <vector>

namespace lexo::shell {

struct Shared;
class SoundOutputProbe;

// A start-up fault, already written to the error log; the window shows it. Start-up goes on
// after each one wherever it can.
struct StartupProblem {
    int number = 0;
    QString text;
};

// The steps of start-up without the windows: the splash window's set-up, then the main window's
// initialise, load and first activation.
class StartupSequence {
public:
    StartupSequence(Shared& g, ProgramFolders standardFolders, const SoundOutputProbe& sound);

    // Folders, the default INI file at the first start, the resource database copied into the
    // configuration folder when missing there (refreshed there when the program folder holds
    // another build), and the sound test.
    std::vector<StartupProblem> splashLoad();
    // The folders read back from the INI file; a missing value, or a folder that is not there,
    // keeps the folder found at start.
    void mainWindowInitialize();
    // Interface texts, the compaction locale, the interface language, the recent files.
    std::vector<StartupProblem> mainWindowLoad();
    // At the first activation: the collection used last when it is to be reopened (a path ending
    // in ".lxd", no collection open yet), else empty. Ends start-up either way.
    QString mainWindowActivate();

    QString iniPath() const;
    const RecentFiles& recentFiles() const { return recent_; }
    const ProgramFolders& standardFolders() const { return standard_; }

private:
    void createFolder(const QString& path, std::vector<StartupProblem>& problems);
    void installResourceDb(std::vector<StartupProblem>& problems);
    void refreshInstalledResourceDb(const QString& source);
    void report(std::vector<StartupProblem>& problems, int number, const QString& text);
    // The INI file as start-up reads it: once, after splashLoad made it where it was missing.
    const IniFile& ini();

    Shared& g_;
    ProgramFolders standard_;
    const SoundOutputProbe& sound_;
    QString iniPath_;
    std::optional<IniFile> ini_;
    RecentFiles recent_;
};

} // namespace lexo::shell
