// Every link of the published pages reaches a file that the run wrote or copied, in each link style.
#include "publish/CollectionSource.h"
#include "publish/HtmlFrame.h"
#include "publish/PublishRun.h"

#include "../browser/BrowserFixture.h"
#include "jet/Database.h"
#include "shell/SharedCodes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

namespace lexo::publish {
namespace {

using browser::LinkStyle;
using browser::testing::addEntry;
using browser::testing::addRow;
using browser::testing::Collection;
using Mode = OutputKind;

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// Names with characters that mean something in a link: "#", "&", ";", "%", "+", blanks.
struct LinksFixture : ::testing::Test {
    Collection c;
    QTemporaryDir program;
    QTemporaryDir parent;
    QString out;

    void SetUp() override {
        out = parent.filePath("Aus gabe #1");
        QDir().mkpath(out);
        for (const char* file : {"Images/LX_logo.jpg", "Images/Rating.gif", "Images/neu.gif",
                                 "Stylesheets/lexomant1.css", "Stylesheets/xmllexomant1.css"})
            touch(program.filePath(QString::fromLatin1(file)));
        touch(c.dir.filePath("dict/a #b&c.jpg"));
        touch(c.dir.filePath("dict/100% ton;1+2.wav"));
        touch(c.dir.filePath("dict/Anhang ?.pdf"));
        jet::Database& db = *c.db;
        const qint64 apfel =
            addEntry(db, QStringLiteral("Apfel"), 0, {{"Bild", "a #b&c.jpg"}, {"Klang", "100% ton;1+2.wav"}});
        const qint64 birne = addEntry(db, QStringLiteral("Birne"));
        const qint64 citrus = addEntry(db, QStringLiteral("Citrus"));
        addEntry(db, QStringLiteral("Apfelbaum"), apfel);
        addRow(db, "Attachment",
               {{"ID_Woerterbuch", apfel}, {"AttachmentName", "A"}, {"Attachment", "Anhang ?.pdf"}});
        addRow(db, "URL",
               {{"ID_Woerterbuch", birne}, {"URLName", "X"}, {"URL", "http://x.org"}, {"Rating", 2}});
        addRow(db, "Querverweis",
               {{"ID_Woerterbuch", apfel}, {"ID_WoerterbuchQV", citrus}, {"Querverweis", "Citrus"}});
    }

    RunSettings settings(OutputKind mode, const QString& file, LinkStyle style) {
        RunSettings s;
        s.mode = mode;
        s.outputPath = out + u'/' + file;
        s.entriesPerPage = 2;
        s.frame.projektTyp = 1;
        s.frame.programName = QStringLiteral("Lexomant");
        s.frame.indexCaption = QStringLiteral("Index");
        s.frame.today = QDate(2026, 12, 27);
        s.web = {style, QStringLiteral("http://a.org/my site"), QStringLiteral("dict.lxd")};
        s.authorUrl = s.web.authorUrl;
        s.mediaFolderPath = c.dir.filePath("dict");
        s.programFolder = program.path();
        s.styleSheetPath = program.filePath("Stylesheets/lexomant1.css");
        s.xmlStyleSheetPath = program.filePath("Stylesheets/xmllexomant1.css");
        s.newIconPath = program.filePath("Images/neu.gif");
        s.newNumberOfDays = 30;
        s.showRating = true;
        s.fieldSeparator = QLatin1Char('^');
        s.recordSeparator = QLatin1Char('~');
        s.labelText = [](int n) { return QString::number(n); };
        return s;
    }

    void run(const RunSettings& s) {
        CollectionSource collections(*c.db, {});
        runPublication(*c.db, s, {}, collections);
    }

