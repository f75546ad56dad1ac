#include "EarlierVersionCommand.h"

#include "AccessSource.h"
#include "EarlierVersionImport.h"

#include "database/FlatTableBuild.h"
#include "database/NewLocalDB.h"
#include "database/StandardRows.h"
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

const QString kFilter = QStringLiteral("Lexomant (*.lxd *.LXD)");

QString withoutExtension(const QString& path) {
    return path.left(path.size() - 4);
}

bool samePath(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The source is checked before anything is made, so a refused file leaves no new one behind.
bool acceptedSource(shell::Shared& g, shell::window::MainWindow& window, const QString& source) {
    window.statusLine().setStatusText(g.gLabelTxt[9] + g.gLabelTxt[7], shell::window::StatusSuffix::Append);
    QString version;
    try {
        version = earlierVersionOf(AccessSource(source));
    } catch (const std::exception& e) {
        window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
        shell::LogError(e, QStringLiteral("frmMDI"));
        return false;
    }
    window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
    g.gDBVersion = version;
    if (version != QLatin1String(kEarlierVersion)) {
        shell::showMessage(g.gDialogTxt[106], shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                           g.gLabelTxt[1], &window);
        return false;
    }
    return shell::showMessage(g.gDialogTxt[105], shell::MsgButtons::YesNo, shell::MsgIcon::Question,
                              g.gLabelTxt[1], &window) == 6;
}

void build(const QString& source, const QString& target, const MediaPlan& media) {
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    try {
        {
            std::unique_ptr<jet::Database> db = database::NewLocalDB(partial);
            importEarlierVersion(*db, AccessSource(source), target, QDate::currentDate(), media);
            database::SilentFlatProgress progress;
            database::BuildFlatTables(*db, database::FlatBuildMode::Full, progress,
                                      [](const jet::JetError& e) {
                                          shell::LogError(e, QString::fromLatin1(shell::SharedModuleSource));
                                      });
            database::GenerateBuchstabenFilter(*db);
            db->execute(QStringLiteral("PARAMETERS pPath Text; UPDATE Info SET DBPath = pPath"),
                        {{QStringLiteral("pPath"), target}});
        }
        if (QFile::exists(target) && !QFile::remove(target))
            throw shell::ShellError(shell::RuntimeError::PathFileAccess,
                                    QStringLiteral("%1 cannot be replaced.").arg(target));
        if (!QFile::rename(partial, target))
            throw shell::ShellError(shell::RuntimeError::PathFileAccess,
                                    QStringLiteral("%1 cannot be written.").arg(target));
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
}

} // namespace

void runEarlierVersionImport(shell::window::MainWindow& window) {
    shell::Shared& g = shell::shared();
    if (g.gDB) {
        if (shell::showMessage(g.gDialogTxt[104], shell::MsgButtons::YesNo, shell::MsgIcon::Question,
                               g.gLabelTxt[2], &window) != 6)
            return;
        window.registry().call(QStringLiteral("CloseCommand"));
        if (g.gDB)
            return;
    }
    const QString source = QFileDialog::getOpenFileName(&window, g.gLabelTxt[686], g.gAppDataPath, kFilter);
    if (source.isEmpty())
        return;
    g.gSourceDBPath = source;
    if (!acceptedSource(g, window, source))
        return;
    QString target = QFileDialog::getSaveFileName(&window, g.gLabelTxt[3], g.gAppDataPath, kFilter);
    if (target.isEmpty())
        return;
    if (!QFileInfo(target).fileName().contains(QLatin1Char('.')))
        target += QStringLiteral(".LXD");
    if (samePath(source, target))
        return;
    const QString media = withoutExtension(target);
    CollectionImportChoice kinds;
    kinds.attachments = false; // sounds and pictures only
    const MediaPlan plan = planMediaCopy(source, media + QLatin1Char('/'), kinds);
    window.statusLine().setStatusText(g.gLabelTxt[479] + g.gLabelTxt[7], shell::window::StatusSuffix::Append);
    QStringList notCopied;
    try {
        shell::BusyCursor busy;
        build(source, target, plan);
        notCopied = copyMedia(plan);
    } catch (const std::exception& e) {
        window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
        shell::LogError(e, QStringLiteral("frmMDI"));
        return;
    }
    window.statusLine().setStatusText({}, shell::window::StatusSuffix::None);
    g.gMediaFolder = media + QLatin1Char('/');
    if (!notCopied.isEmpty())
        shell::LogError(shell::RuntimeError::PathFileAccess, notCopied.join(QStringLiteral(", ")),
                        QStringLiteral("frmMDI"));
    shell::showMessage(g.gDialogTxt[9] + QStringLiteral(" ") + source + QStringLiteral(" ") +
                           g.gDialogTxt[103] + QStringLiteral(" ") + target + QStringLiteral("! ") +
                           g.gDialogTxt[98],
                       shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, g.gLabelTxt[1], &window);
}

} // namespace lexo::exchange
