// What a user meets in the windows along the main road: the full-screen picture, a collection
// opened read-only, jumps to hidden entries, the tab order and the room the windows take.
#include "MainRoadFixture.h"
#include "PictureSamples.h"
#include "ScreenSupport.h"
#include "TabChain.h"

#include "Checked.h"
#include "browser/WordBrowserWindow.h"
#include "database/open/CollectionKindDialog.h"
#include "jet/Database.h"
#include "shell/window/HiddenButtonSignal.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

using namespace lexo;
using namespace lexo::app::test;

namespace {

std::int32_t addMainEntry(jet::Database& db, const QString& term) {
    db.execute(QStringLiteral("PARAMETERS p Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, "
                              "ID_Woerterbuch1) VALUES (p, p, 1, 0)"),
               jet::Params{{QStringLiteral("p"), term}});
    db.execute(
        QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = ID_Woerterbuch WHERE ID_Woerterbuch1 = 0"));
    return db
        .scalar(QStringLiteral("PARAMETERS p Text; SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = p"),
                jet::Params{{QStringLiteral("p"), term}})
        .toInt();
}

} // namespace

// The picture button shows the shown entry's picture, though the list was read by pages and the
// shared word recordset stood after the page.
TEST_F(MainRoad, ThePictureButtonShowsTheShownEntrysPictureFullScreen) {
    createDictionary();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    QTemporaryDir samples;
    const QString file =
        testsupport::writePictureSample(samples.path(), QStringLiteral("foto"), QStringLiteral("png"));
    ASSERT_TRUE(loadPictureInEditor(main(), file));
    browser->formInit();
    clickLine(*browser, 0);
    auto* button = browser->findChild<QPushButton*>(QStringLiteral("SSCommand7"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isVisible());
    QSize shown;
    bool visible = false;
    ModalScript script;
    script.expect(QStringLiteral("frmVollBild"), [&shown, &visible](QWidget& w) {
        auto* image = w.findChild<QLabel*>(QStringLiteral("Image1"));
        visible = image && image->isVisible();
        if (image)
            shown = image->pixmap().size();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    button->click();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_EQ(script.unexpectedMessages(), QStringList());
    EXPECT_TRUE(visible);
    EXPECT_EQ(shown, testsupport::pictureSampleSize(QStringLiteral("png")));
}

// Read-only by the open dialog's box or because another program holds the file: the caption says
// so, the import commands are off and every editing command refuses before an editor opens.
TEST_F(MainRoad, ACollectionOpenReadOnlySaysSoAndRefusesEditsBeforeAnyTyping) {
    createDictionary();
    const shell::Shared& g = shell::shared();
    enum class Cause { Box, HeldElsewhere };
    for (const Cause cause : {Cause::Box, Cause::HeldElsewhere}) {
        const int c = static_cast<int>(cause);
        closeCollection();
        std::unique_ptr<jet::Database> other;
        if (cause == Cause::HeldElsewhere)
            other = jet::Database::open(collectionPath());
        {
            ModalScript script;
            script.expect(QStringLiteral("QFileDialog"), [cause, this](QWidget& w) {
                if (auto* box = w.findChild<QCheckBox*>())
                    box->setChecked(cause == Cause::Box);
                chooseFile(collectionPath())(w);
            });
            main().runItem(QStringLiteral("mnuOpen"));
            ASSERT_TRUE(testsupport::waitFor([&] { return script.finished(); })) << c;
        }
        ASSERT_TRUE(g.gDB) << c;
        ASSERT_TRUE(g.gDB->isReadOnly()) << c;
        EXPECT_TRUE(main().windowTitle().endsWith(QStringLiteral("[schreibgeschützt]")))
            << main().windowTitle().toStdString();
        for (const char* item : {"mnuImport", "mnuImportPictureFiles", "mnuImportFullText",
                                 "mnuLexomantConfig", "mnuServicesOverview", "mnuEditableViews",
                                 "mnuRuleAssistant", "mnuEditRules", "mnuCompactCurrentDB"})
            EXPECT_FALSE(main().action(QString::fromLatin1(item))->isEnabled()) << item << ' ' << c;
        browser::WordBrowserWindow* browser = activeBrowser(main());
        ASSERT_TRUE(browser) << c;
        clickLine(*browser, 0);
        for (const char* item : {"mnuNewEntry", "mnuEditEntry", "mnuNewSubEntry", "mnuDeleteEntry"}) {
            bool editorOpened = false;
            ModalScript script;
            script.expect(QStringLiteral("frmEintrag"), [&editorOpened](QWidget& w) {
                editorOpened = true;
                static_cast<QDialog&>(w).reject();
            });
            main().runItem(QString::fromLatin1(item));
            EXPECT_TRUE(testsupport::waitFor([&] {
                return !script.unexpectedMessages().isEmpty() && !QApplication::activeModalWidget();
            })) << item
                << ' ' << c;
            EXPECT_FALSE(editorOpened) << item << ' ' << c;
            EXPECT_EQ(script.unexpectedMessages(), QStringList{g.gDialogTxt[400]}) << item << ' ' << c;
        }
        auto* quick = browser->findChild<QPushButton*>(QStringLiteral("SSCommand5"));
        ASSERT_TRUE(quick);
        ModalScript script;
        script.expect(QStringLiteral("frmFastEntry"), [](QWidget& w) { static_cast<QDialog&>(w).reject(); });
        quick->click();
        EXPECT_TRUE(testsupport::waitFor([&] {
            return !script.unexpectedMessages().isEmpty() && !QApplication::activeModalWidget();
        })) << c;
        EXPECT_EQ(script.unexpectedMessages(), QStringList{g.gDialogTxt[400]}) << c;
    }
    closeCollection();
}

// A jump as the search window sends it, to an entry that the skip box's prefix, or then the
// filter, hides: the entry is reached, the filter's reset is said, and the count and the paging
// arrows are those of the list shown.
TEST_F(MainRoad, AJumpReachesAnEntryThatTheSkipBoxOrTheFilterHides) {
    createDictionary();
    shell::Shared& g = shell::shared();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    for (int i = 0; i < 60; ++i)
        addMainEntry(*g.gDB, QStringLiteral("Mast%1").arg(i, 2, 10, QLatin1Char('0')));
    const std::int32_t zaun = addMainEntry(*g.gDB, QStringLiteral("Zaun"));
    const std::int32_t dach = addMainEntry(*g.gDB, QStringLiteral("Dach"));
    browser->formInit();
    auto* skip = browser->findChild<QLineEdit*>(QStringLiteral("Text3"));
    ASSERT_TRUE(skip);
    QTest::keyClicks(skip, QStringLiteral("Ma"));
    ASSERT_EQ(browser->session().lines().size(), 50);
    const auto jump = [&](std::int32_t id) {
        g.gWortID = id;
        ModalScript script;
        shell::window::sendHiddenButtonSignal(browser, shell::window::HiddenButton::JumpToEntry,
                                              shell::window::MouseCode::RightDown);
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
        return script.unexpectedMessages();
    };
    auto* count = browser->findChild<QLabel*>(QStringLiteral("Label3"));
    auto* previous = browser->findChild<QPushButton*>(QStringLiteral("SSCommand1_0"));
    auto* next = browser->findChild<QPushButton*>(QStringLiteral("SSCommand1_1"));
    ASSERT_TRUE(count && previous && next);
    EXPECT_EQ(jump(zaun), QStringList());
    EXPECT_EQ(listedTerms(*browser), QStringList{QStringLiteral("Zaun")});
    EXPECT_TRUE(skip->text().isEmpty());
    EXPECT_EQ(g.gShownWortID, zaun);
    EXPECT_EQ(count->text(), browser::countText(1, g.gLabelTxt[288]));
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_FALSE(next->isEnabled());

    // A filter by an attribute that the new entries do not carry hides them.
    {
        ModalScript script;
        script.expect(QStringLiteral("frmFilter"), [](QWidget& w) {
            auto* list = w.findChild<QListWidget*>(QStringLiteral("Combo2"));
            ASSERT_TRUE(list && list->count() > 0);
            list->item(0)->setSelected(true);
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        lexo::testsupport::found<QPushButton>(*browser, QStringLiteral("SSCommand2"))->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    }
    ASSERT_FALSE(listedTerms(*browser).contains(QStringLiteral("Dach")));
    EXPECT_EQ(jump(dach), QStringList{g.gDialogTxt[182]});
    EXPECT_EQ(listedTerms(*browser), QStringList{QStringLiteral("Dach")});
    EXPECT_EQ(g.gShownWortID, dach);
    EXPECT_EQ(lexo::testsupport::found<QLabel>(*browser, QStringLiteral("Label1"))->text(), g.gLabelTxt[28]);

    // An entry that is gone is still an error for the log, not a new entry.
    const QStringList gone = jump(dach + 1000);
    ASSERT_EQ(gone.size(), 1);
    EXPECT_FALSE(gone.front().contains(g.gDialogTxt[79]));
}

// Tab goes through the boxes of each window as they are shown: down the page, and along a row
// from left to right.
TEST_F(MainRoad, TabFollowsTheBoxesAsShownInEveryDialog) {
    QStringList wrong;
    const auto check = [&wrong](const QString& window) {
        return [&wrong, window](QWidget& w) {
            for (const QString& step : testsupport::tabStepsAgainstPlaces(w))
                wrong << window + QStringLiteral(": ") + step;
        };
    };
    {
        ModalScript script;
        script.expect(QStringLiteral("frmChooseDBType"), [&](QWidget& w) {
            check(QStringLiteral("frmChooseDBType"))(w);
            QTest::mouseClick(static_cast<database::CollectionKindDialog&>(w).panel(1), Qt::LeftButton);
        });
        script.expect(QStringLiteral("QFileDialog"), chooseFile(home_.filePath(QStringLiteral("Probe.LXD"))));
        script.expect(QStringLiteral("firstent"), [&](QWidget& w) {
            check(QStringLiteral("firstent"))(w);
            static_cast<QDialog&>(w).reject();
        });
        main().runItem(QStringLiteral("mnuNew"));
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    }
    createDictionary();
    const struct {
        const char* item;
        const char* window;
    } dialogs[] = {
        {"mnuEditEntry", "frmEintrag"},       {"mnuRelinkEntry", "frmRelink"},
        {"mnuLexomantConfig", "frmConfig"},   {"mnuBackup", "frmBackup"},
        {"mnuEnvironment", "frmEnvironment"},
    };
    for (const auto& d : dialogs) {
        ModalScript script;
        const QString window = QString::fromLatin1(d.window);
        script.expect(window, [&, window](QWidget& w) {
            check(window)(w);
            static_cast<QDialog&>(w).reject();
        });
        main().runItem(QString::fromLatin1(d.item));
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); })) << d.item;
    }
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    {
        ModalScript script;
        script.expect(QStringLiteral("frmFastEntry"), [&](QWidget& w) {
            check(QStringLiteral("frmFastEntry"))(w);
            static_cast<QDialog&>(w).reject();
        });
        lexo::testsupport::found<QPushButton>(*browser, QStringLiteral("SSCommand5"))->click();
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    }
    EXPECT_EQ(wrong, QStringList());
}

// The link box of the entry editor holds "HTTP://" at first: a full address typed after it
// replaces it and is stored as typed.
TEST_F(MainRoad, AFullLinkAddressTypedAfterThePrefillIsStoredAsTyped) {
    createCollection(Kind::LinkCollection);
    ModalScript script;
    QString shown;
    script.expect(QStringLiteral("frmEintrag"), [&shown](QWidget& w) {
        auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        auto* url = w.findChild<QLineEdit*>(QStringLiteral("Text8"));
        ASSERT_TRUE(tabs && url);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(url))
                tabs->setCurrentIndex(i);
        ASSERT_TRUE(url->isVisible() && url->isEnabled());
        QTest::keyClicks(w.findChild<QLineEdit*>(QStringLiteral("Text7")), QStringLiteral("Erika"));
        url->setFocus();
        url->setCursorPosition(url->text().size());
        QTest::keyClicks(url, QStringLiteral("https://erika.example.org"));
        shown = url->text();
        lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command5"))->click();
        lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command1_2"))->click();
    });
    main().runItem(QStringLiteral("mnuEditEntry"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_EQ(shown, QStringLiteral("https://erika.example.org"));
    EXPECT_EQ(shell::shared().gDB->scalar(QStringLiteral("SELECT URL FROM URL")).toString(),
              QStringLiteral("https://erika.example.org"));
}

namespace {

// The road on the smallest screen the program is made for.
class SmallScreenRoad : public MainRoad {
protected:
    void SetUp() override {
        smallScreen_ = testsupport::ensureApplicationOnSmallScreen("app_road_tests");
        MainRoad::SetUp();
    }
    bool smallScreen_ = false;
};

int rowsInView(const QTableView& grid) {
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    return grid.viewport()->height() / std::max(rowHeight, 1);
}

} // namespace

// On a 1280 x 800 screen: a long description does not hold the main window wide, the browser
// follows the main window's size, and the grids of the entry editor show several rows, also the
// meanings while the sound frame shows.
TEST_F(SmallScreenRoad, WindowsAndGridsUseTheRoomTheyHave) {
    if (!smallScreen_)
        GTEST_SKIP() << "the application was made on another screen by an earlier test";
    createDictionary();
    shell::Shared& g = shell::shared();
    g.gDB->execute(
        QStringLiteral("UPDATE Sprache SET Kurzbeschreibung = '%1'")
            .arg(QString(25, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("Fachwort "))));
    main().showDBHeader();
    EXPECT_LE(main().minimumSizeHint().width(), 1024);
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    QMdiSubWindow* sub = main().mdiArea()->currentSubWindow();
    ASSERT_TRUE(sub);
    main().resize(1024, 700);
    QApplication::processEvents();
    const QSize small = sub->size();
    main().resize(1280, 780);
    QTRY_VERIFY(sub->width() > small.width() + 150);
    EXPECT_GT(sub->height(), small.height() + 40);

    g.gSoundDevice = true;
    int meaningRows = 0;
    int crossReferenceRows = 0;
    bool soundShown = false;
    ModalScript script;
    script.expect(QStringLiteral("frmEintrag"), [&](QWidget& w) {
        soundShown = lexo::testsupport::found<QWidget>(w, QStringLiteral("Frame10"))->isVisible();
        meaningRows = rowsInView(*w.findChild<QTableView*>(QStringLiteral("DataGrid1")));
        auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        tabs->setCurrentIndex(8);
        QApplication::processEvents();
        crossReferenceRows = rowsInView(*w.findChild<QTableWidget*>(QStringLiteral("DataGrid6")));
        static_cast<QDialog&>(w).reject();
    });
    main().runItem(QStringLiteral("mnuEditEntry"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    g.gSoundDevice = false;
    EXPECT_TRUE(soundShown);
    EXPECT_GE(meaningRows, 4);
    EXPECT_GE(crossReferenceRows, 8);
}
