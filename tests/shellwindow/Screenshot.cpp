// Renders the main window, with a collection header shown, to a PNG file.
#include "TestTexts.h"

#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lexo::shell::window::test::loadTextsFromSources();
    lexo::shell::window::MainWindow w;
    w.registry().add(QStringLiteral("frmWoerter"), [&w] {
        auto* browser = new QLabel(QStringLiteral("(word list)"));
        browser->setAlignment(Qt::AlignCenter);
        browser->setWindowTitle(QStringLiteral("Words.lxd"));
        w.addChildWindow(browser);
    });
    w.addOpenPath(QStringLiteral("/home/user/Lexomant/Words.lxd"));
    w.frameState().applyCollectionMenus(1, 0);
    w.refreshFrame();
    w.runItem(QStringLiteral("SSCommand1"));
    w.frameState().showWordListToolbar();
    w.refreshFrame();
    w.resize(1100, 700);
    w.show();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("mainwindow.png");
    QTimer::singleShot(500, [&] {
        w.grab().save(out);
        app.quit();
    });
    return app.exec();
}
