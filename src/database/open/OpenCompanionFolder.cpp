#include "OpenCompanionFolder.h"

#include "shell/ShellError.h"

#include "jet/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lexo::database {

QString companionFolder(const QString& dbPath) {
    const QString name = QFileInfo(dbPath).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return dbPath; // no extension: no folder can be made beside it, which the open reports
    return dbPath.left(dbPath.size() - (name.size() - dot));
}

FolderOutcome CheckIfDBDirExists(const QString& dbPath) {
    const QString folder = companionFolder(dbPath);
    if (QFileInfo(folder).isDir())
        return FolderOutcome::Existed;
    if (!QDir().mkdir(folder))
        throw shell::ShellError(shell::RuntimeError::PathFileAccess,
                                QStringLiteral("The folder %1 cannot be created").arg(folder));
    return FolderOutcome::Created;
}

CollectionFileKind collectionFileKind(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return CollectionFileKind::Missing;
    const QByteArray head = file.read(19);
    file.close();
    if (jet::isSqliteFile(path))
        return CollectionFileKind::Sqlite;
    static const QByteArray magic("\x00\x01\x00\x00", 4);
    if (head.startsWith(magic) &&
        (head.mid(4) == QByteArray("Standard Jet DB") || head.mid(4) == QByteArray("Standard ACE DB")))
        return CollectionFileKind::OldEngine;
    return CollectionFileKind::Unknown;
}

} // namespace lexo::database
