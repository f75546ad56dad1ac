#include "FileOps.h"

#include "Database.h"
#include "JetError.h"
#include "Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lexo::jet {

std::unique_ptr<FileUseLock> FileUseLock::tryAcquire(const QString& path, Kind kind) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (::flock(fd, (kind == Kind::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileUseLock>(new FileUseLock(fd));
}

FileUseLock::~FileUseLock() {
    ::close(fd_);
}

void FileUseLock::share() {
    // Never blocks: nobody else can hold a lock that conflicts with ours.
    ::flock(fd_, LOCK_SH | LOCK_NB);
}

namespace {

bool writableEntry(const QFileInfo& info) {
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

} // namespace

bool isWritableFile(const QString& path) {
    const QFileInfo file(path);
    return writableEntry(file) && writableEntry(QFileInfo(file.absolutePath()));
}

bool fileInUseElsewhere(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    return !FileUseLock::tryAcquire(path, FileUseLock::Kind::Exclusive);
}

HeldTemporary::HeldTemporary(const QString& path) : HeldTemporary(path, false) {}

HeldTemporary HeldTemporary::folder(const QString& path) {
    return HeldTemporary(path, true);
}

HeldTemporary::HeldTemporary(const QString& path, bool isFolder) : path_(path) {
    if (isFolder) {
        QDir(path).removeRecursively();
        if (!QDir().mkpath(path))
            throw JetError(ErrorCode::CannotOpen, QStringLiteral("Cannot make the folder '%1'.").arg(path));
    } else {
        removeStaleFile(path);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw JetError(ErrorCode::CannotOpen, QStringLiteral("Cannot make the file '%1'.").arg(path));
    }
    lock_ = FileUseLock::tryAcquire(path, FileUseLock::Kind::Exclusive);
}

namespace {

constexpr const char* kTemporaryPurposes[] = {"backup", "compact", "repair"};

bool isTemporaryFileName(const QString& name, const QString& prefix) {
    // A copy into one of them goes through a file of its own first, ".<name>.XXXXXX.tmp".
    static const QRegularExpression copying(QStringLiteral("^\\.(.+)\\.[A-Za-z0-9]{6}\\.tmp$"));
    const QRegularExpressionMatch inner = copying.match(name);
    if (inner.hasMatch() && isTemporaryFileName(inner.captured(1), prefix))
        return true;
    for (const char* purpose : kTemporaryPurposes) {
        const QString suffix = QLatin1Char('.') + QLatin1String(purpose) + QLatin1String(".tmp");
        if (prefix.isEmpty() ? name.size() > suffix.size() && name.endsWith(suffix)
                             : name == prefix + QLatin1String(purpose) + QLatin1String(".tmp"))
            return true;
    }
    return false;
}

// What a backup, compaction or repair writes there: nothing yet, or a database.
bool holdsNothingOrADatabase(const QFileInfo& file) {
    return file.size() == 0 || isSqliteFile(file.filePath());
}

bool isBackupMediaFolderName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^.+_\\d{8}_\\d{6}\\.backup\\.tmp$"));
    return pattern.match(name).hasMatch();
}

} // namespace

QStringList removeLeftovers(const QString& folder, const QString& prefix) {
    QStringList removed;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString name = entry.fileName();
        const bool ours = entry.isDir() ? prefix.isEmpty() && isBackupMediaFolderName(name)
                                        : isTemporaryFileName(name, prefix) && holdsNothingOrADatabase(entry);
        if (!ours)
            continue;
        const QString path = entry.filePath();
        const auto held = FileUseLock::tryAcquire(path, FileUseLock::Kind::Exclusive);
        if (!held)
            continue;
        const bool gone = entry.isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
        if (gone)
            removed << path;
    }
    return removed;
}

std::unique_ptr<FileUseLock> beginFolderRun(const QString& folder,
                                            const std::function<bool(const QString& name)>& isLeftover) {
    auto alone = FileUseLock::tryAcquire(folder, FileUseLock::Kind::Exclusive);
    if (!alone)
        return FileUseLock::tryAcquire(folder, FileUseLock::Kind::Shared);
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries)
        if (!entry.isSymLink() && isLeftover(entry.fileName()))
            QFile::remove(entry.filePath());
    alone->share();
    return alone;
}

QString temporaryBeside(const QString& target, const char* purpose) {
    return target + QLatin1Char('.') + QLatin1String(purpose) + QLatin1String(".tmp");
}

void removeStaleFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile() || info.isSymLink())
        QFile::remove(path);
}

namespace {

void syncPath(const QString& path, int flags) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), flags);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void replaceFile(const QString& tempPath, const QString& target) {
    syncPath(tempPath, O_RDONLY);
    const QByteArray from = QFile::encodeName(tempPath);
    const QByteArray to = QFile::encodeName(target);
    if (std::rename(from.constData(), to.constData()) != 0)
        throw JetError(ErrorCode::CannotOpen,
                       QStringLiteral("Cannot replace '%1' with '%2'.").arg(target, tempPath));
    syncPath(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY);
}

void backupConnection(sqlite3* db, const QString& target) {
    const HeldTemporary held(temporaryBeside(target, "backup"));
    const QString& temp = held.path();
    sqlite3* dest = nullptr;
    const QByteArray native = temp.toUtf8();
    int rc = sqlite3_open_v2(native.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString failure;
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", db, "main");
        if (!backup) {
            failure = QString::fromUtf8(sqlite3_errmsg(dest));
        } else {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE)
                failure = QString::fromUtf8(sqlite3_errstr(rc));
        }
    } else {
        failure = QString::fromUtf8(dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc));
    }
    sqlite3_close_v2(dest);
    if (!failure.isEmpty()) {
        removeStaleFile(temp);
        throw JetError(ErrorCode::CannotOpen,
                       QStringLiteral("Backup to '%1' failed: %2").arg(target, failure));
    }
    try {
        replaceFile(temp, target);
    } catch (...) {
        removeStaleFile(temp);
        throw;
    }
}

QStringList integrityProblemsOf(sqlite3* db) {
    QStringList problems;
    try {
        Statement check(db, QStringLiteral("PRAGMA integrity_check"));
        while (check.step()) {
            const QString line = check.columnText(0);
            if (line != QLatin1String("ok"))
                problems << line;
        }
        Statement fk(db, QStringLiteral("PRAGMA foreign_key_check"));
        while (fk.step())
            problems << QStringLiteral("Row %1 of table %2 points to a missing row of table %3.")
                            .arg(fk.columnText(1), fk.columnText(0), fk.columnText(2));
    } catch (const JetError& e) {
        // A file busy elsewhere says nothing of its state; one too damaged to check does.
        if (e.code() == ErrorCode::DatabaseLocked)
            throw;
        problems << e.message();
    }
    return problems;
}

bool isSqliteFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray header("SQLite format 3\0", 16);
    return file.read(16) == header;
}

} // namespace lexo::jet
