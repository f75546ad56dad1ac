#include "CollectionFiles.h"

#include "shell/ShellError.h"

#include <QFile>
#include <QFileInfo>

namespace lexo::exchange {

QString mediaFolderOf(const QString& collectionPath) {
    return collectionPath.left(collectionPath.size() - 4);
}

bool isSameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QString partialFileOf(const QString& target) {
    return target + QStringLiteral(".partial");
}

void putPartialInPlace(const QString& target) {
    if (QFile::exists(target) && !QFile::remove(target))
        throw shell::ShellError(shell::RuntimeError::PathFileAccess,
                                QStringLiteral("%1 cannot be replaced.").arg(target));
    if (!QFile::rename(partialFileOf(target), target))
        throw shell::ShellError(shell::RuntimeError::PathFileAccess,
                                QStringLiteral("%1 cannot be written.").arg(target));
}

} // namespace lexo::exchange
