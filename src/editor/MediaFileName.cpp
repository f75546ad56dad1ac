#include "MediaFileName.h"

#include <QFile>
#include <QFileInfo>

namespace lexo::editor {

namespace {

constexpr QChar kFill = QLatin1Char('_');

QChar safeChar(QChar c) {
    return (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('.'))
               ? kFill
               : c;
}

} // namespace

QString MediaFileName(const QString& dbPath, std::int32_t entryId, const QString& extension) {
    QString name = QFileInfo(dbPath).fileName();
    if (name.size() >= 4 && name.at(name.size() - 4) == QLatin1Char('.'))
        name.chop(4);
    while (name.size() < 3)
        name.prepend(kFill);
    return QString(safeChar(name.at(name.size() - 3))) + QString::number(entryId) +
           safeChar(name.at(name.size() - 1)) + extension.toLower();
}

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
