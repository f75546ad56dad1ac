#include "OpenCollection.h"

#include "Corrections.h"
#include "MissingIndexes.h"
#include "OpenChecks.h"
#include "OpenCompanionFolder.h"
#include "OpenSchemaCheck.h"
#include "OpenTexts.h"
#include "VersionGate.h"
#include "VersionGateUpgrade.h"
#include "database/rows/CollectionSettings.h"
#include "database/schema/EntryIndexes.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/SearchIndexes.h"

#include "shell/LogError.h"
#include "shell/ReplaceFile.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"

#include "jet/Database.h"
#include "jet/FileOps.h"
#include "jet/Recordset.h"

#include <QFileInfo>

namespace lexo::database {

using shell::MsgButtons;
using shell::MsgIcon;
namespace D = texts::Dialog;
namespace L = texts::Label;

namespace {

// The old engine's error number for a file that is not there.
constexpr int kFileNotFound = 3011;
// A statement of the open that runs longer than this is a file's doing, not the program's;
// the program's own work at open (rewrites, corrections, rebuilt indexes) runs to its end.
constexpr int kOpenStatementLimitMs = 30'000;
// Entries from which the open's own work takes a moment worth a progress window.
constexpr qint64 kLargeCollection = 20'000;

bool isLarge(jet::Database& db) {
    return db.scalar(QStringLiteral("SELECT Count(*) FROM Woerterbuch")).toLongLong() > kLargeCollection;
}

QString firstRowText(jet::Database& db, const char* table, const char* field) {
    jet::Recordset rs = db.openRecordset(QString::fromLatin1(table), jet::RecordsetType::Snapshot);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord,
                            QStringLiteral("The %1 table has no row").arg(QString::fromLatin1(table)));
    return rs.value(QString::fromLatin1(field)).toString();
}

std::int16_t kindOf(jet::Database& db) {
    return static_cast<std::int16_t>(firstRowText(db, "Sprache", "ProjektTyp").toInt());
}

// Thrown to end an open that was refused after its message was shown.
struct OpenRefused {};

} // namespace

// What a further open changed, so that a failure can give it back.
struct CollectionOpener::Attempt {
    QString previousPath;
    bool installed = false;
};

CollectionOpener::CollectionOpener(shell::Shared& shared, CollectionPrompts& prompts,
                                   CollectionFrameHooks hooks)
    : g_(shared), ui_(prompts), hooks_(std::move(hooks)) {}

// A link is resolved once, here: the moved-file question, the recent files, the lock, the
// compaction and the media folder all work on the real file.
void CollectionOpener::openRecentFile(const QString& path) {
    if (!askToCloseOpenCollection())
        return;
    const QString real = realCollectionPath(path);
    if (isAlreadyOpen(real))
        return;
    openAsOnly(real, OpenOrigin::RecentFile);
}

void CollectionOpener::openLocalDB() {
    if (!askToCloseOpenCollection())
        return;
    const FileChoice choice = ui_.chooseFileToOpen(g_.gAppDataPath);
    if (choice.path.isEmpty())
        return;
    lastReadOnlyBox_ = choice.readOnly;
    openAsOnly(realCollectionPath(choice.path), OpenOrigin::FileDialog);
}

void CollectionOpener::multiOpenLocalDB() {
    if (!g_.gDBOpen || !g_.gDB)
        return;
    if (g_.gOpenDBCount >= MaxOpenCollections) {
        ui_.message(g_.gDialogTxt[D::FiveOpen], MsgButtons::Ok, MsgIcon::Information,
                    g_.gLabelTxt[L::ProgramName]);
        return;
    }
    const FileChoice choice = ui_.chooseFileToOpen(g_.gAppDataPath);
    if (choice.path.isEmpty())
        return;
    const QString real = realCollectionPath(choice.path);
    if (isAlreadyOpen(real))
        return;
    lastReadOnlyBox_ = choice.readOnly;
    openBeside(real);
}

bool CollectionOpener::askToCloseOpenCollection() {
    if (g_.gOpenDBCount < 1)
        return true;
    g_.gAntwort = ui_.message(g_.gDialogTxt[D::CloseOpenCollection], MsgButtons::YesNo, MsgIcon::Question,
                              g_.gLabelTxt[L::ProgramName]);
    if (g_.gAntwort != shell::MsgAnswer::Yes)
        return false;
    call(hooks_.closeDB);
    return true;
}

