#include "BackupDatabase.h"

#include "CopyDatabase.h"
#include "CopyDatabaseError.h"
#include "CopyDatabaseFolder.h"
#include "CopyDatabasePaths.h"

#include "jet/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace lexo::database {

QString backupFileName(const QString& sourcePath, const QDateTime& when) {
    const QString name = QFileInfo(companionFolderOf(sourcePath)).fileName();
    return name + QLatin1Char('_') + when.toString(QStringLiteral("ddMMyyyy")) + QLatin1Char('_') +
           when.toString(QStringLiteral("HHmmss")) + QStringLiteral(".LXD");
}

BackupResult BackUpDB(const BackupRequest& request) {
    if (!QFileInfo(request.targetFolder).isDir())
        throw CopyDatabaseError(QStringLiteral("The backup folder does not exist."), {request.targetFolder});
    // What an earlier backup left when it was cut short goes first.
    jet::removeLeftovers(request.targetFolder);
    BackupResult result;
    result.backupPath = QDir(request.targetFolder).filePath(backupFileName(request.sourcePath, request.when));
    // The folder beside the backup file, named after it (not cut at a ".lxd" in the folders above).
    result.mediaFolder = companionFolderOf(result.backupPath);
    // Both parts are written under temporary names; the file takes its name last, so a backup
    // file under its final name always has its media folder complete beside it.
    const QString fileTemp = jet::temporaryBeside(result.backupPath, "backup");
    std::optional<jet::HeldTemporary> mediaTemp;
    try {
        try {
            copyCollectionFile(request.sourcePath, request.openSource, fileTemp, request.progress);
        } catch (const std::exception&) {
            if (lacksSpaceFor(request.targetFolder, QFileInfo(request.sourcePath).size()))
                throw CopyDatabaseError(QStringLiteral("The backup folder is full."), {request.targetFolder},
                                        CopyDatabaseError::Cause::OutOfSpace);
            throw;
        }
        const auto fileHeld = jet::FileUseLock::tryAcquire(fileTemp, jet::FileUseLock::Kind::Exclusive);
        if (request.media == BackupMedia::Include && !request.sourceMediaFolder.isEmpty() &&
            folderHoldsFiles(request.sourceMediaFolder)) {
            mediaTemp.emplace(jet::HeldTemporary::folder(jet::temporaryBeside(result.mediaFolder, "backup")));
            const FolderCopyResult copied = copyFolderContents(request.sourceMediaFolder, mediaTemp->path());
            if (!copied.failures.isEmpty())
                throw CopyDatabaseError(
                    QStringLiteral("The companion folder %1 was not copied in full to %2.")
                        .arg(request.sourceMediaFolder, result.mediaFolder),
                    copied.failures,
                    copied.outOfSpace ? CopyDatabaseError::Cause::OutOfSpace
                                      : CopyDatabaseError::Cause::Failed);
            if (QFileInfo::exists(result.mediaFolder) ||
                !QDir().rename(mediaTemp->path(), result.mediaFolder))
                throw CopyDatabaseError(
                    QStringLiteral("The companion folder of the backup could not take its name."),
                    {result.mediaFolder});
            result.mediaCopied = true;
        }
        jet::replaceFile(fileTemp, result.backupPath);
    } catch (...) {
        QFile::remove(fileTemp);
        if (mediaTemp)
            QDir(mediaTemp->path()).removeRecursively();
        throw;
    }
    return result;
}

} // namespace lexo::database
