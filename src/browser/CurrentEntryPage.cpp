#include "CurrentEntryPage.h"

#include "MediaUrls.h"
#include "ShownText.h"
#include "WordLine.h"
#include "XmlText.h"

#include "jet/Database.h"
#include "jet/QueryDef.h"

#include "shell/ReplaceFile.h"

#include <QDir>

namespace lexo::browser {

namespace {

const QString kQuote = QStringLiteral("\"");
const QString kNeutralFont = QStringLiteral("Arial Unicode MS");

std::optional<QString> optText(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

bool blank(const QString& s) {
    return s.trimmed().isEmpty();
}

// The user's text shows as typed: "<b>", "&" or a quote in an entry is text, not markup. A text
// too long to lay out shows its beginning and says that there is more.
QString html(const QString& s, const PageSettings& settings) {
    const ShownText shown = shownText(s, settings.textLimit);
    if (!shown.cut)
        return xmlEscaped(shown.text);
    return xmlEscaped(shown.text) + QStringLiteral(" <BR>") +
           xmlEscaped(longTextNote(settings.longTextNote, shown));
}

// Line feeds as line breaks of the page, as the remark writes them; carriage returns stay.
QString htmlWithBreaks(const QString& s, const PageSettings& settings) {
    QString text = html(s, settings);
    return text.replace(QLatin1Char('\n'), QStringLiteral("<BR>"));
}

// A file the page loads (style sheet, picture, star) as a file URL: "#", "?" or "%" in a
// folder or file name stays part of the name, and no stored text becomes another scheme.
QString fileSource(const QString& path) {
    return xmlEscaped(PathToURL(path, LinkStyle::AbsoluteFile));
}

// The page as a sequence of writes, each with or without a line end.
class PageText {
public:
    void line(const QString& s) { text_ += s + QStringLiteral("\r\n"); }
    void part(const QString& s) { text_ += s; }
    void fontOpening(const QString& face) {
        line(QStringLiteral("<FONT"));
        // Font names come from the collection too: a quote in one ends no attribute.
        line(QStringLiteral("Face=") + kQuote + xmlEscaped(face) + kQuote + QLatin1Char('>'));
    }
    void neutralFont() {
        fontOpening(kNeutralFont);
        line(QStringLiteral("</FONT>"));
    }
    void section(const QString& heading, const QString& value) {
        line(QStringLiteral("<P>") + xmlEscaped(heading) + QStringLiteral("<A> ") + value);
        line(QStringLiteral("</A></P>"));
    }
    QString take() { return std::move(text_); }

private:
    QString text_;
};

void writeHead(PageText& p, const PageSettings& s) {
    p.line(QStringLiteral("<HTML lang=\"de\">"));
    p.line(QStringLiteral("<HEAD>"));
    p.line(QStringLiteral("<META http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">"));
    // The old page lacked the opening quote of the address, so the style sheet never loaded.
    p.line(QStringLiteral("<link rel=\"stylesheet\" type=\"Text/CSS\" href=\"") +
           fileSource(s.styleSheetPath) + kQuote + QLatin1Char('>'));
    p.line(QStringLiteral("</HEAD>"));
    p.line(QStringLiteral("<BODY>"));
}

void writeTerm(PageText& p, const editor::STWOERTERBUCH& w, const PageSettings& s) {
    p.line(QStringLiteral("<H1>"));
    p.fontOpening(s.fontVon);
    if (!blank(w.Begriff))
        p.part(html(w.Begriff, s));
    p.line(QStringLiteral("</FONT>"));
    p.line(QStringLiteral("</H1>"));
    p.neutralFont();
}

void writePronunciation(PageText& p, const editor::STWOERTERBUCH& w, const PageSettings& s) {
    p.line(QStringLiteral("<FONT"));
    p.line(QStringLiteral("color=#0000FF Face=") + kQuote + xmlEscaped(s.fontLautschrift) + kQuote +
           QLatin1Char('>'));
    p.line(QStringLiteral("<EM>"));
    if (!blank(w.Aussprache))
        p.part(QStringLiteral(" [") + html(w.Aussprache, s) + QLatin1Char(']'));
    p.line(QStringLiteral("<BR>"));
    p.line(QStringLiteral("</EM>"));
    p.line(QStringLiteral("</FONT>"));
    p.neutralFont();
}

void writeEntrySections(PageText& p, const STWOERTERBUCHFLAT& f, const PageSettings& s) {
    if (f.ID_Woerterbuch <= 0)
        return;
    const QString& attributes = s.useAbbrev ? f.AbkEigenschaftenZumBegriff : f.EigenschaftenZumBegriff;
    const QString& subjects = s.useAbbrev ? f.AbkSachgebieteZumBegriff : f.SachgebieteZumBegriff;
    if (!blank(attributes))
        p.section(s.headings[0], html(attributes, s));
    if (!blank(subjects))
        p.section(s.headings[1], html(subjects, s));
}

void writeMeaningSections(PageText& p, std::int32_t meaningId,
                          const std::vector<PageMeaningSections>& sections, const PageSettings& s) {
    for (const PageMeaningSections& row : sections) {
        if (row.meaningId != meaningId)
            continue;
        const std::optional<QString>& attributes = s.useAbbrev ? row.attributesAbbrev : row.attributes;
        const std::optional<QString>& subjects = s.useAbbrev ? row.subjectsAbbrev : row.subjects;
        if (attributes && !blank(*attributes)) {
            p.neutralFont();
            p.section(s.headings[2], html(*attributes, s));
        }
        if (subjects && !blank(*subjects)) {
            p.neutralFont();
            p.section(s.headings[3], html(*subjects, s));
        }
    }
}

void writeMeaningRow(PageText& p, const PageMeaningRow& row, const QString& prefix, const PageSettings& s) {
    const bool nullExample = !row.example || !row.translation;
    const QString b = html(row.example.value_or(QString()), s);
    const QString t = html(row.translation.value_or(QString()), s);
    const QString meaning = html(row.meaning, s);
    if (nullExample || (blank(b) && blank(t))) {
        p.line(QStringLiteral("<H2>"));
        p.part(prefix);
        p.fontOpening(s.fontNach);
        p.line(meaning);
        p.line(QStringLiteral("</FONT>"));
        p.line(QStringLiteral("</H2>"));
        p.neutralFont();
    } else if (!blank(b) && blank(t)) {
        p.line(QStringLiteral("<H2>"));
        p.part(prefix);
        p.fontOpening(s.fontNach);
        p.part(meaning);
        p.line(QStringLiteral("</FONT>"));
        p.fontOpening(kNeutralFont);
        p.part(QStringLiteral(": "));
        p.line(QStringLiteral("</FONT>"));
        p.part(QStringLiteral("<B>"));
        p.fontOpening(s.fontVon);
        p.line(b + QStringLiteral("<BR>"));
        p.line(QStringLiteral("</FONT>"));
        p.part(QStringLiteral("</B>"));
        p.neutralFont();
        p.line(QStringLiteral("</H2>"));
    } else if (!blank(b)) {
        p.line(QStringLiteral("<H2>"));
        p.part(prefix);
        p.fontOpening(s.fontNach);
        p.part(meaning);
        p.line(QStringLiteral("</FONT>"));
        p.neutralFont();
        p.line(QStringLiteral(": "));
        p.part(QStringLiteral("<B>"));
        p.fontOpening(s.fontVon);
        p.line(b);
        p.line(QStringLiteral("</FONT>"));
        p.neutralFont();
        p.part(QStringLiteral("</B>"));
        p.line(QStringLiteral("--> "));
        p.part(QStringLiteral("<I>"));
        p.fontOpening(s.fontNach);
        p.line(t + QStringLiteral("<BR>"));
        p.line(QStringLiteral("</FONT>"));
        p.part(QStringLiteral("</I>"));
        p.neutralFont();
        p.line(QStringLiteral("</H2>"));
    }
}

void writeMeanings(PageText& p, const std::vector<PageMeaningRow>& meanings,
                   const std::vector<PageMeaningSections>& sections, const PageSettings& s) {
    int n = 1;
    QString previous;
    for (const PageMeaningRow& row : meanings) {
        const QString& m = row.meaning;
        if (!blank(m)) {
            if (!previous.isEmpty() && m != previous)
                ++n;
            const QString prefix = s.enumMeaning ? QString::number(n) + QStringLiteral(". ") : QString();
            writeMeaningRow(p, row, prefix, s);
        }
        writeMeaningSections(p, row.meaningId, sections, s);
        if (!blank(m))
            previous = m;
    }
}

void writeRemark(PageText& p, const editor::STWOERTERBUCH& w, const PageSettings& s) {
    if (blank(w.Bemerkung))
        return;
    p.line(QStringLiteral("<H6>"));
    p.fontOpening(s.fontBemerkung);
    p.line(htmlWithBreaks(w.Bemerkung, s));
    p.line(QStringLiteral("</FONT>"));
    p.neutralFont();
    p.line(QStringLiteral("</H6>"));
}

void writePicture(PageText& p, const editor::STWOERTERBUCH& w, const PageSettings& s) {
    const QString kind = w.Bild.right(3).toUpper();
    if (kind != QStringLiteral("GIF") && kind != QStringLiteral("JPG"))
        return;
    const QString file = mediaFilePath(s.mediaFolder, w.Bild);
    if (file.isEmpty())
        return;
    const QString width = QLatin1Char(' ') + QString::number(s.browserWidthPx / 1.3, 'g', 15);
    p.line(QStringLiteral("<BR>"));
    p.line(QStringLiteral("<IMG SRC=") + kQuote + fileSource(file) + kQuote + QStringLiteral("width=") +
           width + QLatin1Char('>'));
    p.line(QStringLiteral("<BR>"));
}

// A link under the published pages' rule: only web and mail addresses (or relative ones) are
// live; another scheme (javascript:, file:, data:) is written as text.
QString linkTo(const QString& url, const QString& caption) {
    if (!isPublishableLink(url))
        return caption;
    return QStringLiteral("<A HREF=") + kQuote + xmlEscaped(url) + kQuote + QLatin1Char('>') + caption +
           QStringLiteral("</A>");
}

void writeLinks(PageText& p, const std::vector<STURL>& urls, const PageSettings& s) {
    if (urls.empty())
        return;
    p.line(QStringLiteral("<H5>"));
    p.part(xmlEscaped(s.headings[5]) + QStringLiteral("<BR>"));
    p.line(QStringLiteral("</H5>"));
    for (const STURL& u : urls) {
        p.line(QStringLiteral("<H5>"));
        if (s.showUrlSeparate)
            p.line(html(u.URLName, s));
        else
            p.line(linkTo(u.URL, QStringLiteral("<H5>") + html(blank(u.URLName) ? u.URL : u.URLName, s)));
        if (s.showRating && u.Rating >= 1 && u.Rating <= 5) {
            const QString star = QStringLiteral("<IMG SRC=") + kQuote +
                                 fileSource(s.appPath + QStringLiteral("/Images/Rating.gif")) + kQuote +
                                 QLatin1Char('>');
            p.line(star.repeated(u.Rating));
        }
        p.line(QStringLiteral("</H5>"));
        if (s.showUrlSeparate)
            p.line(linkTo(u.URL, html(u.URL, s)) + QStringLiteral("<BR>"));
        p.line(QStringLiteral("<H5>"));
        if (!blank(u.URLNotiz))
            p.part(htmlWithBreaks(u.URLNotiz, s) + QStringLiteral("<BR>"));
        p.line(QStringLiteral("</H5>"));
    }
}

} // namespace

std::vector<PageMeaningRow> readPageMeanings(jet::Database& db, std::int32_t id) {
    jet::QueryDef q = db.queryDef(QStringLiteral("WortbedParam"));
    q.setParameter(QStringLiteral("lWordID"), id);
    std::vector<PageMeaningRow> rows;
    for (jet::Recordset rs = q.openRecordset(jet::RecordsetType::Snapshot); !rs.eof(); rs.moveNext()) {
        PageMeaningRow row;
        row.meaningId = rs.value(QStringLiteral("Wortbedeutung.ID_Wortbedeutung")).toInt();
        row.meaning = optText(rs.value(QStringLiteral("Wortbedeutung"))).value_or(QString());
        row.example = optText(rs.value(QStringLiteral("Beispiel")));
        row.translation = optText(rs.value(QStringLiteral("Beispieluebersetzung")));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PageMeaningSections> readPageSections(jet::Database& db, std::int32_t id) {
    std::vector<PageMeaningSections> rows;
    jet::Recordset rs =
        db.openRecordset(QStringLiteral("Select distinct * from QueryReporting where id_woerterbuch = ") +
                             idText(id) + QLatin1Char(';'),
                         jet::RecordsetType::Snapshot);
    // The meaning's key is selected twice (meaning and flat row); the meaning's own is the key.
    const QString key = rs.hasField(QStringLiteral("QueryReporting.Wortbedeutung.ID_Wortbedeutung"))
                            ? QStringLiteral("QueryReporting.Wortbedeutung.ID_Wortbedeutung")
                            : QStringLiteral("Wortbedeutung.ID_Wortbedeutung");
    for (; !rs.eof(); rs.moveNext()) {
        PageMeaningSections row;
        row.meaningId = rs.value(key).toInt();
        row.attributes = optText(rs.value(QStringLiteral("EigenschaftenZurWortbedeutung")));
        row.subjects = optText(rs.value(QStringLiteral("SachgebieteZurWortbedeutung")));
        row.attributesAbbrev = optText(rs.value(QStringLiteral("AbkEigenschaftenZurWortbedeutung")));
        row.subjectsAbbrev = optText(rs.value(QStringLiteral("AbkSachgebieteZurWortbedeutung")));
        rows.push_back(std::move(row));
    }
    return rows;
}

QString currentEntryPageText(const CurrentEntry& entry, const std::vector<PageMeaningRow>& meanings,
                             const std::vector<PageMeaningSections>& sections, const PageSettings& s) {
    PageText p;
    const editor::STWOERTERBUCH& w = entry.woerterbuch;
    writeHead(p, s);
    writeTerm(p, w, s);
    if (s.projektTyp == 1)
        writePronunciation(p, w, s);
    writeEntrySections(p, entry.flat, s);
    if (s.projektTyp == 1)
        writeMeanings(p, meanings, sections, s);
    writeRemark(p, w, s);
    writePicture(p, w, s);
    if (s.projektTyp == 2)
        writeLinks(p, entry.urls, s);
    if (entry.flat.ID_Woerterbuch > 0 && !entry.flat.Querverweise.isEmpty()) {
        p.line(QStringLiteral("<H4>"));
        p.line(xmlEscaped(s.headings[4]) + QLatin1Char(' ') + html(entry.flat.Querverweise, s));
        p.line(QStringLiteral("</H4>"));
    }
    p.line(QStringLiteral("</BODY>"));
    p.line(QStringLiteral("</HTML>"));
    return p.take();
}

QByteArray currentEntryPageBytes(const QString& text) {
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString writeCurrentEntryPage(const QString& folder, const QString& text) {
    const QString path = QDir(folder).filePath(QStringLiteral("CurrentEntry.HTM"));
    const QByteArray bytes = currentEntryPageBytes(text);
    return shell::writeFileReplacing(path,
                                     [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); })
               ? path
               : QString();
}

QString mediaFilePath(const QString& mediaFolder, const QString& name) {
    if (name.trimmed().isEmpty() || mediaFolder.isEmpty())
        return {};
    const QString folder = QDir::cleanPath(mediaFolder);
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') +
                                         QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!path.startsWith(folder + QLatin1Char('/')))
        return {};
    return path;
}

} // namespace lexo::browser
