#include "WebPaths.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <cmath>

namespace lexo::publish {

std::pair<QString, QString> splitPath(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (cut < 0)
        return {QString(), path};
    return {path.left(cut), path.mid(cut + 1)};
}

QString siteUrl(const QString& authorUrl) {
    QString site = authorUrl;
    site.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return browser::blanksAsPercent20(site);
}

QString GetWebPath(const QString& path, WebPathKind kind, const WebPathContext& context) {
    using browser::LinkStyle;
    auto [folder, name] = splitPath(path);
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString media = context.dbFileName.left(std::max<qsizetype>(0, context.dbFileName.size() - 4));
    QString relative;
    switch (kind) {
    case WebPathKind::Page:
        relative = name;
        break;
    case WebPathKind::StyleSheet:
        relative = QStringLiteral("Stylesheets/") + name;
        break;
    case WebPathKind::Media:
        relative = media + QLatin1Char('/') + name;
        break;
    case WebPathKind::ProgramImage:
        relative = QStringLiteral("Images/") + name;
        break;
    }
    switch (context.style) {
    case LinkStyle::Relative:
        return browser::PathToURL(relative, LinkStyle::Relative);
    case LinkStyle::WebSite:
        return siteUrl(context.authorUrl) + QLatin1Char('/') +
               browser::PathToURL(relative, LinkStyle::WebSite);
    case LinkStyle::AbsoluteFile:
        return browser::PathToURL(folder + QLatin1Char('/') + name, LinkStyle::AbsoluteFile);
    case LinkStyle::None:
        break;
    }
    return {};
}

void PageNumbers::add(const QString& dbName, qint64 id) {
    if (positions_.emplace(std::make_pair(dbName.toUpper(), id), next_).second)
        ++next_;
}

int PageNumbers::pageOfPosition(qint64 position) const {
    return int(std::floor((double(position) + 0.5) / perPage_)) + 1;
}

int PageNumbers::pageOf(const QString& dbName, qint64 id) const {
    const auto it = positions_.find({dbName.toUpper(), id});
    return it == positions_.end() ? 0 : pageOfPosition(it->second);
}

QString pageFileName(const QString& baseName, int page) {
    return baseName + QLatin1Char('_') + QString::number(page) + QStringLiteral(".HTM");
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

} // namespace lexo::publish
