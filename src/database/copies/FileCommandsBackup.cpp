#include "FileCommandsBackup.h"

#include "CopyDatabaseError.h"
#include "FileCommandTexts.h"
#include "FileCommandsPrompts.h"
#include "FileCommandsRules.h"

#include "shell/Shared.h"
#include "shell/ShellError.h"

#include <QDir>

namespace lexo::database {

namespace {

namespace L = texts::FileCommands::Label;
namespace D = texts::FileCommands::Dialog;
using shell::MsgButtons;
using shell::MsgIcon;
using Outcome = shell::window::BackupResult;

const QString kSource = QStringLiteral("frmBackup");

} // namespace

Outcome runBackup(shell::Shared& g, FileCommandPrompts& ui, const BackupChoice& choice,
                  const QDateTime& when) {
    if (!g.gDBOpen)
        return Outcome::NotMade;
    g.gAntwort = ui.message(g.gDialogTxt[D::CloseForCopyQuestion], MsgButtons::YesNo, MsgIcon::Question,
                            g.gLabelTxt[L::CloseTitle]);
    if (g.gAntwort != shell::MsgAnswer::Yes)
        return Outcome::NotMade;
    try {
        const QString source = g.gDBPath;
        const QString media = openMediaFolder(g);
        ui.closeDB();
        database::BackupResult copied;
        {
            const QString target = QDir(choice.targetFolder).filePath(backupFileName(source, when));
            const QString activity = copyStatusText(g, source, target);
            BusyStatus busy(ui, activity);
            ui.beginLongWork(activity);
            const struct End {
                FileCommandPrompts& ui;
                ~End() { ui.endLongWork(); }
            } end{ui};
            copied = BackUpDB({source, media, choice.targetFolder, choice.media, when, nullptr,
                               [&ui](qint64 done, qint64 total) { ui.longWorkStep(done, total); }});
        }
        const QString report = choice.media == BackupMedia::Include
                                   ? copyDoneText(g, source, copied.backupPath, copied.mediaFolder)
                                   : copyDoneShortText(g, source, copied.backupPath);
        g.gAntwort = ui.message(report, MsgButtons::Ok, MsgIcon::Information, g.gLabelTxt[L::ProgramName]);
        return Outcome::Completed;
    } catch (const CopyDatabaseError& e) {
        // A full folder fails every file the same way: one message that says so.
        if (e.cause() == CopyDatabaseError::Cause::OutOfSpace)
            ui.logError(shell::ShellError(e.number(), g.gDialogTxt[D::BackupOutOfSpace].arg(
                                                          QDir::toNativeSeparators(choice.targetFolder))),
                        kSource);
        else
            ui.logError(e, kSource);
        return Outcome::NotMade;
    } catch (const std::exception& e) {
        ui.logError(e, kSource);
        return Outcome::NotMade;
    }
}

} // namespace lexo::database
