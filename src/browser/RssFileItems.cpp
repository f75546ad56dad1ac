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

QString descriptionOf(EnclosureKind kind, const RssTexts& texts) {
    switch (kind) {
    case EnclosureKind::Picture:
        return texts.picture;
    case EnclosureKind::Sound:
        return texts.sound;
    case EnclosureKind::Video:
        return texts.video;
    case EnclosureKind::Text:
        return texts.text;
    case EnclosureKind::Document:
        return texts.document;
    case EnclosureKind::Unknown:
        break;
    }
    return {};
}

QString itemText(const QString& term, const FileItem& item, const RssEntryContext& context, TitleLine title) {
    QString doc = QStringLiteral("<item>") + kCrLf;
    doc += QStringLiteral("<title> ") + xmlEscaped(term) + QStringLiteral(" </title>");
    if (title == TitleLine::OwnLine)
        doc += kCrLf;
    doc += QStringLiteral("<description> ") + xmlEscaped(item.description) +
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

FileItem mediaItem(const EntryFile& file, const QString& description, const QString& guidSuffix,
                   const MediaPlace& place) {
    return {description, mediaFileUrl(file.name, place), file.size, enclosureTypeOf(file.name).mimeType,
            guidSuffix};
}

} // namespace

QString writeRssFileItems(const QString& term, const RssEntryContext& context) {
    if (!context.files)
        return {};
    const EntryFiles& files = *context.files;
    const MediaPlace place{context.collectionPath, context.channel.webAddress, context.linkStyle};
    QString doc;
    if (files.picture && !files.picture->name.trimmed().isEmpty())
        doc += itemText(term, mediaItem(*files.picture, context.texts.picture, QStringLiteral("B"), place),
                        context, TitleLine::OwnLine);
    if (files.sound && !files.sound->name.trimmed().isEmpty())
        doc += itemText(term, mediaItem(*files.sound, context.texts.sound, QStringLiteral("K"), place),
                        context, TitleLine::OwnLine);
    int count = 0;
    for (const EntryFile& attachment : files.attachments) {
        ++count;
        const EnclosureType type = enclosureTypeOf(attachment.name);
        const FileItem item{descriptionOf(type.kind, context.texts), attachmentUrl(attachment.name, place),
                            attachment.size, type.mimeType, QString::number(count) + QLatin1Char('A')};
        doc += itemText(term, item, context, TitleLine::SharedWithDescription);
    }
    return doc;
}

} // namespace lexo::browser
