#include "AppController.h"

#include "shell/InterfaceLanguage.h"
#include "shell/ProgramFolders.h"
#include "shell/Shared.h"
#include "shell/SoundOutputProbe.h"
#include "shell/SplashWindow.h"
#include "shell/StartupSequence.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexomant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lexomant"));

    using namespace lexo::shell;
    applyInterfaceLanguage(app, UILanguage::German);
    const SystemSoundOutputProbe sound;
    StartupSequence startup(shared(), standardProgramFolders(QCoreApplication::applicationDirPath()), sound);
    lexo::app::AppController controller(startup);
    SplashWindow splash(startup);
    QObject::connect(&splash, &SplashWindow::timerElapsed, &controller, [&] {
        controller.showMainWindow();
        splash.close();
    });
    splash.start();
    return app.exec();
}
