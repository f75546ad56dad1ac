#include "EarlierVersionCommand.h"
#include "exchange/common/ImportTexts.h"

#include "EarlierVersionImport.h"
#include "NewCollectionDialog.h"
#include "exchange/common/CollectionFiles.h"
#include "exchange/foreign/AccessSource.h"

#include "database/flat/FlatTableBuild.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/StandardRows.h"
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

namespace lexo::exchange {

namespace {

const QString kFilter = QStringLiteral("Lexomant (*.lxd *.LXD)");

// The source is checked before anything is made, so a refused file leaves no new one behind.
bool acceptedSource(shell::Shared& g, shell::window::MainWindow& window, const QString& source) {
    window.statusLine().setStatusText(g.gLabelTxt[LabelTxt::OpeningCollection] +
                                          g.gLabelTxt[shell::LabelTxt::StatusSuffix],
                                      shell::window::StatusSuffix::Append);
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
        shell::showMessage(g.gDialogTxt[DialogTxt::ChosenFileNotFrom], shell::MsgButtons::Ok,
                           shell::MsgIcon::Exclamation, g.gLabelTxt[shell::LabelTxt::ProgramName], &window);
        return false;
    }
    return shell::showMessage(g.gDialogTxt[DialogTxt::MayTakeSomeTime], shell::MsgButtons::YesNo,
                              shell::MsgIcon::Question, g.gLabelTxt[shell::LabelTxt::ProgramName],
                              &window) == 6;
}

void build(const QString& source, const QString& target, const MediaPlan& media) {
    const QString partial = partialFileOf(target);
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
        putPartialInPlace(target);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
}

} // namespace

void runEarlierVersionImport(shell::window::MainWindow& window) {
    shell::Shared& g = shell::shared();
    if (g.gDB) {
        if (shell::showMessage(g.gDialogTxt[DialogTxt::OpenCollectionClosedNew], shell::MsgButtons::YesNo,
                               shell::MsgIcon::Question, g.gLabelTxt[LabelTxt::CloseCollection],
                               &window) != 6)
            return;
        window.registry().call(QStringLiteral("CloseCommand"));
        if (g.gDB)
            return;
    }
    const QString source = QFileDialog::getOpenFileName(
        &window, g.gLabelTxt[LabelTxt::ChooseSourceCollection], g.gAppDataPath, kFilter);
    if (source.isEmpty())
        return;
    g.gSourceDBPath = source;
    if (!acceptedSource(g, window, source))
        return;
    const QString target = askNewCollectionPath(g, &window, source);
    if (target.isEmpty())
        return;
    const QString media = mediaFolderOf(target);
    CollectionImportChoice kinds;
    kinds.attachments = false; // sounds and pictures only
    const MediaPlan plan = planMediaCopy(source, media + QLatin1Char('/'), kinds);
    window.statusLine().setStatusText(g.gLabelTxt[LabelTxt::TakingOverData] +
                                          g.gLabelTxt[shell::LabelTxt::StatusSuffix],
                                      shell::window::StatusSuffix::Append);
    QStringList notCopied;
    try {
        shell::BusyCursor busy;
        build(source, target, plan);
        notCopied = copyMedia(plan);
        logSkippedMedia(plan, QStringLiteral("frmMDI"));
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
    shell::showMessage(g.gDialogTxt[shell::DialogTxt::TheFile] + QStringLiteral(" ") + source +
                           QStringLiteral(" ") + g.gDialogTxt[DialogTxt::WasImportedInto] +
                           QStringLiteral(" ") + target + QStringLiteral("! ") +
                           g.gDialogTxt[DialogTxt::NewCollectionClosedNow],
                       shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                       g.gLabelTxt[shell::LabelTxt::ProgramName], &window);
}

} // namespace lexo::exchange
