#include "WebPaths.h"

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

QString entryKey(qint64 id, int collection) {
    QString key = QString::number(id);
    if (collection > 0)
        key += QLatin1Char('_') + QString::number(collection);
    return key;
}

QString entryAnchor(qint64 id, int collection) {
    return QStringLiteral("E") + entryKey(id, collection);
}

} // namespace lexo::publish
