#include "FileCommands.h"

#include "CopyDatabase.h"
#include "CopyDatabaseCompact.h"
#include "CopyDatabaseError.h"
#include "CopyDatabasePaths.h"
#include "CopyDatabaseRepair.h"
#include "FileCommandTexts.h"
#include "FileCommandsPrompts.h"
#include "FilteredCopy.h"

#include "shell/Shared.h"

#include "jet/Database.h"

namespace lexo::database {

namespace {

namespace L = texts::FileCommands::Label;
namespace D = texts::FileCommands::Dialog;
using shell::MsgButtons;
using shell::MsgIcon;

const QString kSource = QStringLiteral("frmMDI");

} // namespace

bool CollectionFileCommands::agreesToClose(int question) {
    g_.gAntwort = ui_.message(g_.gDialogTxt[question], MsgButtons::YesNo, MsgIcon::Question,
                              g_.gLabelTxt[L::CloseTitle]);
    return g_.gAntwort == shell::MsgAnswer::Yes;
}

bool CollectionFileCommands::closeAfterQuestion(int question) {
    if (!g_.gDBOpen)
        return true;
    if (!agreesToClose(question))
        return false;
    ui_.closeDB();
    return true;
}

void CollectionFileCommands::copyDB() {
    try {
        // Only the open collection is copied; the menu item is enabled only then.
        if (!g_.gDBOpen || g_.gDBPath.isEmpty() || !agreesToClose(D::CloseForCopyQuestion))
            return;
        const QString source = g_.gDBPath;
        const QString media = openMediaFolder(g_);
        ui_.closeDB();
        const QString name = ui_.chooseFile(copyTargetDialog(g_));
        if (name.isEmpty())
            return;
        CopyDatabaseResult result;
        {
            BusyStatus busy(ui_, copyStatusText(g_, source, withCollectionExtension(name)));
            result = CopyDatabase({source, media, name, nullptr});
        }
        g_.gAntwort = ui_.message(copyDoneText(g_, source, result.targetPath, result.mediaFolder),
                                  MsgButtons::Ok, MsgIcon::Exclamation, g_.gLabelTxt[L::ProgramName]);
    } catch (const std::exception& e) {
        ui_.logError(e, kSource);
    }
}

void CollectionFileCommands::compactDB(const QString& proposedName) {
    try {
        if (!closeAfterQuestion(D::CompactQuestion))
            return;
        const QString source = ui_.chooseFile(compactSourceDialog(g_, proposedName));
        if (source.isEmpty())
            return;
        const QString name = ui_.chooseFile(compactTargetDialog(g_));
        if (name.isEmpty())
            return;
        QString target;
        {
            BusyStatus busy(ui_, compactStatusText(g_, source, withCollectionExtension(name)));
            // An existing target is replaced only once the new file is complete; the source
            // itself is refused.
            target = CompactDatabaseTo(source, name, g_.gDBLocale.toString());
        }
        g_.gAntwort = ui_.message(compactDoneText(g_, source, target), MsgButtons::Ok, MsgIcon::Exclamation,
                                  g_.gLabelTxt[L::ProgramName]);
    } catch (const std::exception& e) {
        ui_.logError(e, kSource);
    }
}

void CollectionFileCommands::repairDB() {
    try {
        if (!closeAfterQuestion(D::RepairQuestion))
            return;
        const QString file = ui_.chooseFile(repairSourceDialog(g_));
        if (file.isEmpty())
            return;
        BusyStatus busy(ui_, repairStatusText(g_, file));
        RepairDatabaseInPlace(file);
    } catch (const std::exception& e) {
        ui_.logError(e, kSource);
    }
}

void CollectionFileCommands::saveFilter() {
    try {
        if (!g_.gDBOpen || !g_.gDB)
            return;
        const QString name = ui_.chooseFile(filteredCopyDialog(g_));
        if (name.isEmpty())
            return;
        g_.gAntwort = ui_.message(g_.gDialogTxt[D::FilterQuestion], MsgButtons::YesNo, MsgIcon::Question,
                                  g_.gLabelTxt[L::ProgramName]);
        if (g_.gAntwort != shell::MsgAnswer::Yes)
            return;
        // Without a word list there is nothing to keep: refused rather than an empty copy.
        if (!g_.gWordRS.isOpen())
            throw CopyDatabaseError(QStringLiteral("There is no word list whose entries could be saved."),
                                    {});
        {
            BusyStatus busy(ui_, QString());
            SaveFilteredCopy(*g_.gDB, name, idsOfWordList(g_.gWordRS));
        }
        g_.gAntwort = ui_.message(g_.gDialogTxt[D::FilterSaved], MsgButtons::Ok, MsgIcon::Exclamation,
                                  g_.gLabelTxt[L::ProgramName]);
    } catch (const std::exception& e) {
        ui_.logError(e, kSource);
    }
}

} // namespace lexo::database
