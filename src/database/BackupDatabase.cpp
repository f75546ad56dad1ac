#include "BackupDatabase.h"

#include "CopyDatabase.h"
#include "CopyDatabaseError.h"
#include "CopyDatabaseFolder.h"
#include "CopyDatabasePaths.h"

#include <QDir>
#include <QFileInfo>

namespace lexo::database {

QString backupFileName(const QString& sourcePath, const QDateTime& when) {
    const QString name = QFileInfo(companionFolderOf(sourcePath)).fileName();
    return name + QLatin1Char('_') + when.toString(QStringLiteral("ddMMyyyy")) + QLatin1Char('_') +
           when.toString(QStringLiteral("HHmmss")) + QStringLiteral(".LXD");
}

BackupResult BackUpDB(const BackupRequest& request) {
    if (!QFileInfo(request.targetFolder).isDir())
        throw CopyDatabaseError(QStringLiteral("The backup folder does not exist."), {request.targetFolder});
    BackupResult result;
    result.backupPath = QDir(request.targetFolder).filePath(backupFileName(request.sourcePath, request.when));
    // The folder beside the backup file, named after it (not cut at a ".lxd" in the folders above).
    result.mediaFolder = companionFolderOf(result.backupPath);
    copyCollectionFile(request.sourcePath, request.openSource, result.backupPath);
    if (request.media == BackupMedia::Include && !request.sourceMediaFolder.isEmpty() &&
        folderHoldsFiles(request.sourceMediaFolder)) {
        const QStringList failures = copyFolderContents(request.sourceMediaFolder, result.mediaFolder);
        if (!failures.isEmpty())
            throw CopyDatabaseError(QStringLiteral("The companion folder %1 was not copied in full to %2.")
                                        .arg(request.sourceMediaFolder, result.mediaFolder),
                                    failures);
        result.mediaCopied = true;
    }
    return result;
}

} // namespace lexo::database
