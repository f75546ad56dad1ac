#include "PublishRun.h"

#include "CollectionSource.h"
#include "EncodedFileSink.h"
#include "EntryLoop.h"
#include "HtmlPublication.h"

#include "browser/EntryRssWriter.h"
#include "browser/XmlText.h"
#include "files/FolderFile.h"
#include "files/FolderTree.h"

#include "jet/FileOps.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <filesystem>

namespace lexo::publish {

namespace {

ElementOutput outputFor(const RunSettings& s, OutputSink& sink) {
    ElementOutput out;
    out.mode = s.mode;
    out.sink = &sink;
    out.fieldSeparator = s.fieldSeparator;
    out.recordSeparator = s.recordSeparator;
    out.fontVon = s.fontVon;
    out.fontNach = s.fontNach;
    return out;
}

void writeXmlHead(const RunSettings& s, const QString& charset, const QString& folder, OutputSink& o) {
    o.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"") + browser::xmlEscaped(charset) +
           QStringLiteral("\"?>"));
    if (!s.xmlStyleSheetPath.isEmpty()) {
        const QString link =
            GetWebPath(folder + QStringLiteral("/Stylesheets/") + splitPath(s.xmlStyleSheetPath).second,
                       WebPathKind::StyleSheet, s.web);
        o.line(QStringLiteral("<?xml-stylesheet type=\"text/css\" href=\"") + browser::xmlEscaped(link) +
               QStringLiteral("\"?>"));
    }
    o.line(QStringLiteral("<lexomant>"));
}

void writeRssHead(const RunSettings& s, const QString& charset, OutputSink& o) {
    const QString brief = s.frame.kurzbeschreibung.value_or(QString());
    const QString title = brief.trimmed().isEmpty() ? s.frame.programName : brief;
    o.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"") + browser::xmlEscaped(charset) +
           QStringLiteral("\"?>"));
    o.line(QStringLiteral("<rss version=\"2.0\">"));
    o.line(QStringLiteral("<channel>"));
    o.line(QStringLiteral("<title> ") + browser::xmlEscaped(title) + QStringLiteral(" </title>"));
    o.line(QStringLiteral("<link> ") + browser::xmlEscaped(siteUrl(s.authorUrl)) +
           QStringLiteral(" </link>"));
    // Feed readers take a description as HTML: the text is escaped for that too.
    o.line(QStringLiteral("<description> ") + browser::htmlInXml(title) + QStringLiteral(" </description>"));
    o.line(QStringLiteral("<pubDate> ") + browser::rfc822Date(QDateTime::currentDateTimeUtc()) +
           QStringLiteral(" </pubDate>"));
}

// The document's head and end around the entries of a single file.
void writeHead(const RunSettings& s, const QString& charset, const QString& folder, OutputSink& o) {
    switch (s.mode) {
    case OutputKind::Xml:
        writeXmlHead(s, charset, folder, o);
        break;
    case OutputKind::Rss:
        writeRssHead(s, charset, o);
        break;
    case OutputKind::PrinterOrPreview:
    case OutputKind::Html:
    case OutputKind::DelimitedText:
        break;
    }
}

void writeEnd(OutputKind kind, OutputSink& o) {
    switch (kind) {
    case OutputKind::Xml:
        o.line(QStringLiteral("</lexomant>"));
        break;
    case OutputKind::Rss:
        o.line(QStringLiteral("</channel>"));
        o.line(QStringLiteral("</rss>"));
        break;
    case OutputKind::PrinterOrPreview:
    case OutputKind::Html:
    case OutputKind::DelimitedText:
        break;
    }
}

// Delimited text has no escape: what its character set lacks becomes "?".
Unmappable unmappableIn(OutputKind kind) {
    switch (kind) {
    case OutputKind::DelimitedText:
        return Unmappable::QuestionMark;
    case OutputKind::PrinterOrPreview:
    case OutputKind::Xml:
    case OutputKind::Html:
    case OutputKind::Rss:
        break;
    }
    return Unmappable::NumericReference;
}

// The style sheet the documents of the kind link, "" for none.
QString styleSheetOf(const RunSettings& s) {
    switch (s.mode) {
    case OutputKind::Html:
        return s.styleSheetPath;
    case OutputKind::Xml:
        return s.xmlStyleSheetPath;
    case OutputKind::PrinterOrPreview:
    case OutputKind::DelimitedText:
    case OutputKind::Rss:
        break;
    }
    return {};
}

