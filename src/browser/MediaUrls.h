#pragma once

#include "shell/PathToURL.h"

#include <QString>

namespace lexo::browser {

// How published documents refer to local files (the enum and the path rules live in the shell).
using shell::BlanksToUnderscores;
using shell::lastPathSeparator;
using shell::LinkStyle;
using shell::PathToURL;

// The three exclusive settings as the collection stores them. Normally one is set; when several
// are, the absolute one wins over the web-site one, and that over the relative one.
struct PathSettings {
    bool useRelativPath = false;
    bool useWebSitePath = false;
    bool useAbsolutFilePath = false;

    LinkStyle style() const;
};

// Every blank as "%20"; nothing else is escaped.
QString blanksAsPercent20(const QString& text);
// The author's web address as links carry it: "/" separators, blanks as %20.
QString siteUrl(const QString& authorUrl);

// Whether a link taken from the collection's data may be written as a link into a page or a
// feed: http, https, ftp, mailto, or no scheme (relative). Others (javascript:, file:, data:,
// ...) are written as plain text. Blanks and control characters do not hide a scheme.
bool isPublishableLink(const QString& link);

// A proper file URL for a local path ("file:///home/a%20b/c.pdf"); a Windows drive path
// ("C:\Docs\x.pdf") becomes "file:///C:/Docs/x.pdf".
QString localFileUrl(const QString& localPath);

// The companion folder of a collection: its path without the extension (the part after the
// last dot of its file name).
QString companionFolder(const QString& collectionPath);
// The collection's file name without its extension, which is also its companion folder's name.
QString collectionBaseName(const QString& collectionPath);

// Where an entry's files are published: the collection (its path, kept in its own case), the
// publisher's web address and the link style.
struct MediaPlace {
    QString collectionPath;
    QString webAddress;
    LinkStyle style = LinkStyle::None;
};

// The URL of the entry's picture or sound, a file in the companion folder: with absolute
// paths its file URL, otherwise the web address, "/", the base name, "/", the file name.
QString mediaFileUrl(const QString& fileName, const MediaPlace& place);

// An attachment is a full path when it holds a "/" or a "\", else a file name in the companion
// folder.
bool isFullAttachmentPath(const QString& attachment);
// The URL of an attachment: a full path as its file URL, whatever the style; a file name by
// the style: relative "base/name", absolute the file URL in the companion folder, web-site
// (and no style chosen) "web address/base/name". Blanks are written as "%20".
QString attachmentUrl(const QString& attachment, const MediaPlace& place);
// The local file an attachment names.
QString attachmentLocalPath(const QString& attachment, const QString& collectionPath);

} // namespace lexo::browser
