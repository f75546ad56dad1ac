#include "Checked.h"
#include "RecordingBrowserHost.h"
#include "WordBrowserWindowFixture.h"

#include "AppEnvironment.h"

#include "Wait.h"
#include "browser/CurrentEntryView.h"
#include "browser/DetailGrids.h"
#include "browser/WordBrowserWindow.h"
#include "shell/window/HiddenButtonSignal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::browser;
using namespace lexo::browser::testing;

namespace {

// Widgets need a QApplication; it is made before any test of the binary runs, so tests that
// only need a QGuiApplication find it too.
const auto* const kApplication = testsupport::addApplicationEnvironment("browser_tests");

// The small collection open in the shared state, with a host that records what the browser
// asks; the shared word list and database go after each test.
class WordBrowserWindowTest : public ::testing::Test {
protected:
    void SetUp() override { openSmallCollection(c); }
    void TearDown() override {
        g.gWordRS = {};
        g.gDB.reset();
    }

    Collection c;
    shell::Shared& g = shell::shared();
    RecordingBrowserHost host;
};

TEST_F(WordBrowserWindowTest, LoadsTheFirstPageShowsItsFirstEntryAndJumpsOnSignal) {
    WordBrowserWindow w(g, host);
    w.resize(900, 600);
    w.load();
    ASSERT_EQ(w.session().lines().size(), 6);
    EXPECT_EQ(w.session().lines().at(0).text, "Apfel");
    EXPECT_EQ(g.gShownWortID, w.session().lines().at(0).id);
    EXPECT_TRUE(QFile::exists(g.gMediaFolder + "CurrentEntry.HTM"));

    const qint64 dach =
        g.gDB->scalar("SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = 'Dach'").toLongLong();
    g.gWortID = int(dach);
    ASSERT_TRUE(shell::window::sendHiddenButtonSignal(&w, shell::window::HiddenButton::JumpToEntry,
                                                      shell::window::MouseCode::RightDown));
    EXPECT_EQ(w.session().lines().at(0).text, "Haus   ++");
    EXPECT_EQ(w.detailTabs()->currentIndex(), 6);

    ASSERT_TRUE(shell::window::sendHiddenButtonSignal(&w, shell::window::HiddenButton::EntryAction,
                                                      shell::window::MouseCode::LeftDown));
    EXPECT_EQ(host.editorRuns, 1);
    EXPECT_EQ(g.gEntryEditMode, 3);
}

// Answers the next message box with Yes as soon as it is up.
void answerYesSoon() {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Yes)->click();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

void selectRow(WordBrowserWindow& w, int row) {
    auto* list = w.findChild<QListView*>();
    list->setCurrentIndex(list->model()->index(row, 0));
}

bool hasLabel(const QWidget& w, const QString& text) {
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->text() == text)
            return true;
    return false;
}

TEST_F(WordBrowserWindowTest, DeleteCountsAgainAndShowsTheFirstLine) {
    WordBrowserWindow w(g, host);
    w.resize(900, 600);
    w.load();
    ASSERT_TRUE(hasLabel(w, " 8 entries"));
    selectRow(w, 2);
    ASSERT_EQ(w.session().lines().at(2).text, "Esel");
    answerYesSoon();
    ASSERT_TRUE(shell::window::sendHiddenButtonSignal(&w, shell::window::HiddenButton::EntryAction,
                                                      shell::window::MouseCode::LeftUp));
    EXPECT_EQ(g.gDB->scalar("SELECT COUNT(*) FROM Woerterbuch WHERE Begriff = 'Esel'").toInt(), 0);
    ASSERT_EQ(w.session().lines().size(), 5);
    EXPECT_EQ(w.session().lines().current(), 0);
    EXPECT_EQ(g.gShownWortID, w.session().lines().at(0).id);
    EXPECT_TRUE(hasLabel(w, " 7 entries"));
}