// One file holding every entry: XML, delimited text, RSS.
RunResult runSingleFile(jet::Database& db, const RunSettings& s, PrintSelection& sel,
                        CollectionSource& collections, const RunProgress& progress) {
    const QString charset = usableCharset(s.charset);
    const OutputNames names = outputNamesFor(s.outputPath);
    EncodedFileSink sink(s.outputPath, charset, unmappableIn(s.mode));
    writeHead(s, charset, names.folder, sink);
    AttachmentContext att{s.web, s.mediaFolderPath, s.authorUrl, s.showUrlSeparate, {}, 0, s.labelText};
    EntryWriter writer(s.options, s.texts, collections, att, CrossLinks{}, outputFor(s, sink));
    RunResult result;
    const LoopEnd end =
        forEachEntry(sel, s.letters, result, progress,
                     [&writer](const EntryRows& rows, const std::vector<EntryRows>& subEntries) {
                         writer.writeMainEntry(rows, subEntries);
                     });
    if (end == LoopEnd::Cancelled)
        return result; // the temporary file is dropped
    writeEnd(s.mode, sink);
    if (s.mode == OutputKind::DelimitedText) {
        result.replacedCharacters = sink.replacedCount();
        if (result.replacedCharacters > 0 && s.confirmReplaced &&
            !s.confirmReplaced(result.replacedCharacters))
            return result; // the temporary file is dropped
    }
    sink.commit();
    result.files << s.outputPath;
    (void)db;
    return result;
}

// A CSS sheet without a byte order mark or @charset rule is decoded in the set of the page
// that links it, and a UTF-16 page then finds no rules in it: a sheet in UTF-8 (ASCII
// included) says so. One in another set is left as it is; its set is not known here.
// False when the sheet could not be written.
bool declareStyleSheetCharset(const QString& path) {
    if (QFileInfo(path).suffix().compare(QStringLiteral("css"), Qt::CaseInsensitive) != 0)
        return true;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    in.close();
    for (const char* declared : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", "@charset \""})
        if (bytes.startsWith(declared))
            return true;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes);
    if (utf8.hasError())
        return true;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QByteArrayLiteral("@charset \"UTF-8\";\n") + bytes);
    return out.commit();
}

bool liesWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    std::error_code inError, outError;
    const std::filesystem::path in = std::filesystem::weakly_canonical(inner, inError);
    const std::filesystem::path out = std::filesystem::weakly_canonical(outer, outError);
    if (inError || outError)
        return false;
    return std::mismatch(out.begin(), out.end(), in.begin(), in.end()).first == out.end();
}

// The setting comes from the collection file: a style sheet is copied into the folder meant for
// upload only from the collection's own folders (the one holding the file, directly, and the
// media folder) or the program's, as a regular file reached with no link followed.
std::optional<files::FolderFile> openOwnStyleSheet(const RunSettings& s, const QString& sheet) {
    std::optional<files::FolderFile> file =
        files::FolderFile::openInside(sheet, {s.mediaFolderPath, s.programFolder});
    if (file || s.mediaFolderPath.isEmpty())
        return file;
    const QString collectionFolder = QFileInfo(QDir::cleanPath(s.mediaFolderPath)).absolutePath();
    const QFileInfo info(sheet);
    if (QDir::cleanPath(info.absolutePath()) != QDir::cleanPath(collectionFolder))
        return std::nullopt;
    return files::FolderFile::open(collectionFolder, info.fileName());
}

void copyStyleSheet(const RunSettings& settings, const QString& folder, RunResult& result) {
    const QString sheet = styleSheetOf(settings);
    const QFileInfo info(sheet);
    if (sheet.isEmpty() || (!info.exists() && !info.isSymLink()))
        return;
    // Any other file is left where it is; the pages link it by its name.
    if (!isStyleSheetFile(sheet)) {
        result.refusedStyleSheets << sheet;
        return;
    }
    std::optional<files::FolderFile> file = openOwnStyleSheet(settings, sheet);
    if (!file) {
        result.outsideStyleSheets << sheet;
        return;
    }
    const QString target = folder + QStringLiteral("/Stylesheets/") + info.fileName();
    if (QFileInfo(target).canonicalFilePath() == info.canonicalFilePath())
        return;
    QDir().mkpath(folder + QStringLiteral("/Stylesheets"));
    QString why;
    if (!files::copyFolderFile(*file, target, &why))
        result.problems << QStringLiteral("%1: cannot be copied").arg(sheet);
    else if (!declareStyleSheetCharset(target))
        result.problems << QStringLiteral("%1: cannot be written").arg(target);
}

} // namespace

