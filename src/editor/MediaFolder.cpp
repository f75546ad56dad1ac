#include "MediaFolder.h"

#include <QFile>
#include <QFileInfo>

namespace lexo::editor {

QString mediaFolderOf(const QString& dbPath) {
    QString folder = dbPath;
    const QFileInfo info(dbPath);
    if (info.fileName().size() >= 4 && info.fileName().at(info.fileName().size() - 4) == QLatin1Char('.'))
        folder.chop(4);
    return folder + QLatin1Char('/');
}

std::optional<QString> mediaFilePath(const QString& mediaFolder, const QString& name) {
    if (name.trimmed().isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    QString folder = mediaFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name;
}

MediaDelete deleteMediaFile(const QString& mediaFolder, const QString& name) {
    const auto path = mediaFilePath(mediaFolder, name);
    if (!path)
        return MediaDelete::Refused;
    if (!QFileInfo::exists(*path))
        return MediaDelete::Missing;
    return QFile::remove(*path) ? MediaDelete::Deleted : MediaDelete::Failed;
}

} // namespace lexo::editor
