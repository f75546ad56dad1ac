// What a user meets in the windows along the main road: the full-screen picture, a collection
// opened read-only, jumps to hidden entries, the tab order and the room the windows take.
#include "MainRoadFixture.h"
#include "PictureSamples.h"

#include "browser/WordBrowserWindow.h"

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

