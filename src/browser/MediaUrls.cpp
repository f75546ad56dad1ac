#include "MediaUrls.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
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

QString siteUrl(const QString& authorUrl) {
    QString site = authorUrl;
    site.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return blanksAsPercent20(site);
}

bool isPublishableLink(const QString& link) {
    QString bare;
    for (const QChar c : link)
        if (c.unicode() > 0x20 && c.unicode() != 0x7F)
            bare += c;
    const qsizetype colon = bare.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return true;
    const QString scheme = bare.left(colon);
    // A colon after a path, query or fragment, or after what is no scheme's name, starts none.
    static const QRegularExpression schemeForm(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$"));
    if (!schemeForm.match(scheme).hasMatch())
        return true;
    for (const char* allowed : {"http", "https", "ftp", "mailto"})
        if (scheme.compare(QLatin1String(allowed), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString localFileUrl(const QString& localPath) {
    QString path = localPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return QUrl::fromLocalFile(path).toString(QUrl::EncodeSpaces);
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
    return blanksAsPercent20(place.webAddress) + QLatin1Char('/') +
           PathToURL(collectionBaseName(place.collectionPath) + QLatin1Char('/') + fileName,
                     LinkStyle::WebSite);
}

} // namespace

QString mediaFileUrl(const QString& fileName, const MediaPlace& place) {
    if (place.style == LinkStyle::AbsoluteFile)
        return PathToURL(inCompanionFolder(fileName, place.collectionPath), LinkStyle::AbsoluteFile);
    return onWebSite(fileName, place);
}

bool isFullAttachmentPath(const QString& attachment) {
    return attachment.contains(QLatin1Char('/')) || attachment.contains(QLatin1Char('\\'));
}

QString attachmentUrl(const QString& attachment, const MediaPlace& place) {
    if (isFullAttachmentPath(attachment))
        return PathToURL(attachment, LinkStyle::AbsoluteFile);
    switch (place.style) {
    case LinkStyle::Relative:
        return PathToURL(collectionBaseName(place.collectionPath) + QLatin1Char('/') + attachment,
                         LinkStyle::Relative);
    case LinkStyle::AbsoluteFile:
        return PathToURL(inCompanionFolder(attachment, place.collectionPath), LinkStyle::AbsoluteFile);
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
