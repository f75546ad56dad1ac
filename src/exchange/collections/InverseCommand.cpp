#include "InverseCommand.h"
#include "exchange/common/ImportTexts.h"

#include "InverseDictionary.h"
#include "NewCollectionDialog.h"
#include "exchange/common/CollectionFiles.h"

#include "database/schema/NewLocalDB.h"
#include "jet/Database.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"
#include "shell/window/MainWindow.h"

#include <QDir>
#include <QFile>

namespace lexo::exchange {

namespace {

// The companion folder of a replaced collection holds that collection's media; its files go
// only when the user agrees.
void clearReplacedMedia(shell::Shared& g, QWidget* parent, const QString& folder) {
    QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files);
    if (files.isEmpty())
        return;
    const QString text = g.gDialogTxt[DialogTxt::AllFilesMediaFolder] + QStringLiteral(" ") + folder +
                         QStringLiteral(" ") + g.gDialogTxt[DialogTxt::DeletedIfFolderAlready];
    if (shell::showMessage(text, shell::MsgButtons::YesNo, shell::MsgIcon::Exclamation,
                           g.gLabelTxt[shell::LabelTxt::ProgramName], parent) != 6)
        return;
    for (const QString& f : files)
        dir.remove(f);
}

} // namespace

void runInverseTranslation(shell::window::MainWindow& window) {
    shell::Shared& g = shell::shared();
    if (!g.gDB || g.gProjektTyp != 1)
        return;
    if (shell::showMessage(g.gDialogTxt[DialogTxt::InverseDictionaryTargetSource], shell::MsgButtons::YesNo,
                           shell::MsgIcon::Question, g.gLabelTxt[LabelTxt::CloseCollection], &window) != 6)
        return;
    const QString source = g.gDBPath;
    g.gSourceDBPath = source;
    window.registry().call(QStringLiteral("CloseCommand"));
    if (g.gDB)
        return;
    const QString target = askNewCollectionPath(g, &window, source);
    if (target.isEmpty())
        return;
    const bool replaces = QFile::exists(target);
    const QString media = mediaFolderOf(target);
    const QString partial = partialFileOf(target);
    window.statusLine().setStatusText(g.gLabelTxt[LabelTxt::InverseDictionaryFrom] + QStringLiteral(" ") +
                                          source + QStringLiteral(" ") + g.gLabelTxt[LabelTxt::To] +
                                          QStringLiteral(" ") + target +
                                          g.gLabelTxt[shell::LabelTxt::StatusSuffix],
                                      shell::window::StatusSuffix::Append);
    try {
        shell::BusyCursor busy;
        QFile::remove(partial);
        {
            std::unique_ptr<jet::Database> db = database::NewLocalDB(partial);
            buildInverseDictionary(*db, source, {target, media + QLatin1Char('/'), QDate::currentDate()});
        }
        putPartialInPlace(target);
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
    shell::showMessage(g.gDialogTxt[shell::DialogTxt::TheFile] + QStringLiteral(" ") + source +
                           QStringLiteral(" ") + g.gDialogTxt[DialogTxt::WasInvertedInto] +
                           QStringLiteral(" ") + target + QStringLiteral("! ") +
                           g.gDialogTxt[DialogTxt::NewCollectionClosedNow],
                       shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                       g.gLabelTxt[shell::LabelTxt::ProgramName], &window);
}

} // namespace lexo::exchange
