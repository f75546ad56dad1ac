#include "EntryRssWriter.h"

#include "EnclosureType.h"
#include "XmlText.h"

namespace lexo::browser {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

enum class TitleLine { OwnLine, SharedWithDescription };

struct FileItem {
    QString description;
    QString url;
    qint64 length = 0;
    QString type;
    QString guidSuffix;
};

QString descriptionOf(const EnclosureRow* row, const RssTexts& texts) {
    switch (row ? row->descriptionText : 0) {
    case kPictureDescription:
        return texts.picture;
    case kSoundDescription:
        return texts.sound;
    case 614:
        return texts.document;
    case 624:
        return texts.video;
    case 625:
        return texts.text;
    default:
        break;
    }
    return {};
}

QString itemText(const QString& term, const FileItem& item, const RssEntryContext& context, TitleLine title) {
    QString doc = QStringLiteral("<item>") + kCrLf;
    doc += QStringLiteral("<title> ") + xmlEscaped(term) + QStringLiteral(" </title>");
    if (title == TitleLine::OwnLine)
        doc += kCrLf;
    doc += QStringLiteral("<description> ") + htmlInXml(item.description) +
           QStringLiteral(" </description>") + kCrLf;
    doc += QStringLiteral("<enclosure url=\"") + xmlEscaped(item.url) + QStringLiteral("\" length =\"") +
           QString::number(item.length) + QStringLiteral("\" type=\"") + xmlEscaped(item.type) +
           QStringLiteral("\" />") + kCrLf;
    doc += QStringLiteral("<guid>") +
           xmlEscaped(context.channel.webAddress + QLatin1Char('/') + QString::number(context.entryId) +
                      item.guidSuffix) +
           QStringLiteral("</guid>") + kCrLf;
    doc += QStringLiteral("</item>") + kCrLf;
    return doc;
}

FileItem mediaItem(const EntryFile& file, const QString& description, const QString& type,
                   const QString& guidSuffix, const MediaPlace& place) {
    return {description, mediaFileUrl(file.name, place), file.size, type, guidSuffix};
}

} // namespace

QString writeRssFileItems(const QString& term, const RssEntryContext& context) {
    if (!context.files)
        return {};
    const EntryFiles& files = *context.files;
    const MediaPlace place{context.collectionPath, context.channel.webAddress, context.linkStyle};
    QString doc;
    if (files.picture && !files.picture->name.trimmed().isEmpty())
        doc += itemText(term,
                        mediaItem(*files.picture, context.texts.picture,
                                  pictureEnclosureType(files.picture->name), QStringLiteral("B"), place),
                        context, TitleLine::OwnLine);
    if (files.sound && !files.sound->name.trimmed().isEmpty())
        doc += itemText(term,
                        mediaItem(*files.sound, context.texts.sound, QLatin1String(kSoundEnclosureType),
                                  QStringLiteral("K"), place),
                        context, TitleLine::OwnLine);
    int count = 0;
    for (const EntryFile& attachment : files.attachments) {
        ++count;
        const QString url = attachmentUrl(attachment.name, place);
        // The type goes by the end of the place the item points at; an unknown ending has none.
        const EnclosureRow* type = attachmentEnclosure(url);
        const FileItem item{descriptionOf(type, context.texts), url, attachment.size,
                            type ? QLatin1String(type->type) : QString(),
                            QString::number(count) + QLatin1Char('A')};
        doc += itemText(term, item, context, TitleLine::SharedWithDescription);
    }
    return doc;
}

} // namespace lexo::browser