TEST_F(WordBrowserWindowTest, HintsAndLinkHoverFollowThePointer) {
    QStringList& statuses = host.statuses;
    WordBrowserWindow w(g, host);
    w.resize(900, 600);
    w.show();
    w.load();
    selectRow(w, 4); // Haus, with one link and no cross-reference
    ASSERT_EQ(w.session().entry().woerterbuch.Begriff, "Haus");
    auto* links = qobject_cast<QTableWidget*>(w.detailTabs()->widget(3));
    auto* crossRefs = qobject_cast<QTableWidget*>(w.detailTabs()->widget(4));
    ASSERT_TRUE(links && crossRefs);
    w.detailTabs()->setCurrentIndex(3);

    statuses.clear();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(crossRefs->viewport(), &enter);
    EXPECT_TRUE(statuses.isEmpty()); // no cross-references: nothing to say
    auto* examples = w.detailTabs()->widget(0)->findChild<QTableWidget*>("MSHFlexGridWortbedBsp");
    ASSERT_TRUE(examples);
    QApplication::sendEvent(examples->viewport(), &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(examples->viewport(), &leave);
    EXPECT_EQ(statuses, QStringList({"Look up", QString()}));
    EXPECT_EQ(g.gLastHintKey, -1);

    auto move = [&](int column) {
        const QRect cell = links->visualRect(links->model()->index(0, column));
        QMouseEvent e(QEvent::MouseMove, QPointF(cell.center()),
                      links->viewport()->mapToGlobal(cell.center()), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(links->viewport(), &e);
    };
    move(1);
    EXPECT_EQ(links->currentColumn(), 1);
    EXPECT_TRUE(lexo::testsupport::checked(links->item(0, 1))->font().bold());
    move(2);
    EXPECT_EQ(links->currentColumn(), 0);
    EXPECT_FALSE(lexo::testsupport::checked(links->item(0, 1))->font().bold());

    // The attachment grid: the table's columns with the two ids hidden; its link is the file.
    auto* files = qobject_cast<QTableWidget*>(w.detailTabs()->widget(5));
    ASSERT_TRUE(files);
    w.detailTabs()->setCurrentIndex(5);
    ASSERT_EQ(files->columnCount(), 5);
    EXPECT_TRUE(files->isColumnHidden(0) && files->isColumnHidden(1));
    EXPECT_EQ(files->horizontalHeaderItem(3)->text(), "File");
    EXPECT_EQ(lexo::testsupport::checked(files->item(0, 2))->text(), "Plan");
    EXPECT_EQ(lexo::testsupport::checked(files->item(0, 4))->text(), "Grundriss");
    QTableWidgetItem* file = files->item(0, 3);
    EXPECT_EQ(file->text(), "plan.pdf");
    EXPECT_TRUE(file->font().underline());
    const QRect cell = files->visualRect(files->model()->index(0, 3));
    QMouseEvent over(QEvent::MouseMove, QPointF(cell.center()), files->viewport()->mapToGlobal(cell.center()),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(files->viewport(), &over);
    EXPECT_TRUE(file->font().bold());
    EXPECT_EQ(files->viewport()->cursor().shape(), Qt::WhatsThisCursor);
}

QStringList listedTerms(WordBrowserWindow& w) {
    QStringList terms;
    for (int i = 0; i < w.session().lines().size(); ++i)
        terms << w.session().lines().at(i).text;
    return terms;
}

// Each activation: the page tab, the skip box emptied, the indicator, and the main window's
// word-list toolbar while this is the one child window.
TEST_F(WordBrowserWindowTest, ActivationShowsThePageTheIndicatorAndTheToolbar) {
    {
        WordBrowserWindow w(g, host);
        w.resize(900, 600);
        w.load();
        w.detailTabs()->setCurrentIndex(1);
        lexo::testsupport::found<QLineEdit>(w, QStringLiteral("Text3"))->setText(QStringLiteral("Ha"));
        for (int children : {1, 2}) {
            host.calls.clear();
            const int indicator = host.indicatorShown;
            g.gChildWindows = children;
            w.activate();
            EXPECT_EQ(w.detailTabs()->currentIndex(), 6);
            EXPECT_TRUE(lexo::testsupport::found<QLineEdit>(w, QStringLiteral("Text3"))->text().isEmpty());
            EXPECT_EQ(host.indicatorShown, indicator + 1);
            // Every activation, also among several word lists: the toolbar may have been hidden meanwhile.
            EXPECT_TRUE(host.calls.contains("showWordListToolbar")) << children;
        }
    }
    g.gChildWindows = 0;
}

// The entry commands follow the line: a sub-entry has no level below it; a picture can be copied.
TEST_F(WordBrowserWindowTest, EntryCommandsFollowTheSelectedLine) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(g.gMediaFolder + "b.png"));
    g.gDB->execute("UPDATE Woerterbuch SET Bild = 'b.png' WHERE Begriff = 'Baum'");
    WordBrowserWindow w(g, host);
    w.resize(900, 600);
    w.load();
    const QStringList terms = listedTerms(w);
    selectRow(w, int(terms.indexOf("Baum")));
    ASSERT_FALSE(host.entryCommands.empty());
    EXPECT_EQ(host.entryCommands.back(), std::make_pair(EntryCommands::MainEntry, true));
    selectRow(w, int(terms.indexOf("Haus   ->")));
    const QStringList expanded = listedTerms(w);
    selectRow(w, int(expanded.indexOf("--- Dach")));
    EXPECT_EQ(host.entryCommands.back(), std::make_pair(EntryCommands::SubEntry, false));
}

// "R" and the print menus open the reports of the shown entry alone; the double-clicked word
// of the remark is looked up.
TEST_F(WordBrowserWindowTest, ReportButtonAndRemarkDoubleClickReachTheirWindows) {
    WordBrowserWindow w(g, host);
    w.resize(900, 600);
    w.show();
    w.load();
    selectRow(w, int(listedTerms(w).indexOf("Haus   ->")));
    g.gEinzelBegriff = false;
    g.gOutputMode = 3;
    lexo::testsupport::found<QPushButton>(w, QStringLiteral("SSCommand3"))->click();
    EXPECT_EQ(host.calls.count("showSingleEntryReport"), 1);
    EXPECT_TRUE(g.gEinzelBegriff);
    EXPECT_EQ(g.gOutputMode, 1);
    EXPECT_EQ(g.gJumpDBName, w.session().lines().currentLine()->file);
    ASSERT_TRUE(shell::window::sendHiddenButtonSignal(&w, shell::window::HiddenButton::ActionDispatch,
                                                      shell::window::MouseCode::LeftUp));
    EXPECT_EQ(host.calls.count("showSingleEntryReport"), 2);

    w.detailTabs()->setCurrentIndex(0);
    auto* remark = w.findChild<QLabel*>(QStringLiteral("Text2"));
    ASSERT_TRUE(remark);
    ASSERT_EQ(remark->text(), QString::fromUtf8("Ein Gebäude"));
    QTest::mouseDClick(remark, Qt::LeftButton, {}, QPoint(4, remark->height() / 2));
    EXPECT_TRUE(testsupport::waitFor([&] { return host.calls.count("showSelectedWordLookup") == 1; }));
    EXPECT_EQ(g.gMarkText, "Ein");
}

// Back in the browser after another window deleted an entry, the list no longer shows it; the
// browser's own work does not make it build the list again.
TEST_F(WordBrowserWindowTest, ChangesOfOtherWindowsShowWhenTheBrowserIsActiveAgain) {
    QWidget frame;
    auto* layout = new QVBoxLayout(&frame);
    auto* browser = new WordBrowserWindow(g, host);
    layout->addWidget(browser);
    WordBrowserWindow& w = *browser;
    frame.resize(900, 600);
    frame.show();
    w.load();
    selectRow(w, 2);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&frame, &activation);
    testsupport::runPendingEvents();
    EXPECT_EQ(w.session().lines().current(), 2); // nothing changed: the line stays
    g.gDB->execute("DELETE FROM Woerterbuch WHERE Begriff = 'Esel'");
    QApplication::sendEvent(&frame, &activation);
    EXPECT_TRUE(testsupport::waitFor([&] { return !listedTerms(w).contains("Esel"); }));
    EXPECT_TRUE(hasLabel(w, " 7 entries"));
}

