#include "MediaUrls.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace lexo::browser {

LinkStyle PathSettings::style() const {
    if (useAbsolutFilePath)
        return LinkStyle::AbsoluteFile;
    if (useWebSitePath)
        return LinkStyle::WebSite;
    if (useRelativPath)
        return LinkStyle::Relative;
    return LinkStyle::None;
}

QString blanksAsPercent20(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char(' '), QLatin1String("%20"));
    return out;
}

QString localFileUrl(const QString& localPath) {
    QString path = localPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return QUrl::fromLocalFile(path).toString(QUrl::EncodeSpaces);
}

QString PathToURL(const QString& path, LinkStyle style) {
    switch (style) {
    case LinkStyle::Relative:
    case LinkStyle::WebSite:
        return blanksAsPercent20(path);
    case LinkStyle::AbsoluteFile:
        if (path.startsWith(QLatin1Char('/')))
            return localFileUrl(path);
        return QLatin1String("file:///") + blanksAsPercent20(path);
    case LinkStyle::None:
        break;
    }
    return {};
}

qsizetype lastPathSeparator(const QString& path) {
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

QString BlanksToUnderscores(QString& path) {
    const qsizetype nameStart = lastPathSeparator(path) + 1;
    for (qsizetype i = nameStart; i < path.size(); ++i) {
        if (path.at(i) == QLatin1Char(' '))
            path[i] = QLatin1Char('_');
    }
    return path;
}

QString companionFolder(const QString& collectionPath) {
    const qsizetype dot = collectionPath.lastIndexOf(QLatin1Char('.'));
    if (dot <= lastPathSeparator(collectionPath) + 1 || dot == collectionPath.size() - 1)
        return collectionPath;
    return collectionPath.left(dot);
}

QString collectionBaseName(const QString& collectionPath) {
    const QString folder = companionFolder(collectionPath);
    return folder.mid(lastPathSeparator(folder) + 1);
}

namespace {

QString inCompanionFolder(const QString& fileName, const QString& collectionPath) {
    return companionFolder(collectionPath) + QLatin1Char('/') + fileName;
}

QString onWebSite(const QString& fileName, const MediaPlace& place) {
    return blanksAsPercent20(place.webAddress + QLatin1Char('/') + collectionBaseName(place.collectionPath) +
                             QLatin1Char('/') + fileName);
}

} // namespace

QString mediaFileUrl(const QString& fileName, const MediaPlace& place) {
    if (place.style == LinkStyle::AbsoluteFile)
        return localFileUrl(inCompanionFolder(fileName, place.collectionPath));
    return onWebSite(fileName, place);
}

bool isFullAttachmentPath(const QString& attachment) {
    return attachment.contains(QLatin1Char('/')) || attachment.contains(QLatin1Char('\\'));
}

QString attachmentUrl(const QString& attachment, const MediaPlace& place) {
    if (isFullAttachmentPath(attachment))
        return localFileUrl(attachment);
    switch (place.style) {
    case LinkStyle::Relative:
        return blanksAsPercent20(collectionBaseName(place.collectionPath) + QLatin1Char('/') + attachment);
    case LinkStyle::AbsoluteFile:
        return localFileUrl(inCompanionFolder(attachment, place.collectionPath));
    case LinkStyle::WebSite:
    case LinkStyle::None:
        break;
    }
    return onWebSite(attachment, place);
}

QString attachmentLocalPath(const QString& attachment, const QString& collectionPath) {
    if (isFullAttachmentPath(attachment))
        return attachment;
    return inCompanionFolder(attachment, collectionPath);
}

} // namespace lexo::browser
