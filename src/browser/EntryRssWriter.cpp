#include "EntryRssWriter.h"

#include "XmlText.h"

#include <QLocale>
#include <QPair>
#include <QSet>

namespace lexo::browser {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString orDefault(const QString& value, const char* fallback) {
    return value.trimmed().isEmpty() ? QString::fromLatin1(fallback) : value;
}

void line(QString& doc, const QString& text) {
    doc += text + kCrLf;
}

// "<tag>", the value, "</tag>" on one line.
void element(QString& doc, const QString& tag, const QString& escapedValue) {
    line(doc, QLatin1Char('<') + tag + QLatin1Char('>') + escapedValue + QLatin1String("</") + tag +
                  QLatin1Char('>'));
}

QString head(const RssChannel& channel) {
    QString doc;
    line(doc, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    line(doc, QStringLiteral("<rss version=\"2.0\">"));
    line(doc, QStringLiteral("<channel>"));
    element(doc, QStringLiteral("title"), xmlEscaped(channel.channelText));
    // Readers take a description as HTML: its text is escaped for that too.
    element(doc, QStringLiteral("description"), htmlInXml(channel.channelText));
    element(doc, QStringLiteral("link"), xmlEscaped(channel.webAddress));
    line(doc, QStringLiteral("<language>de-de</language>"));
    element(doc, QStringLiteral("copyright"), xmlEscaped(channel.copyright));
    element(doc, QStringLiteral("pubDate"), rfc822Date(channel.published));
    line(doc, QStringLiteral("<item>"));
    return doc;
}

// The entry item's title, its description lines, author and guid, closed.
void entryItemBody(QString& doc, const RssEntryContext& context, const QString& term,
                   const QStringList& descriptionLines) {
    line(doc, QStringLiteral("<title>"));
    line(doc, xmlEscaped(term));
    line(doc, QStringLiteral("</title>"));
    line(doc, QStringLiteral("<description>"));
    for (const QString& text : descriptionLines)
        line(doc, htmlInXml(text));
    line(doc, QStringLiteral("</description>"));
    const RssChannel& channel = context.channel;
    element(doc, QStringLiteral("author"),
            xmlEscaped(channel.email + QLatin1Char('(') + channel.publisherName + QLatin1Char(')')));
    element(doc, QStringLiteral("guid"),
            xmlEscaped(channel.webAddress + QLatin1Char('/') + QString::number(context.entryId)));
    line(doc, QStringLiteral("</item>"));
}

// One line per run of rows of the same meaning: its text and a blank; empty without text.
QStringList meaningLines(const std::vector<DictionaryExportRow>& rows) {
    QStringList lines;
    std::optional<qint64> group;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DictionaryExportRow& row = rows[i];
        if (i == 0 || row.meaningId != group) {
            lines.append(QString());
            group = row.meaningId;
        }
        const QString piece = row.wortbedeutung.value_or(QString()) + QLatin1Char(' ');
        if (row.wortbedeutung && !lines.back().contains(piece))
            lines.back() += piece;
    }
    return lines;
}

QString closed(QString doc, const RssEntryContext& context, const QString& term) {
    doc += writeRssFileItems(term, context);
    line(doc, QStringLiteral("</channel>"));
    line(doc, QStringLiteral("</rss>"));
    return doc;
}

} // namespace

RssChannel rssChannelFrom(const PublisherData& publisher, const QDateTime& published) {
    RssChannel channel;
    // An address of another scheme than web or mail would be a live script link in the feed.
    const QString address = isPublishableLink(publisher.webAddress) ? publisher.webAddress : QString();
    channel.webAddress = siteUrl(orDefault(address, kDefaultWebAddress).trimmed());
    channel.email = orDefault(publisher.email, kDefaultEmail);
    channel.publisherName = orDefault(publisher.name, kDefaultPublisherName);
    channel.copyright = publisher.copyright;
    channel.channelText = orDefault(publisher.shortDescription, kDefaultChannelText);
    channel.published = published;
    return channel;
}

QString rfc822Date(const QDateTime& moment) {
    return QLocale::c().toString(moment.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")) +
           QStringLiteral(" UT");
}

QString writeDictionaryEntryRss(const RssEntryContext& context,
                                const std::vector<DictionaryExportRow>& rows) {
    if (rows.empty())
        return {};
    const QString term = rows.front().begriff.value_or(QString());
    QString doc = head(context.channel);
    entryItemBody(doc, context, term, meaningLines(rows));
    return closed(doc, context, term);
}

QString writeLinkEntryRss(const RssEntryContext& context, const std::vector<LinkExportRow>& rows) {
    if (rows.empty())
        return {};
    const LinkExportRow& first = rows.front();
    const QString term = first.begriff.value_or(QString());
    QString doc = head(context.channel);
    entryItemBody(doc, context, term, {first.bemerkung.value_or(QString())});
    QSet<QPair<QString, QString>> written;
    for (const LinkExportRow& row : rows) {
        const QString name = row.urlName.value_or(QString());
        const QString address = row.url.value_or(QString());
        // A row without an address has nothing to link to (an entry without links gives one).
        if (address.trimmed().isEmpty() || written.contains({name, address}))
            continue;
        written.insert({name, address});
        line(doc, QStringLiteral("<item>"));
        line(doc, QStringLiteral("<title>"));
        line(doc, xmlEscaped(term + QStringLiteral(" - ") + name));
        line(doc, QStringLiteral("</title>"));
        line(doc, QStringLiteral("<description>"));
        // An address that would run script or open a local file is no live link: its text stands
        // in the description instead.
        const bool live = isPublishableLink(address);
        line(doc, htmlInXml(live ? context.texts.link : context.texts.link + QLatin1Char(' ') + address) +
                      QStringLiteral("</description>"));
        if (live) {
            line(doc, QStringLiteral("<link>"));
            line(doc, xmlEscaped(address));
            line(doc, QStringLiteral("</link>"));
        }
        line(doc, QStringLiteral("</item>"));
    }
    doc += kCrLf + kCrLf;
    return closed(doc, context, term);
}

} // namespace lexo::browser
