// Not a test: saves pictures of some tabs of the configuration dialog on a small collection
// (run under xvfb-run or offscreen to look at them). Argument: the output folder.
#include "ConfigFixture.h"

#include "config/ConfigDialog.h"

#include <QApplication>
#include <QTabWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    lexo::config::testing::ConfigCollection c;
    lexo::config::ConfigDialog dialog(c.g, {});
    dialog.load();
    dialog.resize(760, 560);
    dialog.show();
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (int tab : {0, 3, 6, 7, 10, 12, 13}) {
        tabs->setCurrentIndex(tab);
        app.processEvents();
        dialog.grab().save(QStringLiteral("%1/config-tab%2.png").arg(out).arg(tab));
    }
    return 0;
}
