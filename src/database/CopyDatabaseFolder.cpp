#include "CopyDatabaseFolder.h"

#include "shell/CopyFileTo.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace lexo::database {

namespace {

constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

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
    const QDir source(from);
    QDirIterator it(from, kEverything, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = QDir(to).filePath(source.relativeFilePath(entry.filePath()));
        if (entry.isDir() && !entry.isSymLink()) {
            makeFolder(target, failures);
            continue;
        }
        QString why;
        if (!shell::CopyFileTo(entry.filePath(), target, shell::OverwriteMode::Overwrite, &why))
            failures << QStringLiteral("%1: %2").arg(entry.filePath(), why);
    }
    return failures;
}

} // namespace lexo::database
