// What a user meets in the windows along the main road: the full-screen picture, a collection
// opened read-only, jumps to hidden entries, the tab order and the room the windows take.
#include "MainRoadFixture.h"
#include "PictureSamples.h"

#include "browser/WordBrowserWindow.h"
#include "jet/Database.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>

using namespace lexo;
using namespace lexo::app::test;

namespace {

void chooseFileIn(QWidget& w, const QString& path) {
    auto& files = static_cast<QFileDialog&>(w);
    files.selectFile(path);
    if (auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
}

// Edit, picture tab, load the file, save.
bool savePicture(shell::window::MainWindow& main, const QString& file) {
    ModalScript script;
    script.expect(QStringLiteral("frmEintrag"), [file](QWidget& w) {
        w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(6);
        ModalScript dialog;
        dialog.expect(QStringLiteral("QFileDialog"), [file](QWidget& d) { chooseFileIn(d, file); });
        w.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
        w.findChild<QPushButton*>(QStringLiteral("Command1_2"))->click();
    });
    main.runItem(QStringLiteral("mnuEditEntry"));
    QTest::qWait(50);
    return script.done();
}

void clickLine(browser::WordBrowserWindow& browser, int row) {
    auto* list = browser.findChild<QListView*>(QStringLiteral("List2"));
    ASSERT_TRUE(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, 0)).center());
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
    ASSERT_TRUE(savePicture(main(), file));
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
    QTest::qWait(50);
    EXPECT_TRUE(script.done());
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
        main().runItem(QStringLiteral("mnuClose"));
        QTest::qWait(50);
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
            QTest::qWait(100);
            ASSERT_TRUE(script.done()) << c;
        }
        ASSERT_TRUE(g.gDB) << c;
        ASSERT_TRUE(g.gDB->isReadOnly()) << c;
        EXPECT_TRUE(main().windowTitle().endsWith(QStringLiteral("[schreibgeschützt]")))
            << main().windowTitle().toStdString();
        for (const char* item : {"mnuImport", "mnuImportPictureFiles", "mnuImportFullText"})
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
            QTest::qWait(50);
            EXPECT_FALSE(editorOpened) << item << ' ' << c;
            EXPECT_EQ(script.unexpectedMessages(), QStringList{g.gDialogTxt[400]}) << item << ' ' << c;
        }
        auto* quick = browser->findChild<QPushButton*>(QStringLiteral("SSCommand5"));
        ASSERT_TRUE(quick);
        ModalScript script;
        script.expect(QStringLiteral("frmFastEntry"), [](QWidget& w) { static_cast<QDialog&>(w).reject(); });
        quick->click();
        QTest::qWait(50);
        EXPECT_EQ(script.unexpectedMessages(), QStringList{g.gDialogTxt[400]}) << c;
    }
    main().runItem(QStringLiteral("mnuClose"));
    QTest::qWait(50);
}
