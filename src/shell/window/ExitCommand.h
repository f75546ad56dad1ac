#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace lexo::shell {
struct Shared;
}

namespace lexo::shell::window {

class CollectionCloser;
class ShellUi;

// A backup is due when none was made or the last one lies more than 15 days back; exactly 15
// days back is not due. A stored text that is no date counts as no backup.
bool backupDue(const QVariant& lastDbSave, const QDate& today);
// The stored backup date: ISO (as written now) or the short formats older files hold.
std::optional<QDate> parseBackupDate(const QString& text);
inline constexpr int BackupDueAfterDays = 15;

enum class BackupResult { Completed, NotMade };

// What the exit command hands off: the backup dialog (absent until it exists) and the INI write.
struct ExitHooks {
    std::function<BackupResult()> backup;
    std::function<void()> writeIniFile;
};

// File/Exit and the frame's close: the backup offer, the INI file, closing the collection.
// The backup date is stored only after a backup has been made.
class ExitCommand {
public:
    ExitCommand(Shared& shared, ShellUi& ui, CollectionCloser& closer, ExitHooks hooks)
        : g_(shared), ui_(ui), closer_(closer), hooks_(std::move(hooks)) {}

    void run(const QDate& today);

private:
    QVariant readLastBackup() const;
    void storeBackupDate(const QString& path, const QDate& today);

    Shared& g_;
    ShellUi& ui_;
    CollectionCloser& closer_;
    ExitHooks hooks_;
};

} // namespace lexo::shell::window
