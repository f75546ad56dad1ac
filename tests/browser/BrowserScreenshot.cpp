// Saves pictures of the word browser on a small collection: /tmp/browser_<tab>.png.
#include "WordBrowserWindowFixture.h"

#include "browser/WordBrowserWindow.h"

#include <QApplication>
#include <QListView>
#include <QTabWidget>

using namespace lexo;
using namespace lexo::browser;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    {
        testing::Collection c;
        testing::openSmallCollection(c);
        shell::Shared& g = shell::shared();
        WordBrowserWindow w(g, {});
        w.resize(1000, 640);
        w.show();
        w.load();
        app.processEvents();
        auto* list = w.findChild<QListView*>(QStringLiteral("List2"));
        for (int i = 0; i < w.session().lines().size(); ++i)
            if (w.session().lines().at(i).text.startsWith(QStringLiteral("Haus")))
                list->setCurrentIndex(list->model()->index(i, 0));
        app.processEvents();
        for (int tab : {0, 1, 3, 6}) {
            w.detailTabs()->setCurrentIndex(tab);
            app.processEvents();
            w.grab().save(QStringLiteral("/tmp/browser_%1.png").arg(tab));
        }
    }
    shell::shared().gDB.reset();
    return 0;
}
