// The current entry's page, its links and files, long texts and the entry as a feed, as a user
// meets them in the word browser of a collection received from elsewhere.
#include "MainRoadFixture.h"
#include "PictureSamples.h"

#include "browser/BrowserTexts.h"
#include "browser/CurrentEntryView.h"
#include "browser/ShownText.h"
#include "browser/WordBrowserWindow.h"
#include "jet/Database.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>

using namespace lexo;
using namespace lexo::app::test;

namespace {

constexpr int kRemarkTab = 1;
constexpr int kAttachmentTab = 5;
constexpr int kPageTab = 6;

QString pageFile() {
    QFile file(QDir(shell::shared().gMediaFolder).filePath(QStringLiteral("CurrentEntry.HTM")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

// The values of the page's SRC and HREF attributes, as a browser reads them.
QStringList addressesOf(const QString& page, const QString& attribute) {
    QStringList found;
    const QRegularExpression value(attribute + QStringLiteral("=\"([^\"]*)\""),
                                   QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& m : value.globalMatch(page)) {
        QTextDocument text;
        text.setHtml(m.captured(1));
        found << text.toPlainText();
    }
    return found;
}

// Closes the collection and opens it again from the recent list, as a user does with a
// collection received and changed elsewhere.
void reopen(shell::window::MainWindow& main) {
    main.runItem(QStringLiteral("mnuClose"));
    EXPECT_TRUE(testsupport::waitFor(
        [&] { return !shell::shared().gDB && main.mdiArea()->subWindowList().isEmpty(); }));
    QAction* recent = main.findChild<QAction*>(QStringLiteral("mnuFilearray(1)"));
    ASSERT_TRUE(recent);
    recent->trigger();
    ASSERT_TRUE(testsupport::waitFor([&] { return shell::shared().gDB && activeBrowser(main); }));
}

// Clicks a grid's cell and says what the question asked; it is answered No.
QString questionOfClick(QTableWidget& grid, int column) {
    QString asked;
    ModalScript script;
    script.expect(QStringLiteral("QMessageBox"), [&asked](QWidget& w) {
        auto& box = static_cast<QMessageBox&>(w);
        asked = box.text();
        box.button(QMessageBox::No)->click();
    });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(0, column)).center());
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }))
        << "no question for " << grid.item(0, column)->text().toStdString();
    EXPECT_TRUE(script.unexpectedMessages().isEmpty());
    return asked;
}

// What xmllint reads in the document for an XPath expression.
QString xpathOf(const QString& doc, const QString& xpath) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("feed.rss")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(doc.toUtf8());
    file.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), xpath, file.fileName()});
    EXPECT_TRUE(p.waitForFinished(30000)) << "xmllint (libxml2-utils) is needed";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// A received collection names a style sheet that would end the page's link and start a script,
