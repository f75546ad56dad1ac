#include "InverseCommand.h"

#include "InverseDictionary.h"

#include "database/NewLocalDB.h"
#include "jet/Database.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"
#include "shell/window/BusyCursor.h"
#include "shell/window/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace lexo::exchange {

namespace {

QString withoutExtension(const QString& path) {
    return path.left(path.size() - 4);
}

// The new file is built beside the chosen one and put in its place only when complete.
QString buildFile(const QString& target) {
    return target + QStringLiteral(".partial");
}

bool samePath(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The companion folder of a replaced collection holds that collection's media; its files go
// only when the user agrees.
void clearReplacedMedia(shell::Shared& g, QWidget* parent, const QString& folder) {
    QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files);
    if (files.isEmpty())
        return;
    const QString text =
        g.gDialogTxt[6] + QStringLiteral(" ") + folder + QStringLiteral(" ") + g.gDialogTxt[7];
    if (shell::showMessage(text, shell::MsgButtons::YesNo, shell::MsgIcon::Exclamation, g.gLabelTxt[1],
                           parent) != 6)
        return;
    for (const QString& f : files)
        dir.remove(f);
}

} // namespace

void runInverseTranslation(shell::window::MainWindow& window) {
    shell::Shared& g = shell::shared();
    if (!g.gDB || g.gProjektTyp != 1)
        return;
    if (shell::showMessage(g.gDialogTxt[64], shell::MsgButtons::YesNo, shell::MsgIcon::Question,
                           g.gLabelTxt[2], &window) != 6)
        return;
    const QString source = g.gDBPath;
    g.gSourceDBPath = source;
    window.registry().call(QStringLiteral("CloseCommand"));
    if (g.gDB)
        return;
    QString target = QFileDialog::getSaveFileName(&window, g.gLabelTxt[3], g.gAppDataPath,
                                                  QStringLiteral("Lexomant (*.lxd *.LXD)"));
    if (target.isEmpty())
        return;
    if (!QFileInfo(target).fileName().contains(QLatin1Char('.')))
        target += QStringLiteral(".LXD");
    // The source is read while the new file is written: it can never be the new file.
    if (samePath(source, target))
        return;
    const bool replaces = QFile::exists(target);
    const QString media = withoutExtension(target);
    const QString partial = buildFile(target);
    window.statusLine().setStatusText(g.gLabelTxt[325] + QStringLiteral(" ") + source + QStringLiteral(" ") +
                                          g.gLabelTxt[11] + QStringLiteral(" ") + target + g.gLabelTxt[7],
                                      shell::window::StatusSuffix::Append);
    try {
        shell::BusyCursor busy;
        QFile::remove(partial);
        {
            std::unique_ptr<jet::Database> db = database::NewLocalDB(partial);
            buildInverseDictionary(*db, source, {target, media + QLatin1Char('/'), QDate::currentDate()});
        }
        if (replaces && !QFile::remove(target))
            throw shell::ShellError(shell::RuntimeError::PathFileAccess,
                                    QStringLiteral("%1 cannot be replaced.").arg(target));
        if (!QFile::rename(partial, target))
            throw shell::ShellError(shell::RuntimeError::PathFileAccess,
                                    QStringLiteral("%1 cannot be written.").arg(target));
    } catch (const std::exception& e) {
        QFile::remove(partial);
        window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
        shell::LogError(e, QStringLiteral("frmMDI"));
        return;
    }
    window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
    if (replaces)
        clearReplacedMedia(g, &window, media);
    g.gMediaFolder = media + QLatin1Char('/');
    shell::showMessage(g.gDialogTxt[9] + QStringLiteral(" ") + source + QStringLiteral(" ") +
                           g.gDialogTxt[63] + QStringLiteral(" ") + target + QStringLiteral("! ") +
                           g.gDialogTxt[98],
                       shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, g.gLabelTxt[1], &window);
}

} // namespace lexo::exchange
