#include "WebPaths.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>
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

namespace {

QString percentEncodedBeyondAscii(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            out += c;
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        for (const char byte : text.mid(i, length).toUtf8())
            out += QLatin1Char('%') + QString::number(quint8(byte), 16).toUpper().rightJustified(2, u'0');
        i += length - 1;
    }
    return out;
}

} // namespace

QString asciiAddress(const QString& address) {
    if (std::all_of(address.begin(), address.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return address;
    // scheme "://" [user "@"] host [":" port], then the rest.
    static const QRegularExpression authority(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://)(([^/?#@]*@)?)([^/?#:]*)"));
    const QRegularExpressionMatch m = authority.match(address);
    if (!m.hasMatch())
        return percentEncodedBeyondAscii(address);
    const QString host = m.captured(4);
    const QByteArray ace = QUrl::toAce(host);
    const QString asciiHost =
        ace.isEmpty() && !host.isEmpty() ? percentEncodedBeyondAscii(host) : QString::fromLatin1(ace);
    return m.captured(1) + percentEncodedBeyondAscii(m.captured(2)) + asciiHost +
           percentEncodedBeyondAscii(address.mid(m.capturedEnd()));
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
