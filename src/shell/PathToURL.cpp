#include "PathToURL.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace lexo::shell {

namespace {

// Each segment between "/" percent-encoded; a drive ("C:") opening the path keeps its colon.
QString encodedSegments(const QString& path) {
    QStringList segments = path.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const bool drive = i == 0 && segments[i].size() == 2 && segments[i].at(1) == QLatin1Char(':') &&
                           segments[i].at(0).isLetter();
        if (!drive)
            segments[i] = QString::fromLatin1(QUrl::toPercentEncoding(segments[i]));
    }
    return segments.join(QLatin1Char('/'));
}

} // namespace

QString PathToURL(const QString& path, LinkStyle style) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    switch (style) {
    case LinkStyle::Relative:
    case LinkStyle::WebSite:
        return encodedSegments(p);
    case LinkStyle::AbsoluteFile:
        while (p.startsWith(QLatin1Char('/')))
            p.remove(0, 1);
        return QStringLiteral("file:///") + encodedSegments(p);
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

} // namespace lexo::shell
