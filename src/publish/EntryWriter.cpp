#include "EntryWriter.h"

#include "CollectionSource.h"
#include "ElementFonts.h"
#include "ExampleWriter.h"
#include "PrintSurface.h"

#include "browser/XmlText.h"
#include "jet/Database.h"

#include <algorithm>

namespace lexo::publish {

namespace {

using enum OutputKind;

// The lines around a main entry and around each of its sub-entries, by kind; "" for none.
struct EntryFrame {
    QString open;
    QString close;
    QString subOpen;
    QString subClose;
};

EntryFrame entryFrame(OutputKind kind, const QString& anchor) {
    switch (kind) {
    case Xml:
        return {QStringLiteral("<lexomantobject>"), QStringLiteral("</lexomantobject>"),
                QStringLiteral("<lexomantsubobject>"), QStringLiteral("</lexomantsubobject>")};
    case Html:
        return {QStringLiteral("<A NAME=\"") + anchor + QStringLiteral("\"></A>"),
                {},
                QStringLiteral("<DIV class=\"subentry\">"),
                QStringLiteral("</DIV>")};
    case PrinterOrPreview:
    case DelimitedText:
    case Rss:
        break;
    }
    return {};
}

// The meanings of an entry in the order they first appear, each with its rows.
std::vector<RowRefs> meaningsOf(const EntryRows& rows) {
    std::vector<RowRefs> meanings;
    std::vector<qint64> ids;
    for (const PrintRow& r : rows) {
        if (!r.meaningId)
            continue;
        const auto it = std::find(ids.begin(), ids.end(), *r.meaningId);
        if (it == ids.end()) {
            ids.push_back(*r.meaningId);
            meanings.push_back({&r});
        } else {
            meanings[std::size_t(it - ids.begin())].push_back(&r);
        }
    }
    return meanings;
}

} // namespace

EntryWriter::EntryWriter(EntryOptions options, EntryTexts texts, CollectionSource& collections,
                         AttachmentContext attachments, CrossLinks links, ElementOutput out)
    : options_(std::move(options)), texts_(std::move(texts)), collections_(collections),
      attachments_(std::move(attachments)), links_(std::move(links)), out_(std::move(out)) {}

QString EntryWriter::tagFor(const QString& tag, Level level) const {
    return level == Level::Sub ? tag + QStringLiteral("_secondlevel") : tag;
}

void EntryWriter::writeMainEntry(const EntryRows& rows, const std::vector<EntryRows>& subEntries) {
    if (rows.empty())
        return;
    out_.entryId1 = rows.front().id1;
    if (out_.mode == Rss) {
        writeRssItem(rows);
        return;
    }
    const EntryFrame frame =
        entryFrame(out_.mode, entryAnchor(rows.front().id, collections_.numberOf(rows.front().dbName)));
    const auto line = [this](const QString& text) {
        if (!text.isEmpty())
            out_.sink->line(text);
    };
    line(frame.open);
    writeEntry(rows, Level::Main);
    for (const EntryRows& sub : subEntries) {
        line(frame.subOpen);
        writeEntry(sub, Level::Sub);
        line(frame.subClose);
    }
    line(frame.close);
    if (out_.printing())
        out_.surface->emptyLine();
}

void EntryWriter::writeEntry(const EntryRows& rows, Level level) {
    const PrintRow& first = rows.front();
    const ListLevel listLevel = level == Level::Main ? ListLevel::MainEntry : ListLevel::SubEntry;
    writeHead(first, level);
    if (options_.entryAttributes)
        writeEntryList(EntryList::Attributes, listLevel, rows, options_.naming, texts_.entryAttributes, out_);
    if (options_.entrySubjects)
        writeEntryList(EntryList::Subjects, listLevel, rows, options_.naming, texts_.entrySubjects, out_);
    writeMeanings(rows, level);
    writeUrls(first, level);
    writeCrossReferences(first, level);
    if (options_.attachments && !out_.printing()) {
        AttachmentContext c = attachments_;
        c.term = first.begriff.value_or(QString());
        c.entryId = first.id;
        c.collection = collections_.numberOf(first.dbName);
        writeAttachments(collections_.relatedRows(first.dbName).attachments(first.id), c, out_);
    }
}

void EntryWriter::element(const QString& xmlTag, const QString& textTag, const OptText& value, Level level,
                          database::PrintFontElement printElement, std::int16_t kind) {
    if (!value || value->isEmpty())
        return;
    switch (out_.mode) {
    case PrinterOrPreview:
        if (kind) {
            PrintString(*out_.surface, *out_.fonts, value, 10, kind);
        } else {
            out_.surface->selectFont(out_.fonts->element(printElement));
            out_.surface->printLine(level == Level::Main ? 5 : 10, *value);
            out_.surface->selectFont(ElementFonts::defaultChoice());
        }
        break;
    case Xml:
        out_.sink->line(QLatin1Char('<') + xmlTag + QStringLiteral("> ") + out_.text(*value) +
                        QStringLiteral(" </") + xmlTag + QLatin1Char('>'));
        break;
    case DelimitedText:
        out_.writeRow(*value, tagFor(textTag, level));
        break;
    case Html:
    case Rss:
        break;
    }
}

void EntryWriter::writeHead(const PrintRow& row, Level level) {
    if (out_.mode == Html) {
        const QString h = level == Level::Main ? QStringLiteral("H2") : QStringLiteral("H3");
        QString icon;
        if (!options_.newIconLink.isEmpty() && options_.newNumberOfDays > 0 && row.created.isValid() &&
            row.created.date().daysTo(options_.today) < options_.newNumberOfDays)
            icon =
                QStringLiteral(" <IMG SRC=\"") + out_.address(options_.newIconLink) + QStringLiteral("\">");
        out_.sink->line(QLatin1Char('<') + h + QLatin1Char('>') + out_.text(row.begriff.value_or(QString())) +
                        icon + QStringLiteral("</") + h + QLatin1Char('>'));
        if (row.aussprache && !row.aussprache->isEmpty())
            out_.sink->line(QStringLiteral("<P><I>[") + out_.text(*row.aussprache) +
                            QStringLiteral("]</I></P>"));
        if (row.bemerkung && !row.bemerkung->isEmpty())
            out_.sink->line(QStringLiteral("<P>") + out_.textWithBreaks(*row.bemerkung) +
                            QStringLiteral("</P>"));
        writeMedia(row, level);
        return;
    }
    element(QStringLiteral("object"), QStringLiteral("object"), row.begriff, level,
            database::PrintFontElement::Objekt, 0);
    element(QStringLiteral("pronunciation"), QStringLiteral("pronunciation"), row.aussprache, level,
            database::PrintFontElement::Aussprache, 0);
    element(QStringLiteral("note"), QStringLiteral("note"), row.bemerkung, level,
            database::PrintFontElement::Bemerkung, PrintFontKind::Note);
    writeMedia(row, level);
}

// The entry's picture and sound, files of the media folder, as links (nothing in print).
void EntryWriter::writeMedia(const PrintRow& row, Level level) {
    const std::pair<const OptText*, const char*> files[] = {{&row.bild, "picture"}, {&row.klang, "sound"}};
    for (const auto& [file, tag] : files) {
        if (!*file || (*file)->trimmed().isEmpty() || out_.printing())
            continue;
        const QString name = QString::fromLatin1(tag);
        const QString link = attachmentLink({{}, *file, {}}, attachments_);
        switch (out_.mode) {
        case Html:
            // No link style gives no address: the picture is left out, the sound named unlinked.
            if (link.isEmpty()) {
                if (file != &row.bild)
                    out_.sink->line(out_.text(**file) + QStringLiteral("<BR>"));
            } else if (file == &row.bild) {
                out_.sink->line(QStringLiteral("<IMG SRC=\"") + out_.address(link) +
                                QStringLiteral("\" ALT=\"") + out_.text(row.begriff.value_or(QString())) +
                                QStringLiteral("\"><BR>"));
            } else {
                out_.sink->line(QStringLiteral("<A HREF=\"") + out_.address(link) + QStringLiteral("\">") +
                                out_.text(**file) + QStringLiteral("</A><BR>"));
            }
            break;
        case Xml:
            out_.sink->line(QLatin1Char('<') + name + QStringLiteral("> ") + out_.text(link) +
                            QStringLiteral(" </") + name + QLatin1Char('>'));
            break;
        case DelimitedText:
            out_.writeRow(**file, tagFor(name, level));
            break;
        case PrinterOrPreview:
        case Rss:
            break;
        }
    }
}

void EntryWriter::writeMeanings(const EntryRows& rows, Level level) {
    int number = 0;
    for (const RowRefs& meaning : meaningsOf(rows))
        writeMeaning(meaning, ++number, level);
}

void EntryWriter::writeMeaning(const RowRefs& meaningRows, int number, Level level) {
    const PrintRow& row = *meaningRows.front();
    QString text = row.wortbedeutung.value_or(QString());
    if (options_.enumMeaning)
        text = QString::number(number) + QStringLiteral(". ") + text;
    if (out_.mode == Html)
        out_.sink->line(QStringLiteral("<P>") + out_.text(text) + QStringLiteral("</P>"));
    else
        element(QStringLiteral("meaning"), QStringLiteral("meaning"), text, level,
                database::PrintFontElement::Bedeutung, 0);
    const ListLevel listLevel = level == Level::Main ? ListLevel::MainEntry : ListLevel::SubEntry;
    if (options_.meaningAttributes)
        writeEntryList(EntryList::MeaningAttributes, listLevel, meaningRows, options_.naming,
                       texts_.meaningAttributes, out_);
    if (options_.meaningSubjects)
        writeEntryList(EntryList::MeaningSubjects, listLevel, meaningRows, options_.naming,
                       texts_.meaningSubjects, out_);
    if (options_.examples && options_.projektTyp == 1 && row.meaningId)
        writeExamples(collections_.relatedRows(row.dbName).examples(*row.meaningId),
                      level == Level::Main ? ExampleLevel::MainEntry : ExampleLevel::SubEntry,
                      texts_.examples, out_);
}

void EntryWriter::writeUrls(const PrintRow& row, Level level) {
    for (const UrlRow& u : collections_.relatedRows(row.dbName).urls(row.id)) {
        switch (out_.mode) {
        case PrinterOrPreview:
            PrintString(*out_.surface, *out_.fonts, u.name + QStringLiteral(": ") + u.url, 10,
                        PrintFontKind::UrlOrAttachment);
            break;
        case Xml:
            out_.sink->line(QStringLiteral("<url_name> ") + out_.text(u.name) +
                            QStringLiteral(" </url_name>"));
            out_.sink->line(QStringLiteral("<url> ") + out_.text(u.url) + QStringLiteral(" </url>"));
            out_.sink->line(QStringLiteral("<url_note> ") + out_.text(u.note) +
                            QStringLiteral(" </url_note>"));
            break;
        case Html:
            if (isPublishableLink(u.url))
                out_.sink->line(QStringLiteral("<H4><A HREF=\"") + out_.address(u.url) +
                                QStringLiteral("\">") +
                                out_.text(u.name.trimmed().isEmpty() ? u.url : u.name) +
                                QStringLiteral("</A>") + ratingImages(u.rating) + QStringLiteral("</H4>"));
            else
                out_.sink->line(QStringLiteral("<H4>") + out_.text(u.name) + QLatin1Char(' ') +
                                out_.text(u.url) + ratingImages(u.rating) + QStringLiteral("</H4>"));
            if (!u.note.trimmed().isEmpty())
                out_.sink->line(QStringLiteral("<H5>") + out_.textWithBreaks(u.note) +
                                QStringLiteral("<BR></H5>"));
            break;
        case DelimitedText:
            out_.writeRow(u.name, tagFor(QStringLiteral("url_name"), level));
            out_.writeRow(u.url, tagFor(QStringLiteral("url"), level));
            out_.writeRow(u.note, tagFor(QStringLiteral("url_note"), level));
            break;
        case Rss:
            break;
        }
    }
}

QString EntryWriter::ratingImages(int rating) const {
    QString images;
    if (options_.ratingLink.isEmpty())
        return images;
    for (int i = 0; i < std::min(rating, 10); ++i)
        images += QStringLiteral(" <IMG SRC=\"") + out_.address(options_.ratingLink) + QStringLiteral("\">");
    return images;
}

void EntryWriter::writeCrossReferences(const PrintRow& row, Level level) {
    const std::vector<CrossReference> refs = collections_.relatedRows(row.dbName).crossReferences(row.id);
    if (refs.empty())
        return;
    if (out_.mode == Html) {
        QString line = out_.text(texts_.crossReferences) + QStringLiteral(": ");
        for (std::size_t i = 0; i < refs.size(); ++i) {
            if (i)
                line += QStringLiteral(", ");
            const int page = links_.pages ? links_.pages->pageOf(row.dbName, refs[i].target) : 0;
            if (page == 0) {
                line += out_.text(refs[i].text);
                continue;
            }
            const QString file = pageFileName(links_.pageBaseName, page);
            const QString link =
                GetWebPath(links_.outputFolder + QLatin1Char('/') + file, WebPathKind::Page, links_.web);
            line += QStringLiteral("<A HREF=\"") + out_.address(link) + QLatin1Char('#') +
                    entryAnchor(refs[i].target, collections_.numberOf(row.dbName)) + QStringLiteral("\">") +
                    out_.text(refs[i].text) + QStringLiteral("</A>");
        }
        out_.sink->line(QStringLiteral("<P>") + line + QStringLiteral("</P>"));
        return;
    }
    for (const CrossReference& r : refs) {
        if (out_.printing())
            PrintString(*out_.surface, *out_.fonts, texts_.crossReferences + QStringLiteral(": ") + r.text,
                        10, PrintFontKind::CrossReference);
        else
            element(QStringLiteral("crossreference"), QStringLiteral("cross_reference"), r.text, level,
                    database::PrintFontElement::Querverweis, PrintFontKind::CrossReference);
    }
}

void EntryWriter::writeRssItem(const EntryRows& rows) {
    const PrintRow& first = rows.front();
    QStringList meanings;
    for (const RowRefs& m : meaningsOf(rows))
        meanings << m.front()->wortbedeutung.value_or(QString());
    const QString description =
        meanings.isEmpty() ? first.bemerkung.value_or(QString()) : meanings.join(QStringLiteral("; "));
    OutputSink& o = *out_.sink;
    o.line(QStringLiteral("<item>"));
    o.line(QStringLiteral("<title> ") + out_.text(first.begriff.value_or(QString())) +
           QStringLiteral(" </title>"));
    o.line(QStringLiteral("<description> ") + browser::htmlInXml(description) +
           QStringLiteral(" </description>"));
    const int collection = collections_.numberOf(first.dbName);
    o.line(QStringLiteral("<guid>") + out_.text(siteUrl(attachments_.authorUrl)) + QLatin1Char('/') +
           entryKey(first.id, collection) + QStringLiteral("</guid>"));
    o.line(QStringLiteral("</item>"));
    if (options_.attachments) {
        AttachmentContext c = attachments_;
        c.term = first.begriff.value_or(QString());
        c.entryId = first.id;
        c.collection = collection;
        writeAttachments(collections_.relatedRows(first.dbName).attachments(first.id), c, out_);
    }
}

} // namespace lexo::publish
