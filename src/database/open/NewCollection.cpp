#include "NewCollection.h"

#include "OpenCompanionFolder.h"
#include "OpenTexts.h"
#include "database/rows/CollectionSettings.h"
#include "database/schema/CollectionFileError.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/StandardRows.h"

#include "shell/LogError.h"
#include "shell/PathToURL.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"

#include "jet/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lexo::database {

using shell::MsgButtons;
using shell::MsgIcon;
namespace D = texts::Dialog;
namespace L = texts::Label;

namespace {

void removeCollectionFile(const QString& path) {
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw shell::ShellError(shell::RuntimeError::PathFileAccess,
                                QStringLiteral("The file %1 cannot be deleted").arg(path));
}

} // namespace

QString newCollectionPath(const QString& chosen) {
    const QFileInfo info(chosen);
    QString name = info.fileName();
    if (!name.contains(QLatin1Char('.')))
        name += QStringLiteral(".LXD");
    shell::BlanksToUnderscores(name);
    const qsizetype slash = chosen.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? name : chosen.left(slash + 1) + name;
}

NewCollectionCommand::NewCollectionCommand(shell::Shared& shared, CollectionPrompts& prompts,
                                           CollectionFrameHooks hooks)
    : g_(shared), ui_(prompts), hooks_(std::move(hooks)) {}

void NewCollectionCommand::run() {
    g_.gRefreshWordList = true;
    g_.gNewDBDescription.clear();
    g_.gCancelled = false;
    const std::optional<KindChoice> kind = ui_.chooseKind();
    if (!kind) {
        g_.gCancelled = true;
        return;
    }
    g_.gProjektTyp = kind->projektTyp;
    g_.gBlog = kind->blog;
    if (g_.gDBOpen) {
        g_.gAntwort = ui_.message(g_.gDialogTxt[D::CloseOpenCollection], MsgButtons::YesNo, MsgIcon::Question,
                                  g_.gLabelTxt[L::CloseTitle]);
        if (g_.gAntwort != shell::MsgAnswer::Yes)
            return;
        call(hooks_.closeDB);
    }
    const QString chosen = ui_.chooseNewFile(g_.gAppDataPath);
    if (chosen.isEmpty())
        return;
    const QString path = newCollectionPath(chosen);
    try {
        createFile(path);
        prepareCompanionFolder(path);
        firstRecordInNewDB();
        if (g_.gNewDBDescription.isEmpty())
            return;
        showCollection();
    } catch (const jet::JetError& e) {
        ui_.logError(e, QString::fromLatin1(Source));
    } catch (const shell::ShellError& e) {
        ui_.logError(e.number(), e.message(), QString::fromLatin1(Source));
    } catch (const std::exception& e) {
        ui_.logError(shell::RuntimeError::Internal, QString::fromLocal8Bit(e.what()),
                     QString::fromLatin1(Source));
    }
}

void NewCollectionCommand::createFile(const QString& path) {
    // The save dialog has asked before a file is overwritten.
    removeCollectionFile(path);
    g_.gDB = NewLocalDB(path);
    g_.gDBPath = path;
    g_.gDBOpen = true;
    g_.gOpenDBCount = 1;
    g_.gReadOnly = false;
}

void NewCollectionCommand::prepareCompanionFolder(const QString& path) {
    const QString folder = companionFolder(path);
    QDir dir(folder);
    folderCreated_ = false;
    if (dir.exists()) {
        for (const QString& wav : dir.entryList({QStringLiteral("*.wav")}, QDir::Files))
            dir.remove(wav);
    } else {
        if (!QDir().mkdir(folder))
            throw shell::ShellError(shell::RuntimeError::PathFileAccess,
                                    QStringLiteral("The folder %1 cannot be created").arg(folder));
        folderCreated_ = true;
    }
    g_.gMediaFolder = folder + QLatin1Char('/');
}

