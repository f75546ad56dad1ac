// Renders the main window with a collection open and one word list to a PNG file.
#include "TestTexts.h"

#include "database/schema/NewLocalDB.h"
#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

#include "jet/Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

using namespace lexo;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::window::test::loadTextsFromSources();
    shell::Shared& g = shell::shared();
    QTemporaryDir dir;
    g.gAppPath = dir.path();
    QDir(dir.path()).mkpath(QStringLiteral("flags"));
    for (const char* flag : {"de.png", "gb.png"})
        QFile::copy(QStringLiteral("/usr/share/flags/countries/16x11/") + QLatin1String(flag),
                    dir.filePath(QStringLiteral("flags/")) + QLatin1String(flag));
    g.gDBPath = dir.filePath(QStringLiteral("Fachwörter.lxd"));
    g.gDB = database::NewLocalDB(g.gDBPath);
    {
        jet::Recordset row = g.gDB->openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Dynaset);
        row.addNew();
        row.setValue(QStringLiteral("UebersetzungVon"), QStringLiteral("Deutsch"));
        row.setValue(QStringLiteral("UebersetzungNach"), QStringLiteral("Englisch (Großbritannien)"));
        row.setValue(QStringLiteral("Kurzbeschreibung"), QStringLiteral("Fachwörter der Technik"));
        row.update();
        jet::Recordset langs = g.gDB->openRecordset(QStringLiteral("Sprachen"), jet::RecordsetType::Dynaset);
        for (const auto& [name, flag] :
             {std::pair{"Deutsch", "de.png"}, std::pair{"Englisch (Großbritannien)", "gb.png"}}) {
            langs.addNew();
            langs.setValue(QStringLiteral("Sprache"), QString::fromUtf8(name));
            langs.setValue(QStringLiteral("Flagge"), QString::fromLatin1(flag));
            langs.update();
        }
    }
    g.gDBOpen = true;
    g.gProjektTyp = 1;

    shell::window::MainWindow w;
    w.registry().add(QStringLiteral("frmWoerter"), [&w] {
        auto* browser = new QLabel(QStringLiteral("(word list)"));
        browser->setAlignment(Qt::AlignCenter);
        browser->setWindowTitle(QStringLiteral("Fachwörter.lxd"));
        w.addChildWindow(browser);
    });
    w.addOpenPath(g.gDBPath);
    w.resize(1100, 700);
    w.show();
    w.showDBHeader();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("mainwindow.png");
    QTimer::singleShot(200, [&] {
        w.runItem(QStringLiteral("SSCommand1"));
        w.frameState().showWordListToolbar();
        w.refreshFrame();
    });
    QTimer::singleShot(800, [&] {
        w.grab().save(out);
        g.gDBOpen = false; // leave the file as it is; no exit command here
        app.quit();
    });
    return app.exec();
}
