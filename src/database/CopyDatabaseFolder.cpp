#include "CopyDatabaseFolder.h"

#include "files/FolderTree.h"
#include "shell/LogError.h"
#include "shell/ShellError.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace lexo::database {

namespace {

bool makeFolder(const QString& path, QStringList& failures) {
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return true;
    failures << QStringLiteral("Cannot create the folder %1").arg(path);
    return false;
}

} // namespace

bool folderHoldsFiles(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    return it.hasNext();
}

QStringList copyFolderContents(const QString& from, const QString& to) {
    QStringList failures;
    if (!makeFolder(to, failures))
        return failures;
    // The folder may hold links or pipes from anyone: those are left out and named in the log.
    const files::TreeCopy copied = files::copyFolderTree(from, to);
    for (const QString& skipped : copied.skipped)
        shell::writeErrorLogLine(shell::RuntimeError::FileNotFound,
                                 QStringLiteral("Not copied, no regular file of the folder: ") + skipped,
                                 QStringLiteral("CopyDatabase"));
    return copied.failures;
}

} // namespace lexo::database