// An edit that the editor followed with a new entry ("save and new", then "save and close"):
// the edited line keeps its entry and the new one is listed too.
TEST_F(WordBrowserWindowTest, EditFollowedByANewEntryKeepsTheEditedLine) {
    host.editor = [&] {
        const qint64 id = addEntry(*g.gDB, "Birne");
        g.gBegriff = "Birne";
        g.gWortID = int(id);
        g.gSavedWortID = int(id);
        g.gEbene = 1;
    };
    WordBrowserWindow w(g, host);
    w.resize(900, 600);
    w.load();
    selectRow(w, int(listedTerms(w).indexOf("Baum")));
    ASSERT_TRUE(shell::window::sendHiddenButtonSignal(&w, shell::window::HiddenButton::EntryAction,
                                                      shell::window::MouseCode::LeftDown));
    ASSERT_EQ(host.editorRuns, 1);
    const QStringList terms = listedTerms(w);
    EXPECT_TRUE(terms.contains("Baum")) << terms.join('|').toStdString();
    EXPECT_TRUE(terms.contains("Birne")) << terms.join('|').toStdString();
}

// A user's term and pronunciation are shown as typed, never read as markup.
TEST_F(WordBrowserWindowTest, TermAndPronunciationShowAsPlainText) {
    g.gDB->execute("UPDATE Woerterbuch SET Begriff = '<b>Fett</b>', Aussprache = '<i>fɛt</i>' "
                   "WHERE Begriff = 'Apfel'");
    g.gStil1 = true;
    {
        WordBrowserWindow w(g, host);
        w.resize(900, 600);
        w.load();
        selectRow(w, int(listedTerms(w).indexOf("<b>Fett</b>")));
        int shown = 0;
        for (const QLabel* l : w.findChildren<QLabel*>())
            if (l->text() == "<b>Fett</b>" || l->text() == QString::fromUtf8("<i>fɛt</i>")) {
                ++shown;
                EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
            }
        EXPECT_EQ(shown, 2);
    }
    g.gStil1 = false;
}

