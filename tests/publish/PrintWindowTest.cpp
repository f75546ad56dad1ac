// The print window over a small collection: its lists and how the filter switches its options.
#include "publish/PrintWindow.h"
#include "publish/RegisterPublishCommands.h"

#include "../browser/BrowserFixture.h"
#include "AppEnvironment.h"
#include "TextSupport.h"

#include "Checked.h"
#include "database/rows/PrintFonts.h"
#include "filter/FilterIndicator.h"
#include "jet/Database.h"
#include "shell/Shared.h"
#include "shell/SharedCodes.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace lexo::publish {
namespace {

using browser::testing::Collection;

// Widgets need a QApplication, made before any test of the binary runs.
const auto* const kApplication = testsupport::addApplicationEnvironment("publish_tests");

// Lends the collection to the shared state for one test.
struct SharedCollection {
    Collection c;
    SharedCollection() {
        shell::Shared& g = shell::shared();
        g.gDBPath = c.path;
        g.gDB = std::move(c.db);
        g.gProjektTyp = 1;
        g.gOutputMode = shell::OutputMode::Html;
    }
    ~SharedCollection() { c.db = std::move(shell::shared().gDB); }
};

TEST(PrintWindow, ListsTheCharacterSetsAndFollowsTheFilter) {
    SharedCollection shared;
    jet::Database& db = *shell::shared().gDB;
    database::WriteDefaultPrintFonts(db, {QStringLiteral("Arial"), QStringLiteral("Arial"),
                                          QStringLiteral("Arial"), QStringLiteral("Arial")});
    db.execute(QStringLiteral("DELETE FROM Kodierungen"));
    db.execute(
        QStringLiteral("INSERT INTO Kodierungen (Code, Codebeschreibung) VALUES ('ISO-8859-1', 'Latin')"));
    db.execute(
        QStringLiteral("INSERT INTO Kodierungen (Code, Codebeschreibung) VALUES ('UTF-8', 'Unicode')"));
    db.execute(QStringLiteral("INSERT INTO Buchstaben (Filterbuchstabe1) VALUES ('A')"));
    db.execute(QStringLiteral("INSERT INTO Buchstaben (Filterbuchstabe1) VALUES ('B')"));

    filter::FilterState state;
    state.attributes = {QStringLiteral("Farbe")};
    PrintWindowHooks hooks;
    hooks.filterState = [&state] { return state; };
    hooks.showFilterDialog = [&state] { state.attributes.clear(); };
    PrintWindow window(shell::shared(), hooks);

    auto* charsets = window.findChild<QComboBox*>(QStringLiteral("Combo3"));
    ASSERT_TRUE(charsets);
    ASSERT_EQ(charsets->count(), 2);
    EXPECT_EQ(charsets->itemText(0), QStringLiteral("ISO-8859-1 (Latin)"));
    EXPECT_EQ(window.choices().charset, QStringLiteral("ISO-8859-1"));
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("Command1_1")));

    // An entry-level filter on attributes leaves the entry attributes out, and only them.
    auto* entryAttributes = window.findChild<QCheckBox*>(QStringLiteral("Check6"));
    auto* meaningAttributes = window.findChild<QCheckBox*>(QStringLiteral("Check8"));
    ASSERT_TRUE(entryAttributes && meaningAttributes);
    EXPECT_FALSE(entryAttributes->isEnabled());
    EXPECT_FALSE(window.choices().entryAttributes);
    EXPECT_TRUE(window.choices().meaningAttributes);
    EXPECT_TRUE(window.choices().entrySubjects);

    lexo::testsupport::found<QPushButton>(window, QStringLiteral("SSCommand1"))->click();
    EXPECT_TRUE(entryAttributes->isEnabled());
    EXPECT_TRUE(window.choices().entryAttributes);

    // The filter indicator that the program shows when the window becomes active has its label.
    EXPECT_NO_THROW(filter::ShowFilterIndicator(&window, filter::CallerWindow::Print, state,
                                                [](int n) { return QString::number(n); }));
    EXPECT_EQ(lexo::testsupport::found<QLabel>(window, QStringLiteral("Label1"))->text(),
              QString::number(filter::LabelTxt::NoFilter));
}

