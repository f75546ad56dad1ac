#include "CopyDatabase.h"

#include "CopyDatabaseError.h"
#include "CopyDatabaseFolder.h"
#include "CopyDatabasePaths.h"

#include "jet/Database.h"
#include "shell/CopyFileTo.h"

#include <QDir>
#include <QFileInfo>

namespace lexo::database {

void copyCollectionFile(const QString& sourcePath, const jet::Database* openSource, const QString& target,
                        const std::function<void(qint64 done, qint64 total)>& progress) {
    if (openSource) {
        openSource->backupTo(target);
        return;
    }
    QString why;
    if (!shell::CopyFileTo(sourcePath, target, shell::OverwriteMode::Overwrite, &why, progress))
        throw CopyDatabaseError(
            QStringLiteral("The collection %1 was not copied to %2.").arg(sourcePath, target), {why});
}

CopyDatabaseResult CopyDatabase(const CopyDatabaseRequest& request) {
    CopyDatabaseResult result;
    result.targetPath = withCollectionExtension(request.targetName);
    if (isSameFile(request.sourcePath, result.targetPath))
        throw CopyDatabaseError(QStringLiteral("A collection cannot be copied onto itself."),
                                {request.sourcePath});
    copyCollectionFile(request.sourcePath, request.openSource, result.targetPath);

    result.mediaFolder = companionFolderOf(result.targetPath);
    if (!QFileInfo(result.mediaFolder).isDir() && !QDir().mkpath(result.mediaFolder))
        throw CopyDatabaseError(QStringLiteral("The companion folder of the copy was not made."),
                                {result.mediaFolder});
    if (!request.sourceMediaFolder.isEmpty() && folderHoldsFiles(request.sourceMediaFolder)) {
        const FolderCopyResult copied = copyFolderContents(request.sourceMediaFolder, result.mediaFolder);
        if (!copied.failures.isEmpty())
            throw CopyDatabaseError(QStringLiteral("The companion folder %1 was not copied in full to %2.")
                                        .arg(request.sourceMediaFolder, result.mediaFolder),
                                    copied.failures);
        result.mediaCopied = true;
    }
    return result;
}

} // namespace lexo::database
