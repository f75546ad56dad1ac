#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct sqlite3;

namespace lexo::jet {

// An advisory lock (flock) on a file or folder, released when the object goes. Every program
// that holds a collection open keeps a shared one on it, so an exclusive one means that no
// other program has it open; temporary files are held exclusively while they are written.
class FileUseLock {
public:
    enum class Kind { Shared, Exclusive };
    // nullptr when the path cannot be opened or another holder's lock is in the way (no wait).
    static std::unique_ptr<FileUseLock> tryAcquire(const QString& path, Kind kind);
    ~FileUseLock();
    // Turns an exclusive lock into a shared one without letting go of the file in between.
    void share();
    FileUseLock(const FileUseLock&) = delete;
    FileUseLock& operator=(const FileUseLock&) = delete;

private:
    explicit FileUseLock(int fd) : fd_(fd) {}
    int fd_;
};

// Whether this program may write the file and its folder (SQLite writes its journal there): both
// writable for this user and not marked read-only for everyone, which the superuser, who may
// write anything, takes as the owner's wish too.
bool isWritableFile(const QString& path);

// Whether another program (another connection of this layer) has the file open.
bool fileInUseElsewhere(const QString& path);

// An empty temporary file made afresh and held exclusively until the object goes; a cleanup
// run by another program leaves it alone meanwhile.
class HeldTemporary {
public:
    explicit HeldTemporary(const QString& path);
    const QString& path() const { return path_; }
    // Makes a folder of that name instead of a file.
    static HeldTemporary folder(const QString& path);

private:
    HeldTemporary(const QString& path, bool isFolder);
    QString path_;
    std::unique_ptr<FileUseLock> lock_;
};

// Removes what killed backups, compactions and repairs left in folder, by the names this layer
// gives them: files "<name>.backup.tmp", "<name>.compact.tmp" and "<name>.repair.tmp" that are
// empty or a database (with a prefix, only those of "<prefix>backup.tmp" and so on), the
// ".<one of those>.XXXXXX.tmp" of a copy into one of them, and
// without a prefix the media folders "<name>_ddmmyyyy_hhmmss.backup.tmp" of backups; never a
// link, and nothing another program still holds. Returns the paths removed.
QStringList removeLeftovers(const QString& folder, const QString& prefix = {});

// A run that writes files into a folder under temporary names holds the folder's use lock,
// shared with every other run at work there. Taking it first removes what runs cut short left:
// the plain files of the folder whose name isLeftover accepts, only when no other program's
// run holds the folder. nullptr when the folder cannot be opened.
std::unique_ptr<FileUseLock> beginFolderRun(const QString& folder,
                                            const std::function<bool(const QString& name)>& isLeftover);

// A temporary file beside target for writing it in full before it takes target's place.
QString temporaryBeside(const QString& target, const char* purpose);
// Removes a stale temporary file left by an earlier run (a directory is left alone).
void removeStaleFile(const QString& path);
// Flushes tempPath to disk and renames it over target in one step; throws JetError on failure.
void replaceFile(const QString& tempPath, const QString& target);

// A consistent copy of the open connection's main file into target (through a temporary file).
void backupConnection(sqlite3* db, const QString& target);
// integrity_check and foreign_key_check of a connection; empty when sound. Throws JetError
// (DatabaseLocked) when another connection keeps the file busy.
QStringList integrityProblemsOf(sqlite3* db);

} // namespace lexo::jet
