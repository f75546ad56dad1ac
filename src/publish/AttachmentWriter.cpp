#include "AttachmentWriter.h"

#include "WebPaths.h"

#include "browser/EnclosureType.h"
#include "browser/XmlText.h"
#include "jet/Database.h"

namespace lexo::publish {

namespace {

void xmlAttachment(const AttachmentRow& r, const QString& link, const ElementOutput& out) {
    out.sink->line(QStringLiteral("<attachment_name> ") + out.text(r.name.value_or(QString())) +
                   QStringLiteral(" </attachment_name>"));
    out.sink->line(QStringLiteral("<attachment> ") + out.text(link) + QStringLiteral(" </attachment>"));
    out.sink->line(QStringLiteral("<attachment_note> ") + out.text(r.note.value_or(QString())) +
                   QStringLiteral(" </attachment_note>"));
}

void htmlAttachment(const AttachmentRow& r, const QString& link, const AttachmentContext& c,
                    const ElementOutput& out) {
    OutputSink& o = *out.sink;
    const QString name = r.name.value_or(QString());
    const QString file = r.file.value_or(QString());
    // A path from the data could carry a scheme of its own; the file links the style makes are ours.
    const bool linked = isPublishableLink(link) || (c.web.style == browser::LinkStyle::AbsoluteFile &&
                                                    link.startsWith(QStringLiteral("file:///")));
    const QString href =
        linked ? QStringLiteral("<A HREF=\"") + out.address(link) + QStringLiteral("\">") : QString();
    const QString end = linked ? QStringLiteral("</A>") : QString();
    o.line(QStringLiteral("<H4>"));
    if (c.showUrlSeparate)
        o.line(out.text(name));
    else
        o.line(href + out.text(name.trimmed().isEmpty() ? file : name) + end);
    o.line(QStringLiteral("</H4>"));
    if (c.showUrlSeparate)
        o.line(href + out.text(file) + end + QStringLiteral("<BR>"));
    o.line(QStringLiteral("<H5>"));
    const QString note = r.note.value_or(QString());
    if (!note.trimmed().isEmpty())
        o.line(out.textWithBreaks(note) + QStringLiteral("<BR>"));
    o.line(QStringLiteral("</H5>"));
}

void rssAttachment(const QString& link, int n, const AttachmentContext& c, const ElementOutput& out) {
    OutputSink& o = *out.sink;
    o.line(QStringLiteral("<item>"));
    o.line(QStringLiteral("<title> ") + out.text(c.term) + QStringLiteral(" </title>"));
    for (const AttachmentType& t : attachmentTypesOf(link)) {
        o.line(QStringLiteral("<description> ") +
               browser::htmlInXml(c.labelText ? c.labelText(t.descriptionText) : QString()) +
               QStringLiteral(" </description>"));
        o.line(QStringLiteral("<enclosure url=\"") + out.text(link) +
               QStringLiteral("\" length =\"100\" type=") + t.quotedType + QStringLiteral(" />"));
    }
    o.line(QStringLiteral("<guid>") + out.text(siteUrl(c.authorUrl)) + QLatin1Char('/') +
           entryKey(c.entryId, c.collection) + QString::number(n) + QStringLiteral("A</guid>"));
    o.line(QStringLiteral("</item>"));
}

} // namespace

std::vector<AttachmentRow> readAttachments(jet::Database& db, qint64 entryId) {
    std::vector<AttachmentRow> rows;
    jet::Recordset rs =
        db.openRecordset(QStringLiteral("BegriffAttachmentParam"), jet::RecordsetType::Snapshot,
                         jet::Params{{QStringLiteral("lWortID"), entryId}});
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({optText(rs, QStringLiteral("AttachmentName")),
                        optText(rs, QStringLiteral("Attachment")),
                        optText(rs, QStringLiteral("AttachmentNotiz"))});
    return rows;
}

std::vector<AttachmentType> attachmentTypesOf(const QString& link) {
    std::vector<AttachmentType> found;
    for (const browser::EnclosureRow* row :
         browser::enclosureRowsOf(link, browser::EnclosureEndings::Publishing))
        found.push_back(
            {QLatin1Char('"') + QLatin1String(row->type) + QLatin1Char('"'), row->descriptionText});
    return found;
}

QString attachmentLink(const AttachmentRow& row, const AttachmentContext& context) {
    const QString file = row.file.value_or(QString());
    if (!file.contains(QLatin1Char('\\')) && !file.contains(QLatin1Char('/')))
        return GetWebPath(context.mediaFolderPath + QLatin1Char('/') + file, WebPathKind::Media, context.web);
    QString path = file;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A file elsewhere is linked where it is, its name encoded as every published name is.
    switch (context.web.style) {
    case browser::LinkStyle::AbsoluteFile:
        return browser::PathToURL(path, browser::LinkStyle::AbsoluteFile);
    case browser::LinkStyle::Relative:
    case browser::LinkStyle::WebSite:
        return browser::PathToURL(path, context.web.style);
    case browser::LinkStyle::None:
        break;
    }
    return {};
}

void writeAttachments(const std::vector<AttachmentRow>& rows, const AttachmentContext& context,
                      const ElementOutput& out) {
    int n = 0;
    for (const AttachmentRow& r : rows) {
        ++n;
        const QString link = attachmentLink(r, context);
        switch (out.mode) {
        case OutputKind::Xml:
            xmlAttachment(r, link, out);
            break;
        case OutputKind::Html:
            htmlAttachment(r, link, context, out);
            break;
        case OutputKind::DelimitedText:
            out.writeRow(r.name.value_or(QString()), QStringLiteral("attachment_name"));
            out.writeRow(r.file.value_or(QString()), QStringLiteral("attachment"));
            out.writeRow(r.note.value_or(QString()), QStringLiteral("attachment_note"));
            break;
        case OutputKind::Rss:
            rssAttachment(link, n, context, out);
            break;
        case OutputKind::PrinterOrPreview:
            break;
        }
    }
}

} // namespace lexo::publish