QString pageText(const QString& folder) {
    QFile f(folder + "CurrentEntry.HTM");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(WordBrowserWindowTest, PagePictureFollowsTheWidthOfThePage) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(g.gMediaFolder + "p.jpg", "JPG"));
    g.gDB->execute("UPDATE Woerterbuch SET Bild = 'p.jpg' WHERE Begriff = 'Apfel'");
    WordBrowserWindow w(g, host);
    w.resize(900, 600);
    w.show();
    w.load();
    w.detailTabs()->setCurrentIndex(6);
    QWidget* page = w.detailTabs()->widget(6);
    auto widthText = [&] { return " " + QString::number(page->width() / 1.3, 'g', 15) + ">"; };
    const auto pageFollows = [&] { return pageText(g.gMediaFolder).contains("width=" + widthText()); };
    ASSERT_TRUE(testsupport::waitFor(pageFollows)) << pageText(g.gMediaFolder).toStdString();
    const QString before = widthText();
    w.resize(1300, 600);
    EXPECT_TRUE(testsupport::waitFor([&] { return widthText() != before && pageFollows(); }))
        << pageText(g.gMediaFolder).toStdString();
}

TEST(CurrentEntryViewTest, LoadsOnlyFilesOfItsFolders) {
    CurrentEntryView view;
    view.setAllowedFolders({"/c/dict", "/prog"});
    EXPECT_TRUE(view.allows(QUrl::fromLocalFile("/c/dict/CurrentEntry.HTM")));
    EXPECT_TRUE(view.allows(QUrl::fromLocalFile("/prog/lexomant1.css")));
    EXPECT_FALSE(view.allows(QUrl::fromLocalFile("/c/dict/../secret.txt")));
    EXPECT_FALSE(view.allows(QUrl("https://example.org/x.png")));
    EXPECT_FALSE(view.allows(QUrl::fromLocalFile("/etc/passwd")));
}

} // namespace

TEST(DetailGridsTest, UrlGridOpensOnlyAddressesOfKnownSchemes) {
    struct Case {
        const char* text;
        bool opens;
    };
    for (const Case& c : {Case{"https://x.org", true}, Case{"WWW.x.de", true}, Case{"file:///tmp/x", true},
                          Case{"ftp://x", true}, Case{"Gopher://x", true}, Case{"mailto:a@b", false},
                          Case{"", false}, Case{" http://x", false}})
        EXPECT_EQ(urlGridLinkOpens(QString::fromLatin1(c.text)), c.opens) << c.text;
}
