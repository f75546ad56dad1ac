// Pictures of every offered type on the road of a user: loaded in the entry editor, shown there
// and in the word browser, copied to the clipboard.
#include "MainRoadFixture.h"
#include "PictureSamples.h"

#include "browser/WordBrowserWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

using namespace lexo;
using namespace lexo::app::test;

namespace {

void chooseFile(QWidget& w, const QString& path) {
    auto& files = static_cast<QFileDialog&>(w);
    files.selectFile(path);
    if (auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
}

// Edit, picture tab, load the file, save; whether the editor showed it.
bool loadPictureInEditor(shell::window::MainWindow& main, const QString& file) {
    bool shown = false;
    ModalScript script;
    script.expect(QStringLiteral("frmEintrag"), [&shown, file](QWidget& w) {
        w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(6);
        ModalScript dialog;
        dialog.expect(QStringLiteral("QFileDialog"), [file](QWidget& d) { chooseFile(d, file); });
        w.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
        auto* picture = w.findChild<QLabel*>(QStringLiteral("Picture1"));
        shown = dialog.done() && picture && !picture->pixmap().isNull();
        w.findChild<QPushButton*>(QStringLiteral("Command1_2"))->click();
    });
    main.runItem(QStringLiteral("mnuEditEntry"));
    QTest::qWait(50);
    return script.done() && shown;
}

void selectFirstLine(browser::WordBrowserWindow& browser) {
    auto* list = browser.findChild<QListView*>();
    ASSERT_TRUE(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
}

TEST_F(MainRoad, PicturesOfEveryOfferedTypeShowInTheEditorAndTheBrowser) {
    createDictionary();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    QTemporaryDir samples;
    for (const QString& type : testsupport::decodablePictureTypes()) {
        const QString file = testsupport::writePictureSample(samples.path(), QStringLiteral("foto"), type);
        ASSERT_FALSE(file.isEmpty()) << type.toStdString();
        EXPECT_TRUE(loadPictureInEditor(main(), file)) << type.toStdString();
        // The browser shows the saved entry's picture at its next selection.
        selectFirstLine(*browser);
        auto* picture = browser->findChild<QLabel*>(QStringLiteral("Picture2"));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixmap().size(), testsupport::pictureSampleSize(type)) << type.toStdString();
        QAction* copy = main().action(QStringLiteral("mnuCopyPicture"));
        ASSERT_TRUE(copy->isEnabled()) << type.toStdString();
        copy->trigger();
        EXPECT_EQ(QApplication::clipboard()->image().size(), testsupport::pictureSampleSize(type))
            << type.toStdString();
    }
}

TEST_F(MainRoad, APictureWhoseFileIsGoneKeepsCopyOnAndCopyingSaysSo) {
    createDictionary();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    QTemporaryDir samples;
    const QString file =
        testsupport::writePictureSample(samples.path(), QStringLiteral("foto"), QStringLiteral("png"));
    ASSERT_TRUE(loadPictureInEditor(main(), file));
    const shell::Shared& g = shell::shared();
    for (const QString& name : QDir(g.gMediaFolder).entryList({QStringLiteral("*.png")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(g.gMediaFolder + name));
    selectFirstLine(*browser);
    EXPECT_TRUE(browser->findChild<QToolButton*>(QStringLiteral("Image2"))->isVisible());
    QAction* copy = main().action(QStringLiteral("mnuCopyPicture"));
    ASSERT_TRUE(copy->isEnabled());
    ModalScript script;
    copy->trigger();
    ASSERT_EQ(script.unexpectedMessages().size(), 1);
    EXPECT_TRUE(script.unexpectedMessages().front().startsWith(g.gDialogTxt[392]));
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
}

// A collection from elsewhere: a desktop entry in its media folder opens only after a question
// that names it; answered No, nothing starts.
TEST_F(MainRoad, ADesktopEntryAttachedInTheMediaFolderAsksFirstNamingIt) {
    createDictionary();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    shell::Shared& g = shell::shared();
    const QString entry = g.gMediaFolder + QStringLiteral("start.desktop");
    {
        QFile f(entry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nExec=touch " + home_.filePath("started").toUtf8() + "\n");
    }
    g.gDB->execute(
        QStringLiteral("INSERT INTO Attachment (ID_Woerterbuch, AttachmentName, Attachment) SELECT "
                       "ID_Woerterbuch, 'Start', 'start.desktop' FROM Woerterbuch"));
    // The word list read again, as a letter click does, shows the entry with its attachment.
    browser->formInit();
    browser->detailTabs()->setCurrentIndex(5);
    auto* grid = browser->findChild<QTableWidget*>(QStringLiteral("dbGridAttachment"));
    ASSERT_TRUE(grid);
    ASSERT_GE(grid->rowCount(), 1);
    QString asked;
    ModalScript script;
    script.expect(QStringLiteral("QMessageBox"), [&asked](QWidget& w) {
        auto& box = static_cast<QMessageBox&>(w);
        asked = box.text();
        box.button(QMessageBox::No)->click();
    });
    ASSERT_TRUE(grid->item(0, 3)) << grid->rowCount();
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("start.desktop"));
    const QRect cell = grid->visualRect(grid->model()->index(0, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::qWait(100);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(asked.startsWith(g.gDialogTxt[395])) << asked.toStdString();
    EXPECT_TRUE(asked.contains(entry)) << asked.toStdString();
    EXPECT_FALSE(QFile::exists(home_.filePath("started")));
}

} // namespace