// a picture with "#" in its name and a link that would run a script: the page links the files
// it loads as URLs that reach them, and the script link is text.
TEST_F(MainRoad, TheEntrysPageLoadsItsFilesAndRunsNoStoredMarkup) {
    createCollection(Kind::LinkCollection);
    shell::Shared& g = shell::shared();
    const QString sheet = QStringLiteral("x.css\"><script>alert(1)</script><link href=\"");
    const QString picture =
        testsupport::writePictureSample(g.gMediaFolder, QStringLiteral("Nr #1 100%"), QStringLiteral("jpg"));
    ASSERT_FALSE(picture.isEmpty());
    g.gDB->execute(QStringLiteral("UPDATE Sprache SET StyleSheetPath = pSheet"),
                   {{QStringLiteral("pSheet"), sheet}});
    g.gDB->execute(QStringLiteral("UPDATE Woerterbuch SET Bild = 'Nr #1 100%.jpg'"));
    g.gDB->execute(
        QStringLiteral("INSERT INTO URL (ID_Woerterbuch, URLName, URL, URLNotiz) SELECT ID_Woerterbuch, "
                       "'Skript', 'javascript:alert(document.cookie)', pNote FROM Woerterbuch"),
        {{QStringLiteral("pNote"), QStringLiteral("eins\r\nzwei")}});
    g.gDB->execute(QStringLiteral("INSERT INTO URL (ID_Woerterbuch, URLName, URL) SELECT ID_Woerterbuch, "
                                  "'Netz', 'https://example.org/?a=1&b=2' FROM Woerterbuch"));
    reopen(main());
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    browser->detailTabs()->setCurrentIndex(kPageTab);
    EXPECT_TRUE(testsupport::waitFor([&] { return pageFile().contains(QStringLiteral("eins\r<BR>zwei")); }));

    const QString page = pageFile();
    EXPECT_FALSE(page.contains(QStringLiteral("<script>"))) << page.toStdString();
    EXPECT_EQ(addressesOf(page, QStringLiteral("<A HREF")),
              QStringList{QStringLiteral("https://example.org/?a=1&b=2")});
    EXPECT_TRUE(page.contains(QStringLiteral("eins\r<BR>zwei"))) << page.toStdString();
    // The picture's address reaches its file, and the view loads it from there.
    const QStringList sources = addressesOf(page, QStringLiteral("<IMG SRC"));
    ASSERT_EQ(sources.size(), 1) << page.toStdString();
    EXPECT_EQ(QUrl(sources.front()).toLocalFile(), picture);
    auto* view = browser->findChild<browser::CurrentEntryView*>();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->loadResource(QTextDocument::ImageResource, QUrl(sources.front())).isNull());
    // The style sheet's address is one file's URL, its name the stored text.
    const QStringList sheets = addressesOf(page, QStringLiteral("stylesheet\" type=\"Text/CSS\" href"));
    ASSERT_EQ(sheets.size(), 1) << page.toStdString();
    EXPECT_TRUE(QUrl(sheets.front()).toLocalFile().endsWith(sheet)) << sheets.front().toStdString();
}

// An HTML page and an SVG picture in the media folder run scripts with access to local files
// in a browser: they open only after a question naming the file; answered No, nothing opens.
TEST_F(MainRoad, PagesAndScriptedPicturesInTheMediaFolderAskFirst) {
    createCollection(Kind::LinkCollection);
    shell::Shared& g = shell::shared();
    for (const char* name : {"seite.html", "bild.svg"}) {
        const QString file = g.gMediaFolder + QString::fromLatin1(name);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<html><script>fetch('file:///etc/passwd')</script></html>");
        }
        g.gDB->execute(QStringLiteral("DELETE FROM Attachment"));
        g.gDB->execute(QStringLiteral("INSERT INTO Attachment (ID_Woerterbuch, AttachmentName, Attachment) "
                                      "SELECT ID_Woerterbuch, 'Seite', pName FROM Woerterbuch"),
                       {{QStringLiteral("pName"), QString::fromLatin1(name)}});
        browser::WordBrowserWindow* browser = activeBrowser(main());
        ASSERT_TRUE(browser);
        browser->formInit();
        browser->detailTabs()->setCurrentIndex(kAttachmentTab);
        auto* files = browser->findChild<QTableWidget*>(QStringLiteral("dbGridAttachment"));
        ASSERT_TRUE(files);
        ASSERT_TRUE(files->item(0, 3));
        const QString asked = questionOfClick(*files, 3);
        EXPECT_TRUE(asked.startsWith(g.gDialogTxt[395])) << asked.toStdString();
        EXPECT_TRUE(asked.contains(file)) << asked.toStdString();
    }
}

