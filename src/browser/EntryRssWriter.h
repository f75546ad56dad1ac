#pragma once

#include "EntryExport.h"
#include "MediaUrls.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace lexo::browser {

// The interface texts written into the feed items.
struct RssTexts {
    QString link;     // LabelTxt 615: description of a link item
    QString picture;  // LabelTxt 612
    QString sound;    // LabelTxt 613
    QString document; // LabelTxt 614
    QString video;    // LabelTxt 624
    QString text;     // LabelTxt 625
};

// The channel of the document: the publisher's values with the defaults for empty ones in place.
struct RssChannel {
    QString webAddress;
    QString email;
    QString publisherName;
    QString copyright;
    QString channelText; // title and description
    QDateTime published;
};

// Defaults for an empty web address, e-mail address, publisher name and short description.
inline constexpr const char* kDefaultWebAddress = "http://localhost";
inline constexpr const char* kDefaultEmail = "webmaster@localhost";
inline constexpr const char* kDefaultPublisherName = "N.N.";
inline constexpr const char* kDefaultChannelText = "Lexomant";

// The channel of a collection's publisher data, empty values (after trimming) replaced by the
// defaults; the copyright stays empty when empty.
RssChannel rssChannelFrom(const PublisherData& publisher, const QDateTime& published);

// RFC 822 in universal time with English names whatever the system's language:
// "Sun, 01 Mar 2026 22:30:00 UT".
QString rfc822Date(const QDateTime& moment);

// What the document of one entry is made of besides its export rows.
struct RssEntryContext {
    RssChannel channel;
    qint64 entryId = 0;
    RssTexts texts;
    // With files: one item with an enclosure for the picture, the sound and each attachment.
    std::optional<EntryFiles> files;
    QString collectionPath;
    LinkStyle linkStyle = LinkStyle::None;
};

// The RSS 2.0 document of a dictionary entry: the channel head, the entry's item with one
// description line per meaning, the file items, CR LF line ends. No rows give "".
QString writeDictionaryEntryRss(const RssEntryContext& context, const std::vector<DictionaryExportRow>& rows);
// The same for a link-collection entry: the entry's item and one item per link.
QString writeLinkEntryRss(const RssEntryContext& context, const std::vector<LinkExportRow>& rows);

// The file items alone (empty without files), titled with the term.
QString writeRssFileItems(const QString& term, const RssEntryContext& context);

} // namespace lexo::browser