// The menu's output items open the one window, without waiting, in their mode; a further
// command brings the same window up in its own mode.
TEST(PrintWindow, OneWindowShownWithoutWaitingInEachCommandsMode) {
    SharedCollection shared;
    database::WriteDefaultPrintFonts(
        *shell::shared().gDB,
        {QStringLiteral("Arial"), QStringLiteral("Arial"), QStringLiteral("Arial"), QStringLiteral("Arial")});
    shell::window::MainWindow w;
    registerPublishCommands(w);
    w.refreshFrame();
    ASSERT_TRUE(w.registry().has(QStringLiteral("frmPrint")));
    const struct {
        const char* item;
        bool pages, charsets, printer;
    } commands[] = {
        {"mnuPrintToXML", false, true, false},
        {"mnuPrintToHTML", true, true, false},
        {"mnuPrintReport", false, false, true},
    };
    QPointer<PrintWindow> first;
    for (const auto& c : commands) {
        w.runItem(QString::fromLatin1(c.item));
        const QList<PrintWindow*> windows = w.findChildren<PrintWindow*>();
        ASSERT_EQ(windows.size(), 1) << c.item;
        PrintWindow* window = windows.front();
        if (!first)
            first = window;
        EXPECT_EQ(window, first.data()) << c.item;
        EXPECT_TRUE(window->isVisible()) << c.item;
        EXPECT_FALSE(window->isModal()) << c.item;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.item;
        EXPECT_EQ(lexo::testsupport::found<QComboBox>(*window, QStringLiteral("Combo1"))->isVisibleTo(window),
                  c.pages)
            << c.item;
        EXPECT_EQ(lexo::testsupport::found<QComboBox>(*window, QStringLiteral("Combo3"))->isVisibleTo(window),
                  c.charsets)
            << c.item;
        EXPECT_EQ(
            lexo::testsupport::found<QRadioButton>(*window, QStringLiteral("Option1"))->isVisibleTo(window),
            c.printer)
            << c.item;
    }
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(shell::shared().gEinzelBegriff);
}

// Delimited text in a set that lacks some characters asks first, with the Export window's
// words; No keeps the earlier file.
TEST(PrintWindow, DelimitedTextAsksBeforeCharactersBecomeQuestionMarks) {
    SharedCollection shared;
    shell::Shared& g = shell::shared();
    jet::Database& db = *g.gDB;
    database::WriteDefaultPrintFonts(db, {QStringLiteral("Arial"), QStringLiteral("Arial"),
                                          QStringLiteral("Arial"), QStringLiteral("Arial")});
    db.execute(QStringLiteral("DELETE FROM Kodierungen"));
    db.execute(
        QStringLiteral("INSERT INTO Kodierungen (Code, Codebeschreibung) VALUES ('ISO-8859-1', 'Latin')"));
    browser::testing::addEntry(db, QStringLiteral("Haus \u4e2d\u6587"));
    const shell::DialogTextList texts = g.gDialogTxt;
    const QString dataPath = g.gAppDataPath;
    g.gDialogTxt = testsupport::numberedDialogTexts();
    g.gOutputMode = shell::OutputMode::DelimitedText;
    g.gAppDataPath = shared.c.dir.path();
    const QString file = shared.c.dir.filePath(QStringLiteral("out.std"));
    PrintWindow window(g, PrintWindowHooks{});
    QStringList asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->selectFile(file);
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked << box->text();
            box->button(QMessageBox::No)->click();
        }
    });
    answer.start(20);
    lexo::testsupport::found<QPushButton>(window, QStringLiteral("Command4"))->click();
    answer.stop();
    g.gDialogTxt = texts;
    g.gAppDataPath = dataPath;
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front(), QStringLiteral("D370  2\rD371"));
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
} // namespace lexo::publish