void NewCollectionCommand::firstRecordInNewDB() {
    ui_.editNewCollectionSettings([this] { return discardNewCollection(); });
    if (g_.gNewDBDescription.isEmpty()) {
        // Closed without OK: a file without its settings row cannot be opened, so it goes too.
        if (g_.gDB)
            discardNewCollection();
        return;
    }
    ui_.setBusy(true);
    ui_.setStatusText(g_.gLabelTxt[L::CreatingFile], StatusSuffix::Append);
    g_.gWortID = 1;
    g_.gEbene = 1;
    g_.gEntryEditMode = shell::EntryEditMode::NewMainEntry;
    g_.gRefreshWordList = true;
    g_.gWordRS = g_.gDB->openRecordset(QStringLiteral("AllWordsOrderByBegriff"), jet::RecordsetType::Dynaset);
    fillStandardRows();
    ui_.setStatusText(QString(), StatusSuffix::None);
    ui_.setBusy(false);
}

void NewCollectionCommand::fillStandardRows() {
    std::unique_ptr<jet::Database> resources;
    try {
        resources = jet::Database::open(g_.gResDBPath, jet::OpenMode::ReadOnly);
    } catch (const jet::JetError& e) {
        ui_.logError(e, QString::fromLatin1(Source));
    }
    jet::Database& db = *g_.gDB;
    const ListLanguage language = listLanguageOf(db);
    const LinkCollectionLists links{g_.gLabelTxt[L::LinkAttributeFavourite],
                                    g_.gLabelTxt[L::LinkAttributeToCheck],
                                    g_.gLabelTxt[L::LinkSubjectGeneral]};
    const auto step = [this](const std::function<void()>& copy) {
        try {
            copy();
        } catch (const jet::JetError& e) {
            ui_.logError(e, QString::fromLatin1(Source));
        }
    };
    if (resources) {
        jet::Database& res = *resources;
        step([&] { ImportStandardEigenschaftenundSachgebiete(db, res, g_.gProjektTyp, language, links); });
        step([&] { ImportStandardSprachen(db, res, language); });
        step([&] { ImportStandardKodierungen(db, res); });
    }
    step([&] { call(hooks_.fillViewerDefaults, db); });
    if (resources) {
        jet::Database& res = *resources;
        ui_.setStatusText(g_.gLabelTxt[L::CalendarStatus], StatusSuffix::Append);
        const ProgressScope progress(hooks_, g_.gLabelTxt[L::CalendarProgress]);
        step([&] { ImportWZeit(db, res, [this] { ui_.yield(); }); });
    }
    step([&] { GenerateBuchstabenFilter(db); });
}

bool NewCollectionCommand::discardNewCollection() {
    const QString path = g_.gDBPath;
    g_.gWordRS.close();
    g_.gDB.reset();
    g_.gDBOpen = false;
    g_.gOpenDBCount = 0;
    g_.gDBPath.clear();
    call(hooks_.closeDB);
    try {
        // Only a folder this command made goes; one that was there keeps what it held.
        if (folderCreated_ && !QDir(companionFolder(path)).removeRecursively())
            throw shell::ShellError(
                shell::RuntimeError::PathFileAccess,
                QStringLiteral("The folder %1 cannot be deleted").arg(companionFolder(path)));
        folderCreated_ = false;
        removeCollectionFile(path.trimmed());
    } catch (const shell::ShellError& e) {
        ui_.logError(e.number(), e.message(), QString::fromLatin1(Source));
        return false;
    }
    g_.gNewDBDescription.clear();
    return true;
}

void NewCollectionCommand::showCollection() {
    call(hooks_.editFirstEntry);
    g_.gRefreshWordList = false;
    applyCollectionSettings(readCollectionSettings(*g_.gDB), g_);
    call(hooks_.loadConfiguration);
    call(hooks_.updateMenu, g_.gDBPath);
    call(hooks_.showDBHeader);
    call(hooks_.clearOpenPaths);
    call(hooks_.addOpenPath, g_.gDBPath);
    call(hooks_.setCaption, g_.gLabelTxt[L::ProgramName] + QStringLiteral(": ") + g_.gDBPath);
    call(hooks_.showWordInstance);
}

} // namespace lexo::database