    // The href and src values of every file written into the output folder.
    QStringList links(const QString& suffix) const {
        static const QRegularExpression attribute(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                                  QRegularExpression::CaseInsensitiveOption);
        QStringList found;
        for (const QString& name : QDir(out).entryList({QStringLiteral("*") + suffix}, QDir::Files)) {
            QFile f(out + u'/' + name);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto it = attribute.globalMatch(text); it.hasNext();)
                found << it.next().captured(1);
        }
        return found;
    }
};

// The local file a link of the style names, "" for a link that leaves the publication.
QString fileOf(const QString& link, LinkStyle style, const QString& out, const QString& site) {
    QString path = link.section(u'#', 0, 0);
    switch (style) {
    case LinkStyle::Relative:
        if (path.contains(QStringLiteral("://")))
            return {};
        return out + u'/' + QUrl::fromPercentEncoding(path.toUtf8());
    case LinkStyle::WebSite:
        if (!path.startsWith(site + u'/'))
            return {};
        return out + u'/' + QUrl::fromPercentEncoding(path.mid(site.size() + 1).toUtf8());
    case LinkStyle::AbsoluteFile:
        if (!path.startsWith(QStringLiteral("file:///")))
            return {};
        return QUrl(path).toLocalFile();
    case LinkStyle::None:
        break;
    }
    return {};
}

} // namespace

TEST_F(LinksFixture, EveryLinkOfEachStyleReachesAWrittenOrCopiedFile) {
    static const QRegularExpression unsafe(QStringLiteral("[ #?&;+\\[\\]@!$'()*,=]"));
    for (LinkStyle style : {LinkStyle::Relative, LinkStyle::WebSite, LinkStyle::AbsoluteFile}) {
        SCOPED_TRACE(int(style));
        run(settings(Mode::Html, QStringLiteral("Liste #2.htm"), style));
        run(settings(Mode::Xml, QStringLiteral("Liste #2.xml"), style));
        int checked = 0;
        for (const QString& suffix : {QStringLiteral(".HTM"), QStringLiteral(".xml")})
            for (const QString& link : links(suffix)) {
                const QString file = fileOf(link, style, out, QStringLiteral("http://a.org/my%20site"));
                if (file.isEmpty())
                    continue;
                ++checked;
                EXPECT_TRUE(QFileInfo(file).isFile()) << link.toStdString() << " -> " << file.toStdString();
                // The "#" of an anchor only, after the file's name.
                const QString name = link.section(u'#', 0, 0).section(u'/', -1);
                EXPECT_FALSE(name.contains(unsafe)) << link.toStdString();
            }
        // Style sheets, logos, index and page links, cross-reference, picture, sound,
        // attachment, new-entry icons and rating stars.
        EXPECT_GE(checked, 15);
        QDir(out).removeRecursively();
        QDir().mkpath(out);
    }
}

// Links to other pages stay empty then, as the style says; no picture asks for a source it
// has not got, and no page names an empty style sheet.
TEST_F(LinksFixture, WithoutALinkStyleNoPictureOrStyleSheetHasAnEmptySource) {
    run(settings(Mode::Html, QStringLiteral("Liste #2.htm"), LinkStyle::None));
    static const QRegularExpression emptyOrBare(
        QStringLiteral("(?:src\\s*=\\s*(?:\"\"|[^\"\\s>]))|stylesheet.*href=\"\""),
        QRegularExpression::CaseInsensitiveOption);
    int pages = 0;
    for (const QString& name : QDir(out).entryList({QStringLiteral("*.HTM")}, QDir::Files)) {
        ++pages;
        QFile f(out + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_FALSE(text.contains(emptyOrBare)) << name.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(kMakerName))) << name.toStdString();
    }
    EXPECT_EQ(pages, 3); // two pages and the index
}

