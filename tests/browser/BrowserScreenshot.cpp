// Saves pictures of the word browser on a small collection: /tmp/browser_<tab>.png.
#include "WordBrowserWindowFixture.h"

#include "RecordingBrowserHost.h"
#include "browser/WordBrowserWindow.h"

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QTabWidget>

using namespace lexo;
using namespace lexo::browser;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    {
        testing::Collection c;
        testing::openSmallCollection(c);
        shell::Shared& g = shell::shared();
        // A picture for the entry, drawn here so the shot shows the picture frame.
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(QColor(70, 130, 180));
        QPainter(&picture).fillRect(100, 60, 120, 100, QColor(230, 200, 60));
        picture.save(g.gMediaFolder + QStringLiteral("haus.png"));
        g.gDB->execute("UPDATE Woerterbuch SET Bild = 'haus.png' WHERE Begriff = 'Haus'");
        testing::RecordingBrowserHost host;
        WordBrowserWindow w(g, host);
        w.resize(1000, 640);
        w.show();
        w.load();
        app.processEvents();
        auto* list = w.findChild<QListView*>(QStringLiteral("List2"));
        for (int i = 0; i < w.session().lines().size(); ++i)
            if (w.session().lines().at(i).text.startsWith(QStringLiteral("Haus")))
                list->setCurrentIndex(list->model()->index(i, 0));
        app.processEvents();
        for (int tab = 0; tab < w.detailTabs()->count(); ++tab) {
            w.detailTabs()->setCurrentIndex(tab);
            app.processEvents();
            w.grab().save(QStringLiteral("/tmp/browser_%1.png").arg(tab));
        }
    }
    shell::shared().gDB.reset();
    return 0;
}
