#include "CollectionCloser.h"

#include "FrameState.h"
#include "ShellUi.h"
#include "StatusLine.h"

#include "shell/LogError.h"
#include "shell/Shared.h"
#include "shell/TextPositions.h"

#include "jet/Database.h"
#include "jet/FileOps.h"

#include <QFileInfo>

namespace lexo::shell::window {

namespace {

// The number of a failure that carries none of its own.
constexpr int InternalError = 51;

namespace Texts {
constexpr int CompactQuestionTitle = 2;
constexpr int Compacting = 10;
constexpr int CompactingInto = 11;
constexpr int CompactQuestion = 13;
} // namespace Texts

} // namespace

CollectionCloser::CollectionCloser(Shared& shared, FrameState& frame, ShellUi& ui, StatusLine& status,
                                   Compactor compactor)
    : g_(shared), frame_(frame), ui_(ui), status_(status), compactor_(std::move(compactor)) {
    if (!compactor_)
        compactor_ = [this](const QString& path) { jet::compactDatabase(path, whileCompacting_); };
}

void CollectionCloser::closeDB() {
    try {
        frame_.resetForClosedCollection();
        g_.gEntryEditMode = EntryEditMode::None;
        ui_.frameChanged();
        if (!g_.gDBOpen)
            return;
        ui_.setWindowCaption(g_.gLabelTxt[LabelTxt::ProgramName]);
        ui_.unloadChildWindows();
        // A session that could not write leaves the file exactly as it found it.
        readOnlySession_ = g_.gReadOnly || (g_.gDB && g_.gDB->isReadOnly());
        releaseCollection();
        ui_.clearOpenPaths();
        frame_.setEnabled(QStringLiteral("mnuMultiOpen"), false);
        ui_.frameChanged();
        compactCurrentDB(CompactPrompt::Quiet);
        readOnlySession_ = false;
        g_.gDBPath.clear();
        ui_.clearOpenPaths();
    } catch (const std::exception& e) {
        readOnlySession_ = false;
        ui_.logError(InternalError, QString::fromLocal8Bit(e.what()),
                     QString::fromLatin1(SharedModuleSource));
    }
}

void CollectionCloser::releaseCollection() {
    // Recordsets go before the connections they read.
    g_.gWordRS.close();
    g_.gTempRS.close();
    g_.gTempRS2.close();
    for (auto& db : g_.gDBs)
        db.reset();
    g_.gOpenDBCount = 0;
    g_.gDBOpen = false;
    g_.gReadOnly = false;
    g_.gDB.reset();
    g_.gSourceDB.reset();
    for (QString* letter : {&g_.gFilterBuchstabe1, &g_.gFilterBuchstabe2, &g_.gFilterBuchstabe3,
                            &g_.gFilterBuchstabe4, &g_.gFilterBuchstabe5, &g_.gFilterBuchstabe6})
        letter->clear();
}

CompactOutcome CollectionCloser::compactCurrentDB(CompactPrompt prompt) {
    if (g_.gDBOpen) {
        g_.gAntwort = ui_.message(g_.gDialogTxt.text(Texts::CompactQuestion), MsgButtons::YesNo,
                                  MsgIcon::Question, g_.gLabelTxt[Texts::CompactQuestionTitle]);
        if (g_.gAntwort != MsgAnswer::Yes)
            return CompactOutcome::Declined;
        closeDB();
        return CompactOutcome::Compacted;
    }
    if (g_.gDBPath.isEmpty())
        return CompactOutcome::NothingToDo;
    return compactFile(g_.gDBPath, prompt);
}

CompactOutcome CollectionCloser::compactFile(const QString& path, CompactPrompt prompt) {
    if (!QFileInfo(path).isFile()) {
        if (prompt == CompactPrompt::AskFirst)
            ui_.logError(static_cast<int>(jet::ErrorCode::CannotOpen),
                         QStringLiteral("Collection not found: %1").arg(path),
                         QString::fromLatin1(SharedModuleSource));
        return CompactOutcome::SkippedMissing;
    }
    // A collection that cannot be written (a read-only file or folder) is left as it is.
    if (readOnlySession_ || !jet::isWritableFile(path))
        return CompactOutcome::SkippedReadOnly;
    ui_.setBusy(true);
    // In place: the file is its own target.
    const QString activity = g_.gLabelTxt[Texts::Compacting] + QLatin1Char(' ') + path + QLatin1Char(' ') +
                             g_.gLabelTxt[Texts::CompactingInto] + QLatin1Char(' ') + path;
    status_.setStatusText(activity);
    try {
        // The rewrite is one long statement: the moving bar goes on, and nothing else reaches
        // the file meanwhile.
        ui_.beginLongWork(activity);
        whileCompacting_ = [this] { ui_.longWorkTick(); };
        const struct Release {
            CollectionCloser& closer;
            ~Release() {
                closer.whileCompacting_ = {};
                closer.ui_.endLongWork();
            }
        } release{*this};
        compactor_(path);
    } catch (const jet::JetError& e) {
        status_.setStatusText(QString());
        ui_.setBusy(false);
        // Another program still works on the file: it stays as it is, nothing is wrong.
        if (e.code() == jet::ErrorCode::DatabaseLocked)
            return CompactOutcome::SkippedInUse;
        ui_.logError(e, QString::fromLatin1(SharedModuleSource));
        return CompactOutcome::Failed;
    }
    status_.setStatusText(QString());
    ui_.setBusy(false);
    return CompactOutcome::Compacted;
}

} // namespace lexo::shell::window