bool CollectionOpener::isAlreadyOpen(const QString& path) {
    const QStringList open = hooks_.openPaths ? hooks_.openPaths() : QStringList();
    for (int i = 0; i < g_.gOpenDBCount && i < open.size(); ++i) {
        if (open.at(i).trimmed() == path.trimmed()) {
            ui_.message(g_.gDialogTxt[D::AlreadyOpen], MsgButtons::Ok, MsgIcon::Exclamation,
                        g_.gLabelTxt[L::ProgramName]);
            return true;
        }
    }
    return false;
}

// The file must be there and be one this program can read; an old-engine file is turned away
// with a message, as its conversion is a separate import.
bool CollectionOpener::checkFileKind(const QString& path) {
    switch (collectionFileKind(path)) {
    case CollectionFileKind::Missing:
        ui_.message(g_.gDialogTxt[D::NotFound], MsgButtons::Ok, MsgIcon::Exclamation,
                    g_.gLabelTxt[L::OpenTitle]);
        return false;
    case CollectionFileKind::OldEngine:
        ui_.message(g_.gDialogTxt[D::VersionRefused], MsgButtons::Ok, MsgIcon::Exclamation,
                    g_.gLabelTxt[L::OpenTitle]);
        return false;
    case CollectionFileKind::Sqlite:
    case CollectionFileKind::Unknown:
        return true; // an unknown file fails in the open with the engine's error
    }
    return true;
}

void CollectionOpener::prepareCompanionFolder(const QString& path) {
    try {
        CheckIfDBDirExists(path);
        g_.gMediaFolder = companionFolder(path) + QLatin1Char('/');
    } catch (const shell::ShellError& e) {
        ui_.logError(e.number(), e.message(), QString::fromLatin1(Source));
    }
}

std::unique_ptr<jet::Database> CollectionOpener::openFile(const QString& path) {
    // SQLite writes a journal beside the file, so a read-only folder makes a read-only collection.
    if (!g_.gReadOnly && !jet::isWritableFile(path)) {
        ui_.message(g_.gDialogTxt[D::OpenedReadOnly], MsgButtons::Ok, MsgIcon::Information,
                    g_.gLabelTxt[L::OpenTitle]);
        g_.gReadOnly = true;
    }
    // Whether another program has the file open is asked in the same step that takes the use
    // lock, so two programs opening it at once cannot both find it unused.
    auto db =
        jet::Database::openUnused(path, g_.gReadOnly ? jet::OpenMode::ReadOnly : jet::OpenMode::ReadWrite);
    if (db) {
        // Alone with the file: nothing beside it or in its media folder is being written by
        // another program, so what cut-short writes left there goes.
        const QFileInfo file(path);
        jet::removeLeftovers(file.absolutePath(), file.fileName() + QLatin1Char('.'));
        shell::removeReplacingLeftovers(companionFolder(path));
        db->shareUse();
    } else {
        if (!g_.gReadOnly) {
            g_.gAntwort = ui_.message(g_.gDialogTxt[D::InUseElsewhere], MsgButtons::YesNo, MsgIcon::Question,
                                      g_.gLabelTxt[L::OpenTitle]);
            if (g_.gAntwort != shell::MsgAnswer::Yes)
                throw OpenRefused{};
            g_.gReadOnly = true;
        }
        db = jet::Database::open(path, jet::OpenMode::ReadOnly);
    }
    const SchemaVerdict verdict = checkCollectionSchema(*db);
    if (verdict.refusal != SchemaRefusal::None) {
        ui_.message(g_.gDialogTxt[D::ForeignSchema], MsgButtons::Ok, MsgIcon::Critical,
                    g_.gLabelTxt[L::OpenTitle]);
        throw OpenRefused{};
    }
    // Indexes of another layout go before anything writes, and are built afresh below.
    if (verdict.searchIndexes == SearchIndexState::Earlier) {
        if (db->isReadOnly())
            db->stopUsingTextIndexes();
        else
            db->dropTextIndexes();
    }
    useProgramQueries(*db);
    return db;
}

