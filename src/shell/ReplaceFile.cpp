#include "ReplaceFile.h"

#include "jet/FileOps.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace lexo::shell {

bool writeFileReplacing(const QString& path, const std::function<bool(QIODevice&)>& write,
                        QString* errorText) {
    auto fail = [errorText](const QString& why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    const QFileInfo target(path);
    if (target.isDir() && !target.isSymLink())
        return fail(QStringLiteral("A folder has this name: %1").arg(path));
    // The temporary file is made new (never opened through a link) in the target's own folder,
    // so the rename stays on one file system.
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX.tmp"));
    if (!temp.open())
        return fail(temp.errorString());
    // Held while written, so that a cleanup by another program leaves it alone.
    const auto held = jet::FileUseLock::tryAcquire(temp.fileName(), jet::FileUseLock::Kind::Exclusive);
    if (!write(temp) || !temp.flush())
        return fail(temp.errorString().isEmpty() ? QStringLiteral("Not written: %1").arg(path)
                                                 : temp.errorString());
    if (::fsync(temp.handle()) != 0)
        return fail(QStringLiteral("Not written to disk: %1").arg(path));
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    // rename(2) replaces a link of the target's name itself, not what it points to.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QStringLiteral("Cannot replace %1").arg(path));
    temp.setAutoRemove(false);
    return true;
}

QStringList removeReplacingLeftovers(const QString& folder) {
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}\\.tmp$"));
    QStringList removed;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink() || !pattern.match(entry.fileName()).hasMatch())
            continue;
        const auto held = jet::FileUseLock::tryAcquire(entry.filePath(), jet::FileUseLock::Kind::Exclusive);
        if (held && QFile::remove(entry.filePath()))
            removed << entry.filePath();
    }
    return removed;
}

} // namespace lexo::shell
