#include "CopyDatabaseFolder.h"

#include "files/FolderTree.h"
#include "shell/LogError.h"
#include "shell/ShellError.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>

namespace lexo::database {

namespace {

bool makeFolder(const QString& path, QStringList& failures) {
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return true;
    failures << QStringLiteral("Cannot create the folder %1").arg(path);
    return false;
}

// The bytes of the regular files below from that are not among the copied ones.
qint64 bytesLeftToCopy(const QString& from, const QStringList& copied) {
    const QSet<QString> done(copied.begin(), copied.end());
    const QDir source(from);
    qint64 left = 0;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (!entry.isSymLink() && !done.contains(source.relativeFilePath(entry.filePath())))
            left += entry.size();
    }
    return left;
}

} // namespace

bool folderHoldsFiles(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    return it.hasNext();
}

bool lacksSpaceFor(const QString& path, qint64 bytes) {
    const QStorageInfo storage(path);
    return storage.isValid() && storage.bytesAvailable() < std::max<qint64>(bytes, 1);
}

FolderCopyResult copyFolderContents(const QString& from, const QString& to) {
    FolderCopyResult result;
    QStringList& failures = result.failures;
    if (!makeFolder(to, failures))
        return result;
    // The folder may hold links or pipes from anyone: those are left out and named in the log.
    const files::TreeCopy copied = files::copyFolderTree(from, to);
    for (const QString& skipped : copied.skipped)
        shell::writeErrorLogLine(shell::RuntimeError::FileNotFound,
                                 QStringLiteral("Not copied, no regular file of the folder: ") + skipped,
                                 QStringLiteral("CopyDatabase"));
    result.failures = copied.failures;
    // When what was not copied would not fit, the target is full and every file failed the same
    // way: that is one failure, not many.
    if (!result.failures.isEmpty() && lacksSpaceFor(to, bytesLeftToCopy(from, copied.copied))) {
        result.failures = {
            QStringLiteral("No space left in %1 (%2 files not copied)").arg(to).arg(copied.failures.size())};
        result.outOfSpace = true;
    }
    return result;
}

} // namespace lexo::database