void CollectionOpener::openAsOnly(const QString& path, OpenOrigin origin) {
    g_.gDBPath = path;
    call(hooks_.clearOpenPaths);
    call(hooks_.addOpenPath, path);
    g_.gReadOnly = lastReadOnlyBox_;
    ui_.setBusy(true);
    ui_.setStatusText(g_.gLabelTxt[L::Opening], StatusSuffix::Append);
    try {
        if (!checkFileKind(path))
            throw OpenRefused{};
        prepareCompanionFolder(path);
        g_.gDB = openFile(path);
        const jet::StatementTimeLimit openLimit(*g_.gDB, kOpenStatementLimitMs);
        g_.gOpenDBCount = 1;
        g_.gDBVersion = firstRowText(*g_.gDB, "Info", "Version");
        const QString storedPath = storedCollectionPath(*g_.gDB);
        g_.gProjektTyp = kindOf(*g_.gDB);
        const jet::StatementTimeLimit ownWork(*g_.gDB, 0);
        prepareOpened(storedPath);
        runCorrections();
        finishOpen(origin);
    } catch (const OpenRefused&) {
        abandonOnly();
    } catch (const jet::JetError& e) {
        reportFailure(e);
        abandonOnly();
    } catch (const shell::ShellError& e) {
        reportFailure(e.number(), e.message());
        abandonOnly();
    } catch (const std::exception& e) {
        reportFailure(shell::RuntimeError::Internal, QString::fromLocal8Bit(e.what()));
        abandonOnly();
    }
}

void CollectionOpener::openBeside(const QString& path) {
    Attempt attempt{g_.gDBPath, false};
    g_.gReadOnly = lastReadOnlyBox_;
    ui_.setBusy(true);
    ui_.setStatusText(g_.gLabelTxt[L::Opening], StatusSuffix::Append);
    try {
        if (!checkFileKind(path))
            throw OpenRefused{};
        std::unique_ptr<jet::Database> added = openFile(path);
        const jet::StatementTimeLimit openLimit(*added, kOpenStatementLimitMs);
        const std::int16_t previousKind = kindOf(*g_.gDB);
        if (kindOf(*added) != previousKind) {
            ui_.message(
                g_.gDialogTxt[previousKind == 1 ? D::LinksBesideDictionary : D::DictionaryBesideLinks],
                MsgButtons::Ok, MsgIcon::Information, g_.gLabelTxt[L::ProgramName]);
            throw OpenRefused{};
        }
        prepareCompanionFolder(path);
        call(hooks_.addOpenPath, path);
        ++g_.gOpenDBCount;
        g_.gDBs[static_cast<size_t>(g_.gOpenDBCount - 2)] = std::move(g_.gDB);
        g_.gDB = std::move(added);
        g_.gDBPath = path;
        attempt.installed = true;
        g_.gDBVersion = firstRowText(*g_.gDB, "Info", "Version");
        const QString storedPath = storedCollectionPath(*g_.gDB);
        const jet::StatementTimeLimit ownWork(*g_.gDB, 0);
        prepareOpened(storedPath);
        finishOpen(OpenOrigin::Further);
    } catch (const OpenRefused&) {
        abandonFurther(attempt);
    } catch (const jet::JetError& e) {
        reportFailure(e);
        abandonFurther(attempt);
    } catch (const shell::ShellError& e) {
        reportFailure(e.number(), e.message());
        abandonFurther(attempt);
    } catch (const std::exception& e) {
        reportFailure(shell::RuntimeError::Internal, QString::fromLocal8Bit(e.what()));
        abandonFurther(attempt);
    }
}

// Indexes built under another collation would miss texts without an error: they are rebuilt.
// A file open for reading only keeps them as they are.
void CollectionOpener::renewSortOrder() {
    if (g_.gReadOnly || g_.gDB->isReadOnly() || !g_.gDB->collatedIndexesStale())
        return;
    const auto step = [this] { ui_.yield(); };
    // A failure (another program holds the file, two keys that the new order calls equal) is
    // logged; the file opens as it is and is rebuilt again at its next open.
    try {
        if (!isLarge(*g_.gDB)) {
            g_.gDB->rebuildCollatedIndexes(step);
            return;
        }
        const ProgressScope progress(hooks_, g_.gLabelTxt[L::SortOrderProgress], g_.gDB.get());
        g_.gDB->rebuildCollatedIndexes(step);
    } catch (const jet::JetError& e) {
        ui_.logError(e, QString::fromLatin1(Source));
    }
}

// After the sort order's rebuild, so that the indexes made here are not made twice. A file open
// for reading only goes without them.
void CollectionOpener::buildMissingIndexes() {
    if (g_.gReadOnly || g_.gDB->isReadOnly())
        return;
    const std::vector<jet::SchemaEntry> missing = missingIndexes(*g_.gDB);
    if (missing.empty())
        return;
    try {
        const ProgressScope progress(hooks_, g_.gLabelTxt[L::IndexProgress], g_.gDB.get());
        for (const MissingIndexFailure& f : createMissingIndexes(*g_.gDB, missing, [this] { ui_.yield(); }))
            ui_.logError(f.number, f.name + QStringLiteral(": ") + f.message, QString::fromLatin1(Source));
    } catch (const jet::JetError& e) {
        // Another program holds the file: it opens as it is, and the next open tries again.
        ui_.logError(e, QString::fromLatin1(Source));
    }
}

