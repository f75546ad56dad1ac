// Pictures of every offered type on the road of a user: loaded in the entry editor, shown there
// and in the word browser, copied to the clipboard.
#include "MainRoadFixture.h"
#include "PictureSamples.h"

#include "Checked.h"
#include "browser/WordBrowserWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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
        clickLine(*browser, 0);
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
    clickLine(*browser, 0);
    EXPECT_TRUE(lexo::testsupport::found<QToolButton>(*browser, QStringLiteral("Image2"))->isVisible());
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
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    EXPECT_TRUE(asked.startsWith(g.gDialogTxt[395])) << asked.toStdString();
    EXPECT_TRUE(asked.contains(entry)) << asked.toStdString();
    EXPECT_FALSE(QFile::exists(home_.filePath("started")));
}

// Pictures brought in by the picture import: one entry each, shown in the browser.
TEST_F(MainRoad, PicturesOfTheImportShowInTheBrowser) {
    createDictionary();
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_TRUE(browser);
    QTemporaryDir samples;
    const QStringList types{QStringLiteral("pcx"), QStringLiteral("wmf"), QStringLiteral("tga")};
    QStringList names;
    for (const QString& type : types)
        names << QFileInfo(testsupport::writePictureSample(samples.path(), QStringLiteral("bild"), type))
                     .fileName();
    main().runItem(QStringLiteral("mnuImportPictureFiles"));
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMultiFileSelect") && w->isVisible())
            window = w;
    ASSERT_TRUE(window);
    lexo::testsupport::found<QLineEdit>(*window, QStringLiteral("TextBox1"))->setText(QStringLiteral("Bild"));
    ModalScript script;
    const QString folder = samples.path();
    script.expect(QStringLiteral("QFileDialog"), [folder, names](QWidget& w) {
        auto& files = static_cast<QFileDialog&>(w);
        files.setDirectory(folder);
        lexo::testsupport::found<QLineEdit>(files, QStringLiteral("fileNameEdit"))
            ->setText(QLatin1Char('"') + names.join(QStringLiteral("\" \"")) + QLatin1Char('"'));
        QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
    });
    lexo::testsupport::found<QPushButton>(*window, QStringLiteral("Command1_0"))->click();
    ASSERT_TRUE(script.done());
    lexo::testsupport::found<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    lexo::testsupport::found<QPushButton>(*window, QStringLiteral("Command1_2"))->click();
    browser->formInit();
    auto* list = browser->findChild<QListView*>(QStringLiteral("List2"));
    int shown = 0;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        if (!list->model()->index(row, 0).data().toString().startsWith(QStringLiteral("Bild")))
            continue;
        auto* picture = browser->findChild<QLabel*>(QStringLiteral("Picture2"));
        EXPECT_FALSE(picture->pixmap().isNull()) << row;
        shown += picture->pixmap().isNull() ? 0 : 1;
    }
    EXPECT_EQ(shown, types.size());
}

} // namespace