// The settings row comes from the collection file: a style sheet path naming another file, or a
// style sheet outside the collection's and the program's folders or reached through a link,
// gets its link, but the file is not copied into the folder meant for upload.
TEST_F(LinksFixture, OnlyAStyleSheetOfTheCollectionsFoldersIsCopiedFromTheSettingsPath) {
    touch(parent.filePath("elsewhere/own.css"));
    touch(parent.filePath("elsewhere/secret.txt"));
    touch(c.dir.filePath("dict/media.css"));
    touch(c.dir.filePath("beside.css"));
    ASSERT_TRUE(QFile::link(parent.filePath("elsewhere/own.css"), c.dir.filePath("dict/site.css")));
    enum class Sheet { Copied, NotASheet, Outside };
    const struct {
        OutputKind mode;
        const char* file;
        QString sheet;
        Sheet expected;
    } cases[] = {
        {Mode::Html, "a.htm", c.dir.filePath("dict/media.css"), Sheet::Copied},
        {Mode::Html, "b.htm", c.dir.filePath("beside.css"), Sheet::Copied},
        {Mode::Html, "c.htm", parent.filePath("elsewhere/secret.txt"), Sheet::NotASheet},
        {Mode::Xml, "d.xml", parent.filePath("elsewhere/secret.txt"), Sheet::NotASheet},
        {Mode::Html, "e.htm", parent.filePath("elsewhere/own.css"), Sheet::Outside},
        {Mode::Html, "f.htm", c.dir.filePath("dict/site.css"), Sheet::Outside},
    };
    for (const auto& k : cases) {
        RunSettings s = settings(k.mode, QString::fromLatin1(k.file), LinkStyle::Relative);
        (k.mode == Mode::Html ? s.styleSheetPath : s.xmlStyleSheetPath) = k.sheet;
        CollectionSource collections(*c.db, {});
        const RunResult r = runPublication(*c.db, s, {}, collections);
        const QString name = QFileInfo(k.sheet).fileName();
        const QString copy = out + QStringLiteral("/Stylesheets/") + name;
        EXPECT_EQ(QFileInfo::exists(copy), k.expected == Sheet::Copied) << k.file;
        EXPECT_EQ(r.refusedStyleSheets, k.expected == Sheet::NotASheet ? QStringList{k.sheet} : QStringList())
            << k.file;
        EXPECT_EQ(r.outsideStyleSheets, k.expected == Sheet::Outside ? QStringList{k.sheet} : QStringList())
            << k.file;
        EXPECT_TRUE(links(k.mode == Mode::Html ? QStringLiteral(".HTM") : QStringLiteral(".xml"))
                        .contains(QStringLiteral("Stylesheets/") + name))
            << k.file;
    }
    // Nor does the linked sheet reach the output through the media folder's copy.
    const QFileInfo mediaCopy(out + QStringLiteral("/dict/site.css"));
    EXPECT_FALSE(mediaCopy.exists() || mediaCopy.isSymLink());
}

TEST(PublishableLinks, OnlyWebMailAndRelativeLinks) {
    for (const char* yes : {"http://x.org", "HTTPS://x.org/a?b", "ftp://f.org", "mailto:a@b.org", "seite.htm",
                            "Bilder/a b.jpg", "../x.htm#a:b", "?q=a:b", "1abc:x"})
        EXPECT_TRUE(isPublishableLink(QString::fromLatin1(yes))) << yes;
    for (const char* no :
         {"javascript:alert(1)", " JavaScript:alert(1)", "java\tscript:alert(1)", "file:///etc/passwd",
          "data:text/html,<b>", "vbscript:x", "C:/Daten/x.doc", "smb://host/share"})
        EXPECT_FALSE(isPublishableLink(QString::fromLatin1(no))) << no;
}

TEST_F(LinksFixture, LinksOfOtherSchemesArePublishedAsText) {
    jet::Database& db = *c.db;
    const qint64 entry = addEntry(db, QStringLiteral("Dattel"));
    addRow(db, "URL", {{"ID_Woerterbuch", entry}, {"URLName", "Böse"}, {"URL", "javascript:alert(1)"}});
    addRow(db, "URL", {{"ID_Woerterbuch", entry}, {"URLName", "Datei"}, {"URL", "file:///etc/passwd"}});
    addRow(db, "URL", {{"ID_Woerterbuch", entry}, {"URLName", "Post"}, {"URL", "mailto:a@b.org"}});
    addRow(db, "Attachment",
           {{"ID_Woerterbuch", entry}, {"AttachmentName", "Skript"}, {"Attachment", "javascript:x/y.pdf"}});
    run(settings(Mode::Html, QStringLiteral("Liste.htm"), LinkStyle::Relative));
    const QStringList hrefs = links(QStringLiteral(".HTM"));
    EXPECT_TRUE(hrefs.contains(QStringLiteral("mailto:a@b.org")));
    for (const QString& link : hrefs)
        EXPECT_TRUE(isPublishableLink(link)) << link.toStdString();
    QString pages;
    for (const QString& name : QDir(out).entryList({QStringLiteral("*.HTM")}, QDir::Files)) {
        QFile f(out + u'/' + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        pages += QString::fromUtf8(f.readAll());
    }
    EXPECT_TRUE(pages.contains(QStringLiteral("javascript:alert(1)"))) << "named as text";
    EXPECT_TRUE(pages.contains(QStringLiteral("file:///etc/passwd"))) << "named as text";
}

} // namespace lexo::publish