void CollectionOpener::prepareSearchIndexes() {
    const auto step = [this] { ui_.yield(); };
    const SearchIndexWork work = searchIndexWork(*g_.gDB);
    if (!work.isLarge()) {
        ensureSearchIndexes(*g_.gDB, work, step);
        return;
    }
    const ProgressScope progress(hooks_, g_.gLabelTxt[L::SearchIndexProgress], g_.gDB.get());
    ensureSearchIndexes(*g_.gDB, work, step);
}

// What an opened file goes through, alone or beside others, before the program uses it.
void CollectionOpener::prepareOpened(const QString& storedPath) {
    if (!passVersionGate())
        throw OpenRefused{};
    renewSortOrder();
    checkStoredPath(storedPath);
    buildMissingIndexes();
    ensureEntryIndexes(*g_.gDB);
    prepareSearchIndexes();
}

bool CollectionOpener::passVersionGate() {
    const VersionVerdict verdict = versionVerdict(g_.gDBVersion);
    if (verdict == VersionVerdict::Current)
        return true;
    // A file that cannot be written cannot be upgraded either.
    if (verdict == VersionVerdict::Refused || g_.gReadOnly) {
        g_.gAntwort = ui_.message(g_.gDialogTxt[D::VersionRefused], MsgButtons::Ok, MsgIcon::Exclamation,
                                  g_.gLabelTxt[L::OpenTitle]);
        return false;
    }
    g_.gAntwort =
        ui_.message(g_.gDialogTxt[D::UpgradeIntro] + QLatin1Char(' ') + g_.gDialogTxt[D::UpgradeQuestion],
                    MsgButtons::YesNoCancel, MsgIcon::Question, g_.gLabelTxt[L::OpenTitle]);
    if (g_.gAntwort != shell::MsgAnswer::Yes)
        return false;
    try {
        std::unique_ptr<jet::Database> resources =
            jet::Database::open(g_.gResDBPath, jet::OpenMode::ReadOnly);
        const ProgressScope progress(hooks_, g_.gLabelTxt[L::CalendarProgress]);
        UpdateFrom2012rV17ToCurrentVersion(
            *g_.gDB, {resources.get(), hooks_.fillViewerDefaults, [this] { ui_.yield(); }});
        g_.gDBVersion = QString::fromLatin1(kSchemaVersion);
    } catch (const jet::JetError& e) {
        // The file keeps its old version and is offered the upgrade again at the next open.
        ui_.logError(e, QString::fromLatin1(Source));
    }
    return true;
}

void CollectionOpener::checkStoredPath(const QString& storedPath) {
    if (g_.gReadOnly || !collectionWasMoved(g_.gDBPath, storedPath))
        return;
    g_.gAntwort = ui_.message(g_.gDialogTxt[D::Moved], MsgButtons::YesNo, MsgIcon::Question,
                              g_.gLabelTxt[L::ProgramName]);
    if (g_.gAntwort != shell::MsgAnswer::Yes)
        return;
    ui_.setBusy(true);
    try {
        const auto step = [this] { ui_.yield(); };
        if (isLarge(*g_.gDB)) {
            const ProgressScope progress(hooks_, g_.gLabelTxt[L::PathProgress]);
            rewriteStoredPath(*g_.gDB, g_.gDBPath, step);
        } else {
            rewriteStoredPath(*g_.gDB, g_.gDBPath, step);
        }
    } catch (const jet::JetError& e) {
        ui_.logError(e, QString::fromLatin1(Source));
    }
}

void CollectionOpener::runCorrections() {
    if (g_.gReadOnly)
        return;
    try {
        const CorrectionReport report = ExecKorrekturen(*g_.gDB);
        const QString title = g_.gLabelTxt[L::ProgramName];
        for (const QString& term : report.repairedTerms)
            g_.gAntwort =
                ui_.message(g_.gDialogTxt[D::GroupFixBefore] + term + g_.gDialogTxt[D::GroupFixAfter],
                            MsgButtons::Ok, MsgIcon::Exclamation, title);
        if (report.missingSortKeys)
            g_.gAntwort =
                ui_.message(g_.gDialogTxt[D::NoSortKey], MsgButtons::Ok, MsgIcon::Exclamation, title);
        if (report.missingSearchText)
            g_.gAntwort =
                ui_.message(g_.gDialogTxt[D::NoSearchText], MsgButtons::Ok, MsgIcon::Exclamation, title);
    } catch (const jet::JetError& e) {
        if (e.code() != jet::ErrorCode::ObjectNotFound && e.code() != jet::ErrorCode::DatabaseLocked)
            ui_.logError(e, QString::fromLatin1(Source));
    }
}

