#include "Checked.h"
#include "MainRoadFixture.h"

#include "Wait.h"
#include "browser/WordBrowserWindow.h"
#include "shell/MenuCaptions.h"
#include "shell/window/CommandTable.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace lexo;
using namespace lexo::app::test;

namespace {

QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString errorLog() {
    return fileText(shell::shared().gAppConfigPath + QStringLiteral("/Lexomant_Error_Log.TXT"));
}

TEST_F(MainRoad, MenusAndToolbarCarryTheirTextsFromTheStart) {
    const shell::Shared& g = shell::shared();
    // The start-up check of the wiring found every piece.
    EXPECT_FALSE(errorLog().contains(QStringLiteral("without"))) << errorLog().toStdString();
    ASSERT_GT(g.gMenuTxt.size(), 142);
    for (const shell::MenuCaption& c : shell::menuCaptionTable()) {
        QAction* a = main().action(QString::fromLatin1(c.item));
        ASSERT_TRUE(a) << c.item;
        EXPECT_EQ(a->text(), g.gMenuTxt[c.entry]) << c.item;
    }
    for (const shell::window::ToolbarButtonDef& b : shell::window::toolbarButtons()) {
        EXPECT_FALSE(g.gLabelTxt[b.hintLabel].isEmpty()) << b.index;
        EXPECT_EQ(main().toolbarButton(b.index)->toolTip(), g.gLabelTxt[b.hintLabel]) << b.index;
    }
}

// The open dialog's own box, in the interface's language, opens the collection for reading only.
TEST_F(MainRoad, OpenDialogsReadOnlyBoxOpensForReadingOnly) {
    createDictionary();
    closeCollection();
    const shell::Shared& g = shell::shared();
    QString boxText;
    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), [&](QWidget& w) {
        auto* box = w.findChild<QCheckBox*>();
        ASSERT_TRUE(box);
        boxText = box->text();
        box->setChecked(true);
        chooseFile(collectionPath())(w);
    });
    main().runItem(QStringLiteral("mnuOpen"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_EQ(boxText, QStringLiteral("Schreibgeschützt öffnen"));
    ASSERT_TRUE(g.gDB);
    EXPECT_TRUE(g.gDB->isReadOnly());
}

TEST_F(MainRoad, NewDictionaryShowsItsFirstEntryToolbarDescriptionAndFlags) {
    createDictionary();
    shell::Shared& g = shell::shared();
    ASSERT_TRUE(g.gDB);
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    EXPECT_EQ(listedTerms(*browser), QStringList{QStringLiteral("Haus")});
    const QString page = fileText(g.gMediaFolder + QStringLiteral("CurrentEntry.HTM"));
    EXPECT_TRUE(page.contains(QStringLiteral("house")) && page.contains(QStringLiteral("home")))
        << page.toStdString();

    EXPECT_TRUE(lexo::testsupport::found<QFrame>(main(), QStringLiteral("Frame1"))->isVisible());
    for (int i = 0; i < shell::window::ToolbarButtonCount; ++i)
        EXPECT_TRUE(main().toolbarButton(i)->isVisible()) << i;
    EXPECT_TRUE(lexo::testsupport::found<QToolButton>(main(), QStringLiteral("SSCommand1"))->isVisible());
    auto* description = main().findChild<QLabel*>(QStringLiteral("Label4"));
    EXPECT_TRUE(description->isVisible());
    EXPECT_EQ(description->text(), QStringLiteral("Fachwörter am Bau"));
    for (const char* flag : {"Image1", "Image3"}) {
        auto* picture = main().findChild<QLabel*>(QLatin1String(flag));
        EXPECT_TRUE(picture->isVisible()) << flag;
        EXPECT_FALSE(picture->pixmap().isNull()) << flag;
    }
    EXPECT_FALSE(errorLog().contains(QStringLiteral("Flag"))) << errorLog().toStdString();
    // With a current main entry the entry commands and the copy are on.
    for (const char* item : {"mnuKopieren", "mnuNewSubEntry", "mnuEditEntry", "mnuPrintSingleEntry"})
        EXPECT_TRUE(main().action(QString::fromLatin1(item))->isEnabled()) << item;
    EXPECT_TRUE(main().toolbarButton(8)->isEnabled());
}

// The picture boxes of the filter: the entry without a picture is listed only under "without
// picture", and the apply shows its progress.
TEST_F(MainRoad, PictureFilterKeepsTheEntriesOfTheBoxAndShowsItsProgress) {
    createDictionary();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    auto* filterButton = browser->findChild<QPushButton*>(QStringLiteral("SSCommand2"));
    struct ShownWindows : QObject {
        QStringList names;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                names << o->objectName();
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);
    const std::pair<const char*, QStringList> cases[] = {{"Check3", {}},
                                                         {"Check10", {QStringLiteral("Haus")}}};
    for (const auto& [box, expected] : cases) {
        shown.names.clear();
        ModalScript script;
        script.expect(QStringLiteral("frmFilter"), [box = box](QWidget& w) {
            for (QCheckBox* c : w.findChildren<QCheckBox*>())
                c->setChecked(false);
            lexo::testsupport::found<QCheckBox>(w, QLatin1String(box))->setChecked(true);
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        filterButton->click();
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); })) << box;
        EXPECT_TRUE(shown.names.contains(QStringLiteral("frmProgress"))) << box;
        EXPECT_EQ(listedTerms(*browser), expected) << box;
    }
    qApp->removeEventFilter(&shown);
}

