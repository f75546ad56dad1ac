#include "CopyDatabasePaths.h"

#include <QFile>
#include <QFileInfo>

namespace lexo::database {

QString withCollectionExtension(const QString& fileName) {
    if (fileName.isEmpty() || QFileInfo(fileName).fileName().contains(QLatin1Char('.')))
        return fileName;
    return fileName + QStringLiteral(".LXD");
}

QString companionFolderOf(const QString& collectionPath) {
    const QString suffix = QFileInfo(collectionPath).suffix();
    if (suffix.isEmpty())
        return collectionPath;
    return collectionPath.left(collectionPath.size() - suffix.size() - 1);
}

bool isSameFile(const QString& a, const QString& b) {
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

void removeJournalsOf(const QString& path) {
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace lexo::database