void CollectionOpener::runCheckDatabase() {
    if (g_.gReadOnly)
        return;
    ui_.setStatusText(g_.gLabelTxt[L::Checking], StatusSuffix::Append);
    try {
        CheckDatabase(*g_.gDB);
    } catch (const jet::JetError& e) {
        ui_.logError(e, QString::fromLatin1(Source));
    }
    ui_.setStatusText(QString(), StatusSuffix::None);
}

void CollectionOpener::finishOpen(OpenOrigin origin) {
    call(hooks_.unloadChildForms);
    call(hooks_.setCaption, caption(g_.gDBPath));
    g_.gDBOpen = true;
    if (origin == OpenOrigin::RecentFile)
        g_.gReopenDB = true;
    resetStatus();
    runCheckDatabase();
    loadSettings();
    if (origin != OpenOrigin::RecentFile)
        call(hooks_.updateMenu, g_.gDBPath);
    call(hooks_.showDBHeader);
    call(hooks_.showWordInstance);
}

void CollectionOpener::loadSettings() {
    applyCollectionSettings(readCollectionSettings(*g_.gDB), g_);
    call(hooks_.loadConfiguration);
}

// Closes what the open had opened, as closing a collection does, without compacting a file
// that never was open.
void CollectionOpener::abandonOnly() {
    g_.gDBOpen = false;
    g_.gDBPath.clear();
    call(hooks_.setCaption, g_.gLabelTxt[L::ProgramName]);
    call(hooks_.unloadChildForms);
    g_.gWordRS.close();
    g_.gTempRS.close();
    g_.gTempRS2.close();
    for (auto& db : g_.gDBs)
        db.reset();
    g_.gDB.reset();
    call(hooks_.clearOpenPaths);
    g_.gOpenDBCount = 0;
    g_.gReadOnly = false;
    call(hooks_.closeDB);
    resetStatus();
}

// A further open that fails gives the collections open before it back as they were.
void CollectionOpener::abandonFurther(const Attempt& attempt) {
    if (attempt.installed) {
        g_.gWordRS.close();
        g_.gTempRS.close();
        g_.gTempRS2.close();
        auto& slot = g_.gDBs[static_cast<size_t>(g_.gOpenDBCount - 2)];
        g_.gDB = std::move(slot);
        --g_.gOpenDBCount;
        call(hooks_.removeLastOpenPath);
        call(hooks_.setCaption, caption(attempt.previousPath));
    }
    g_.gDBPath = attempt.previousPath;
    g_.gDBOpen = true;
    resetStatus();
}

bool CollectionOpener::showsOwnMessage(int number) {
    if (number == static_cast<int>(jet::ErrorCode::Interrupted)) {
        ui_.message(g_.gDialogTxt[D::Interrupted], MsgButtons::Ok, MsgIcon::Exclamation,
                    g_.gLabelTxt[L::OpenTitle]);
        return true;
    }
    if (number == kFileNotFound || number == static_cast<int>(jet::ErrorCode::CannotOpen)) {
        ui_.message(g_.gDialogTxt[D::NotFound], MsgButtons::Ok, MsgIcon::Exclamation,
                    g_.gLabelTxt[L::OpenTitle]);
        return true;
    }
    return false;
}

void CollectionOpener::reportFailure(int number, const QString& text) {
    if (!showsOwnMessage(number))
        ui_.logError(number, text, QString::fromLatin1(Source));
}

void CollectionOpener::reportFailure(const jet::JetError& error) {
    if (!showsOwnMessage(error.number()))
        ui_.logError(error, QString::fromLatin1(Source));
}

void CollectionOpener::resetStatus() {
    ui_.setStatusText(QString(), StatusSuffix::None);
    ui_.setBusy(false);
}

QString CollectionOpener::caption(const QString& path) const {
    QString text = g_.gLabelTxt[L::ProgramName] + QStringLiteral(": ") + path + QStringLiteral(" (") +
                   g_.gLabelTxt[L::MainCollection] + QLatin1Char(')');
    if (g_.gDB && g_.gDB->isReadOnly())
        text += QStringLiteral(" [") + g_.gLabelTxt[L::ReadOnlyCaption] + QLatin1Char(']');
    return text;
}

} // namespace lexo::database
