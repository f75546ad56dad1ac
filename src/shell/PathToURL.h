#pragma once

#include <QString>

namespace lexo::shell {

// Which form links to local files take in published output, from the Sprache flags
// UseRelativPath, UseWebSitePath and UseAbsolutFilePath.
enum class LinkStyle { None, Relative, WebSite, AbsoluteFile };

// A path or path piece in its published form, the one rule for every link to a local file:
// separators as "/", each segment percent-encoded (a blank as "%20", and "#", "&", "%" too,
// which would otherwise end or break the link), a drive's colon kept; for absolute paths
// "file:///" before it (three slashes, however the path begins); "" when no style is chosen.
QString PathToURL(const QString& path, LinkStyle style);

// Paths stored by older collections separate with "\", ours with "/": both count.
qsizetype lastPathSeparator(const QString& path);

// Replaces each blank of the file-name part (after the last "/" or "\") by "_", in path
// itself, and returns the new text; a path without a separator is a file name as a whole.
QString BlanksToUnderscores(QString& path);

} // namespace lexo::shell