TEST_F(MainRoad, FilterByAttributeShowsTheIndicatorUntilReset) {
    createDictionary();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    const shell::Shared& g = shell::shared();
    auto* indicator = browser->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_TRUE(indicator);
    auto* filterButton = browser->findChild<QPushButton*>(QStringLiteral("SSCommand2"));
    int attributes = 0;
    int subjects = 0;
    {
        ModalScript script;
        script.expect(QStringLiteral("frmFilter"), [&](QWidget& w) {
            auto* list = w.findChild<QListWidget*>(QStringLiteral("Combo2"));
            attributes = list->count();
            subjects = lexo::testsupport::found<QListWidget>(w, QStringLiteral("Combo3"))->count();
            if (list->count() > 0)
                lexo::testsupport::checked(list->item(0))->setSelected(true);
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        filterButton->click();
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    }
    EXPECT_GT(attributes, 0);
    EXPECT_GT(subjects, 0);
    EXPECT_EQ(indicator->text(), g.gLabelTxt[29]);
    {
        ModalScript script;
        script.expect(QStringLiteral("frmFilter"), [](QWidget& w) {
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
            if (w.isVisible())
                static_cast<QDialog&>(w).accept();
        });
        filterButton->click();
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    }
    EXPECT_EQ(indicator->text(), g.gLabelTxt[28]);
    EXPECT_EQ(listedTerms(*browser), QStringList{QStringLiteral("Haus")});
}

TEST_F(MainRoad, DataViewsCloseWithTheirFramesAndASixthWindowIsRefused) {
    createDictionary();
    const shell::Shared& g = shell::shared();
    QMdiArea* area = main().mdiArea();
    main().runItem(QStringLiteral("mnuViewGeneral"));
    ASSERT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(g.gChildWindows, 2);
    QMdiSubWindow* view = area->subWindowList().last();
    EXPECT_GE(view->width(), 300);
    EXPECT_GE(view->height(), 200);
    QTest::mouseClick(view->widget()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitFor([&] { return area->subWindowList().size() == 1; }));
    EXPECT_EQ(area->subWindowList().size(), 1) << "no empty frame stays";
    EXPECT_EQ(g.gChildWindows, 1);

    for (int i = 0; i < 4; ++i)
        main().runItem(QStringLiteral("mnuViewEntriesMeanings"));
    EXPECT_EQ(area->subWindowList().size(), 5);
    for (QMdiSubWindow* sub : area->subWindowList())
        EXPECT_GE(sub->height(), 150) << "a frame of its own size, not a collapsed one";
    ModalScript script;
    main().runItem(QStringLiteral("mnuViewEntriesMeanings"));
    EXPECT_TRUE(
        testsupport::waitFor([&] { return script.finished() && !script.unexpectedMessages().isEmpty(); }));
    ASSERT_EQ(script.unexpectedMessages().size(), 1);
    EXPECT_EQ(script.unexpectedMessages().front(), g.gDialogTxt.text(62));
    EXPECT_EQ(area->subWindowList().size(), 5);
    EXPECT_EQ(g.gChildWindows, 5);
}

TEST_F(MainRoad, ReportButtonOpensTheSingleEntryReportsAndADoubleClickLooksUp) {
    createDictionary();
    shell::Shared& g = shell::shared();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    g.gEinzelBegriff = false;
    lexo::testsupport::found<QPushButton>(*browser, QStringLiteral("SSCommand3"))->click();
    QWidget* reports = waitForTopLevel(QStringLiteral("frmStandardReports"));
    ASSERT_TRUE(reports);
    EXPECT_TRUE(g.gEinzelBegriff);
    reports->close();

    const QString lookUp = QStringLiteral("frmSearchSelectedWord");
    int lookUps = 0;
    if (!main().registry().has(lookUp))
        main().registry().add(lookUp, [&] { ++lookUps; });
    browser->detailTabs()->setCurrentIndex(0);
    auto* remark = browser->findChild<QLabel*>(QStringLiteral("Text2"));
    ASSERT_TRUE(remark);
    ASSERT_EQ(remark->text(), QStringLiteral("Ein Gebäude mit Dach"));
    QTest::mouseDClick(remark, Qt::LeftButton, {}, QPoint(4, remark->height() / 2));
    EXPECT_TRUE(testsupport::waitFor([&] { return lookUps == 1 || shownTopLevel(lookUp); }));
    EXPECT_EQ(g.gMarkText, QStringLiteral("Ein"));
}

TEST_F(MainRoad, AnEntryDeletedByAServiceLeavesTheWordList) {
    createDictionary();
    shell::Shared& g = shell::shared();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    // A second entry, so the collection keeps one.
    g.gDB->execute(QStringLiteral("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, ID_Woerterbuch1) "
                                  "VALUES ('Dach', 'Dach', 1, 0)"));
    browser->formInit();
    ASSERT_EQ(listedTerms(*browser).size(), 2);
    // Deletion by date: the entries made since yesterday go, which is the first one alone (the
    // second has no date).
    main().registry().call(QStringLiteral("frmDeleteEntries"));
    QWidget* deletion = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("frmDeleteEntries"))
            deletion = w;
    ASSERT_TRUE(deletion);
    deletion->activateWindow();
    ASSERT_TRUE(testsupport::waitForActive(deletion));
    lexo::testsupport::found<QRadioButton>(*deletion, QStringLiteral("Option1_0"))->setChecked(true);
    const QDateTime now = QDateTime::currentDateTime();
    lexo::testsupport::found<QDateTimeEdit>(*deletion, QStringLiteral("DTPicker1_0"))
        ->setDateTime(now.addDays(-1));
    lexo::testsupport::found<QDateTimeEdit>(*deletion, QStringLiteral("DTPicker1_1"))
        ->setDateTime(now.addDays(1));
    {
        ModalScript script; // the question answered Yes, then the count
        lexo::testsupport::found<QPushButton>(*deletion, QStringLiteral("Command1"))->click();
        EXPECT_TRUE(testsupport::waitFor(
            [&] { return script.unexpectedMessages().size() >= 2 && script.finished(); }));
        EXPECT_EQ(script.unexpectedMessages().size(), 2)
            << script.unexpectedMessages().join(" / ").toStdString();
    }
    ASSERT_EQ(
        g.gDB->scalar(QStringLiteral("SELECT COUNT(*) FROM Woerterbuch WHERE Begriff = 'Haus'")).toInt(), 0);
    // The window has closed: the user is back in the frame, and the browser with it.
    main().activateWindow();
    ASSERT_TRUE(testsupport::waitForActive(&main()));
    EXPECT_TRUE(
        testsupport::waitFor([&] { return listedTerms(*browser) == QStringList{QStringLiteral("Dach")}; }));
    EXPECT_EQ(listedTerms(*browser), QStringList{QStringLiteral("Dach")});
}

// A letter as the user clicks it: its main entries in the collation's order (case forms of one
// key by their ids), a sub-entry counted but not listed, and the skip box within the letter.
TEST_F(MainRoad, ALetterListsItsMainEntriesAndCountsItsSubEntries) {
    createDictionary();
    shell::Shared& g = shell::shared();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    for (const char* term : {"Müll", "mann", "Maß", "Mann", "Mädchen", "Apfel", "Zebra"})
        g.gDB->execute(
            QStringLiteral("PARAMETERS p Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, "
                           "ID_Woerterbuch1) VALUES (p, p, 1, 0)"),
            jet::Params{{QStringLiteral("p"), QString::fromUtf8(term)}});
    g.gDB->execute(QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = ID_Woerterbuch"));
    const int mann =
        g.gDB->scalar(QStringLiteral("SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = 'mann'"))
            .toInt();
    g.gDB->execute(QStringLiteral("PARAMETERS p Long; INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, "
                                  "ID_Woerterbuch1) VALUES ('Mann 1 Haus', 'mann 1 haus', 2, p)"),
                   jet::Params{{QStringLiteral("p"), mann}});
    g.gDB->execute(
        QStringLiteral(
            "PARAMETERS p Long; UPDATE Woerterbuch SET Unterbegriff = -1 WHERE ID_Woerterbuch = p"),
        jet::Params{{QStringLiteral("p"), mann}});
    QPushButton* letterM = nullptr;
    for (QPushButton* b : browser->findChildren<QPushButton*>())
        if (b->objectName().startsWith(QLatin1String("Command1_")) && b->text() == QLatin1String("M"))
            letterM = b;
    ASSERT_TRUE(letterM);
    QTest::mouseClick(letterM, Qt::LeftButton);
    EXPECT_EQ(listedTerms(*browser), QStringList({"Mädchen", "mann   ->", "Mann", "Maß", "Müll"}));
    EXPECT_EQ(browser->session().count(), 6);
    for (QPushButton* b : browser->findChildren<QPushButton*>()) { // nothing follows the page
        if (b->text() == QLatin1String(">")) {
            EXPECT_FALSE(b->isEnabled());
        }
    }
    ASSERT_TRUE(g.gWordRS.isOpen());
    EXPECT_TRUE(g.gWordRS.eof());
    QTest::keyClicks(browser->findChild<QLineEdit*>(QStringLiteral("Text3")), QStringLiteral("man"));
    // The first line is shown, so its sub-entry opens below it.
    EXPECT_EQ(listedTerms(*browser), QStringList({"mann   ++", "--- Mann 1 Haus", "Mann"}));
}

TEST_F(MainRoad, ACollectionClosedOpensAgainFromTheRecentList) {
    createDictionary();
    closeCollection();
    ASSERT_FALSE(shell::shared().gDB);
    EXPECT_EQ(main().mdiArea()->subWindowList().size(), 0);
    QAction* recent = main().findChild<QAction*>(QStringLiteral("mnuFilearray(1)"));
    ASSERT_TRUE(recent);
    EXPECT_TRUE(recent->isEnabled());
    recent->trigger();
    ASSERT_TRUE(
        testsupport::waitFor([&] { return shell::shared().gDB && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(QFileInfo(shell::shared().gDBPath).fileName(), QStringLiteral("Woerter.LXD"));
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    EXPECT_EQ(listedTerms(*browser), QStringList{QStringLiteral("Haus")});
}

// File/Exit with a collection whose last backup is long past: the backup question, its Yes
// reaching the backup dialog, then the INI file naming the collection and the collection closed.
TEST_F(MainRoad, ExitOffersTheBackupAndWritesTheIniFile) {
    createDictionary();
    shell::shared().gDB->execute(QStringLiteral("UPDATE Sprache SET LastDBSave = '2000-01-01'"));
    QFile::remove(shell::shared().gAppConfigPath + QStringLiteral("/Lexomant2023.ini"));
    ModalScript script;
    script.expect(QStringLiteral("QMessageBox"),
                  [](QWidget& w) { static_cast<QMessageBox&>(w).button(QMessageBox::Yes)->click(); });
    bool backupShown = false;
    script.expect(QStringLiteral("frmBackup"), [&backupShown](QWidget& w) {
        backupShown = true;
        lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command2"))->click();
    });
    main().runItem(QStringLiteral("mnuExit"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_TRUE(backupShown);
    EXPECT_FALSE(shell::shared().gDB);
    EXPECT_TRUE(fileText(shell::shared().gAppConfigPath + QStringLiteral("/Lexomant2023.ini"))
                    .contains(QStringLiteral("Woerter.LXD")));
}

} // namespace