// A remark of millions of characters: the browser shows its beginning and says there is more,
// the page too; the editor holds the whole text and saves it unchanged.
TEST_F(MainRoad, ALongRemarkShowsItsBeginningAndTheEditorHoldsItWhole) {
    createDictionary();
    shell::Shared& g = shell::shared();
    QString remark;
    for (int i = 0; remark.size() < 4'000'000; ++i)
        remark += QStringLiteral("Zeile %1 einer langen Bemerkung\n").arg(i);
    g.gDB->execute(QStringLiteral("UPDATE Woerterbuch SET Bemerkung = pText"),
                   {{QStringLiteral("pText"), remark}});
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    browser->formInit();
    browser->detailTabs()->setCurrentIndex(kRemarkTab);
    EXPECT_TRUE(testsupport::waitFor([&] {
        const auto* text = browser->findChild<QLabel*>(QStringLiteral("Text2"));
        return text && !text->text().isEmpty();
    }));

    auto* shown = browser->findChild<QLabel*>(QStringLiteral("Text2"));
    ASSERT_TRUE(shown);
    const QString note = g.gLabelTxt[browser::BrowserLabel::LongTextNote];
    ASSERT_TRUE(note.contains(QStringLiteral("%1")));
    EXPECT_LT(shown->text().size(), browser::kShownTextLimit + note.size() + 100);
    EXPECT_TRUE(remark.startsWith(shown->text().left(browser::kShownTextLimit)));
    const QLocale locale;
    EXPECT_TRUE(shown->text().endsWith(
        QString(note).arg(locale.toString(browser::kShownTextLimit), locale.toString(remark.size()))))
        << shown->text().right(200).toStdString();
    EXPECT_LT(pageFile().size(), 2 * browser::kShownTextLimit);

    QString edited;
    ModalScript script;
    script.expect(QStringLiteral("frmEintrag"), [&edited](QWidget& w) {
        auto* text = w.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
        ASSERT_TRUE(text);
        edited = text->toPlainText();
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1_2")), Qt::LeftButton);
    });
    main().runItem(QStringLiteral("mnuEditEntry"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_EQ(edited.size(), remark.size());
    EXPECT_TRUE(edited == remark);
    jet::Recordset saved = g.gDB->openRecordset(QStringLiteral("SELECT Bemerkung FROM Woerterbuch"),
                                                jet::RecordsetType::Snapshot);
    EXPECT_TRUE(saved.value(0).toString() == remark);
}

// Edit/Copy as RSS: a feed reader shows the meanings as typed, a tag among them as text; the
// author's web address has no blanks.
TEST_F(MainRoad, CopyAsRssGivesAFeedThatShowsTheStoredText) {
    createDictionary();
    shell::Shared& g = shell::shared();
    const QString markup = QStringLiteral("Bau <Ausgaben> & &amp; <script>alert(1)</script>");
    g.gDB->execute(
        QStringLiteral("UPDATE Wortbedeutung SET Wortbedeutung = pText WHERE Wortbedeutung = 'home'"),
        {{QStringLiteral("pText"), markup}});
    g.gDB->execute(QStringLiteral("UPDATE Autor SET AutorWebURL = 'http://a.org/mein woerterbuch'"));
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    browser->formInit();
    QAction* copy = main().action(QStringLiteral("mnuCopyRSS"));
    ASSERT_TRUE(copy && copy->isEnabled());
    ModalScript script; // the warning that web-site paths are not chosen is answered OK
    copy->trigger();
    EXPECT_TRUE(testsupport::waitFor(
        [&] { return script.finished() && !QApplication::clipboard()->text().isEmpty(); }));
    const QString feed = QApplication::clipboard()->text();
    ASSERT_FALSE(feed.isEmpty());
    EXPECT_EQ(xpathOf(feed, QStringLiteral("string(/rss/channel/link)")),
              QStringLiteral("http://a.org/mein%20woerterbuch"));
    const QString description = xpathOf(feed, QStringLiteral("string(//item/description)"));
    EXPECT_FALSE(description.contains(QStringLiteral("<script>"))) << description.toStdString();
    QTextDocument shown;
    shown.setHtml(description);
    EXPECT_TRUE(shown.toPlainText().contains(markup)) << shown.toPlainText().toStdString();
}
