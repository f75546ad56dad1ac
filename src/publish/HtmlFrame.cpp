#include "HtmlFrame.h"

#include "browser/XmlText.h"

namespace lexo::publish {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString esc(const QString& s) {
    return browser::xmlEscaped(s);
}

enum class TitleForm { Title, Header };

// The title line, the short title, or nothing, by the collection's kind.
QString titleOf(const HtmlFrameData& d, TitleForm form) {
    const QString von = d.uebersetzungVon.value_or(QString());
    const QString nach = d.uebersetzungNach.value_or(QString());
    const QString today = d.today.toString(QStringLiteral("dd.MM.yyyy"));
    const bool languages = !von.isEmpty() || !nach.isEmpty();
    const QString shortEnd = form == TitleForm::Title ? kCrLf : QStringLiteral("<BR>") + kCrLf;
    if (d.projektTyp == 2 || (d.projektTyp == 1 && !languages))
        return esc(d.programName) + shortEnd;
    if (d.projektTyp != 1)
        return {};
    const QString dateSep = form == TitleForm::Title ? QStringLiteral(", ") : QStringLiteral(" - ");
    return esc(d.programName + QLatin1Char(' ') + von + QStringLiteral(" -> ") + nach + dateSep + today) +
           shortEnd;
}

QString twelveBlanks() {
    return QString(12, QLatin1Char(' '));
}

} // namespace

QString indexFileNameFor(const QString& outputBaseName) {
    QString base = outputBaseName;
    if (!base.right(4).toUpper().endsWith(QStringLiteral(".HTM")))
        base += QStringLiteral(".HTM");
    const QString name = splitPath(base).second;
    return name.left(name.size() - 4) + QStringLiteral("_INDEX.HTM");
}

void PrintHTMLMetaTagsAndTitle(const HtmlFrameData& d, OutputSink& out) {
    out.line(QStringLiteral("<META charset=\"") + esc(d.charset) + QStringLiteral("\">"));
    out.line(QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"));
    out.line(QStringLiteral("<TITLE>"));
    out.write(titleOf(d, TitleForm::Title));
    out.write(esc(d.kurzbeschreibung.value_or(QString()) + twelveBlanks() + d.filterCaption));
    out.line(QStringLiteral("</TITLE>"));
}

void PrintHTMLHeader(const HtmlFrameData& d, FramePage page, QString& outputBaseName, QString& indexFileName,
                     OutputSink& out) {
    const bool index = page == FramePage::Index;
    out.line(QStringLiteral("<header>"));
    out.write(QStringLiteral("<a HREF=\"") + QLatin1String(kMakerWebAddress) + QStringLiteral("\"> "));
    const QString logo = GetWebPath(d.outputFolder + QLatin1Char('/') + QLatin1String(kLogoPath),
                                    WebPathKind::ProgramImage, d.web);
    // Without a link style there is no address for the logo: the maker's name stands instead.
    if (logo.isEmpty())
        out.line(QLatin1String(kMakerName) + QStringLiteral("</a>"));
    else
        out.line(QStringLiteral("<img src=\"") + esc(asciiAddress(logo)) + QStringLiteral("\" alt=\"") +
                 QLatin1String(kMakerName) + QStringLiteral("\"></a>"));
    out.line(index ? QStringLiteral("<H1>") : QStringLiteral("<h1>"));
    out.write(titleOf(d, TitleForm::Header));
    out.line(esc(d.kurzbeschreibung.value_or(QString()) + twelveBlanks() + d.filterCaption.trimmed() +
                 QStringLiteral(" - ") + d.today.toString(QStringLiteral("dd.MM.yyyy"))));
    out.line(index ? QStringLiteral("</H1>") : QStringLiteral("</h1>"));
    if (!index) {
        if (outputBaseName.right(4).toUpper() != QStringLiteral(".HTM"))
            outputBaseName += QStringLiteral(".HTM");
        indexFileName = indexFileNameFor(outputBaseName);
        const QString link =
            GetWebPath(d.outputFolder + QLatin1Char('/') + indexFileName, WebPathKind::Page, d.web);
        out.line(QStringLiteral("<a HREF=\"") + esc(asciiAddress(link)) + QStringLiteral("\">") +
                 esc(d.indexCaption) + QStringLiteral("</a>"));
    }
    out.write(QStringLiteral("<HR>"));
    out.line(QStringLiteral("<BR>"));
    out.line(QStringLiteral("</header>"));
}

void PrintHTMLFooter(OutputSink& out) {
    out.line(QStringLiteral("<footer>"));
    out.line(QStringLiteral("<BR>"));
    out.line(QStringLiteral("<BR>"));
    out.line(QStringLiteral("</footer>"));
}

} // namespace lexo::publish