bool isStyleSheetFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("css") || suffix == QLatin1String("xsl") ||
           suffix == QLatin1String("xslt");
}

OutputNames outputNamesFor(const QString& outputPath) {
    OutputNames n;
    n.folder = QFileInfo(outputPath).absolutePath();
    n.base = outputPath;
    if (n.base.right(4).compare(QStringLiteral(".HTM"), Qt::CaseInsensitive) == 0)
        n.base.chop(4);
    n.baseName = splitPath(n.base).second;
    return n;
}

CompanionCopy copyCompanionFolders(const QString& programFolder, const QString& mediaFolderPath,
                                   const QString& mediaFolderName, const QString& outputFolder) {
    namespace fs = std::filesystem;
    CompanionCopy result;
    auto copy = [&](const QString& from, const QString& name, const files::CopyFilter& leaveOut) {
        if (from.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) ||
            name.contains(QLatin1Char('\\')) || name == QStringLiteral("..") || !QFileInfo(from).isDir())
            return;
        const fs::path source = fs::path(from.toStdString());
        const fs::path target = fs::path(outputFolder.toStdString()) / name.toStdString();
        std::error_code ec;
        if (fs::equivalent(source, target, ec))
            return;
        // A folder copied into a folder of its own would copy its copy again without end.
        if (liesWithin(target, source)) {
            result.problems << QStringLiteral("%1: the output folder lies within it").arg(from);
            return;
        }
        const files::TreeCopy done =
            files::copyFolderTree(from, QString::fromStdString(target.string()), leaveOut);
        result.problems << done.failures;
        result.skipped << done.skipped;
    };
    if (!programFolder.isEmpty()) {
        copy(programFolder + QStringLiteral("/Images"), QStringLiteral("Images"), {});
        copy(programFolder + QStringLiteral("/Stylesheets"), QStringLiteral("Stylesheets"), {});
    }
    // The browser's own page holds the user's local paths: it stays at home.
    copy(mediaFolderPath, mediaFolderName, [](const QString& relative) {
        return relative.compare(QLatin1String("CurrentEntry.HTM"), Qt::CaseInsensitive) == 0;
    });
    return result;
}

bool isPublishingLeftover(const QString& name, const QString& outputPath) {
    // The pages and the index of an HTML publication, and the run's own single file.
    static const QRegularExpression pages(QStringLiteral("^.+_(\\d+|INDEX)\\.HTM\\.part$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return pages.match(name).hasMatch() || name == QFileInfo(outputPath).fileName() + QStringLiteral(".part");
}

RunResult runPublication(jet::Database& db, const RunSettings& settings, const SelectionRequest& request,
                         CollectionSource& collections, const RunProgress& progress) {
    // Files are written as "<name>.part" first; what a run cut short left there goes now.
    const auto folderRun =
        jet::beginFolderRun(outputNamesFor(settings.outputPath).folder, [&](const QString& name) {
            return isPublishingLeftover(name, settings.outputPath);
        });
    RunResult result;
    if (settings.mode == OutputKind::Html) {
        const RunSelection select = [&](bool subEntryRows) {
            SelectionRequest pass = request;
            pass.readSubEntries = subEntryRows;
            return selectRunRows(db, pass, collections);
        };
        result = runHtmlPages(settings, select, collections, progress);
    } else {
        PrintSelection selection = selectRunRows(db, request, collections);
        result = runSingleFile(db, settings, selection, collections, progress);
    }
    const QString media =
        settings.web.dbFileName.left(std::max<qsizetype>(0, settings.web.dbFileName.size() - 4));
    const QString folder = outputNamesFor(settings.outputPath).folder;
    if (settings.mode != OutputKind::DelimitedText) {
        const CompanionCopy copied =
            copyCompanionFolders(settings.programFolder, settings.mediaFolderPath, media, folder);
        result.problems << copied.problems;
        result.skippedFiles << copied.skipped;
    }
    // The pages link their sheet in Stylesheets/; one chosen from elsewhere is copied there too.
    copyStyleSheet(settings, folder, result);
    return result;
}

} // namespace lexo::publish
