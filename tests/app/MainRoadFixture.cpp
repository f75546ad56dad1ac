#include "MainRoadFixture.h"
#include "Checked.h"

#include "Wait.h"
#include "browser/WordBrowserWindow.h"
#include "database/open/CollectionKindDialog.h"
#include "database/open/NewCollectionSettingsDialog.h"
#include "publish/PrintWindow.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lexo::app::test {

using testsupport::typeInto;

namespace {

int rowOf(const QListWidget& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i)
        if (lexo::testsupport::checked(list.item(i))->text() == text)
            return i;
    return -1;
}

} // namespace

browser::WordBrowserWindow* activeBrowser(shell::window::MainWindow& main) {
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        if (auto* b = dynamic_cast<browser::WordBrowserWindow*>(sub->widget()))
            return b;
    return nullptr;
}

ModalScript::Action chooseFile(const QString& path) {
    return [path](QWidget& w) {
        auto& files = static_cast<QFileDialog&>(w);
        files.selectFile(path);
        if (auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
    };
}

QStringList listedTerms(browser::WordBrowserWindow& w) {
    QStringList terms;
    for (int i = 0; i < w.session().lines().size(); ++i)
        terms << w.session().lines().at(i).text;
    return terms;
}

void clickLine(browser::WordBrowserWindow& browser, int row) {
    auto* list = browser.findChild<QListView*>(QStringLiteral("List2"));
    ASSERT_TRUE(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, 0)).center());
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool loadPictureInEditor(shell::window::MainWindow& main, const QString& file) {
    bool shown = false;
    ModalScript script;
    script.expect(QStringLiteral("frmEintrag"), [&shown, file](QWidget& w) {
        lexo::testsupport::found<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(6);
        ModalScript dialog;
        dialog.expect(QStringLiteral("QFileDialog"), chooseFile(file));
        lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command4"))->click();
        auto* picture = w.findChild<QLabel*>(QStringLiteral("Picture1"));
        shown = dialog.done() && picture && !picture->pixmap().isNull();
        lexo::testsupport::found<QPushButton>(w, QStringLiteral("Command1_2"))->click();
    });
    main.runItem(QStringLiteral("mnuEditEntry"));
    return testsupport::waitFor([&] { return script.finished(); }) && shown;
}

bool MainRoad::publishTo(const QString& menuItem, const QString& path) {
    main().runItem(menuItem);
    auto* print = main().findChild<publish::PrintWindow*>();
    if (!print)
        return false;
    ModalScript script;
    script.expect(QStringLiteral("QFileDialog"), chooseFile(path));
    lexo::testsupport::found<QPushButton>(*print, QStringLiteral("Command4"))->click();
    return testsupport::waitFor([&] { return script.finished(); });
}

void MainRoad::SetUp() {
    testsupport::ensureApplication("app_road_tests");
    ASSERT_TRUE(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home_.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
    // The build tree's program folder, as the program finds it beside its executable.
    startup_ = std::make_unique<shell::StartupSequence>(
        shell::shared(), shell::standardProgramFolders(QStringLiteral(LEXOMANT_PROGRAM_EXE_DIR)), sound_);
    // The splash window's load, then the main window's, as the program runs them.
    const std::vector<shell::StartupProblem> problems = startup_->splashLoad();
    ASSERT_TRUE(problems.empty()) << problems.front().text.toStdString();
    controller_ = std::make_unique<AppController>(*startup_);
    controller_->showMainWindow();
    main().activateWindow();
    ASSERT_TRUE(testsupport::waitForActive(&main()));
}

void MainRoad::TearDown() {
    if (controller_)
        main().closer().closeDB();
    controller_.reset();
    startup_.reset();
}

void MainRoad::createCollection(Kind kind) {
    const bool dictionary = kind == Kind::Dictionary;
    ModalScript script;
    script.expect(QStringLiteral("frmChooseDBType"), [dictionary](QWidget& w) {
        QTest::mouseClick(static_cast<database::CollectionKindDialog&>(w).panel(dictionary ? 1 : 0),
                          Qt::LeftButton);
    });
    const QString path = collectionPath();
    script.expect(QStringLiteral("QFileDialog"), chooseFile(path));
    script.expect(QStringLiteral("firstent"), [](QWidget& w) {
        auto& settings = static_cast<database::NewCollectionSettingsDialog&>(w);
        // The fonts come preselected: the user only names the first term and the languages.
        for (int i = 0; i < 3; ++i)
            EXPECT_GE(settings.fontList(i)->currentRow(), 0) << "font list " << i;
        QTest::keyClicks(settings.termBox(), QStringLiteral("Haus"));
        lexo::testsupport::found<QLineEdit>(w, QStringLiteral("Text2"))
            ->setText(QStringLiteral("Fachwörter am Bau"));
        settings.sourceLanguages()->setCurrentRow(
            rowOf(*settings.sourceLanguages(), QStringLiteral("Deutsch")));
        settings.targetLanguages()->setCurrentRow(
            rowOf(*settings.targetLanguages(), QStringLiteral("Englisch (Großbritannien)")));
        QTest::mouseClick(settings.okButton(), Qt::LeftButton);
    });
    script.expect(QStringLiteral("frmEintrag"), [dictionary](QWidget& w) {
        for (const char* meaning : {"house", "home"}) {
            if (!dictionary)
                continue;
            typeInto(w.findChild<QLineEdit*>(QStringLiteral("TextBox2")), QString::fromLatin1(meaning));
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("SSCommand16")), Qt::LeftButton);
        }
        lexo::testsupport::found<QPlainTextEdit>(w, QStringLiteral("Text2"))
            ->setPlainText(QStringLiteral("Ein Gebäude mit Dach"));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1_2")), Qt::LeftButton);
    });
    main().runItem(QStringLiteral("mnuNew"));
    EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
    // The one message on the way: the pronunciation's default font is not installed here.
    for (const QString& text : script.unexpectedMessages())
        EXPECT_TRUE(text.contains(QStringLiteral("Arial Unicode MS"))) << text.toStdString();
}

} // namespace lexo::app::test
