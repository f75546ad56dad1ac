#include "ExitCommand.h"

#include "CollectionCloser.h"
#include "ShellUi.h"

#include "shell/Shared.h"
#include "shell/TextPositions.h"

#include "jet/Database.h"

namespace lexo::shell::window {

namespace {

constexpr int BackupQuestion = 4; // DialogTxt
const QString kSource = QStringLiteral("frmMDI");

} // namespace

std::optional<QDate> parseBackupDate(const QString& text) {
    // A date may carry a time after a blank; only the date counts.
    const QString day = text.trimmed().section(QLatin1Char(' '), 0, 0);
    for (const char* format : {"yyyy-MM-dd", "dd.MM.yyyy", "d.M.yyyy", "MM/dd/yyyy", "M/d/yyyy"}) {
        const QDate d = QDate::fromString(day, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

bool backupDue(const QVariant& lastDbSave, const QDate& today) {
    if (lastDbSave.isNull() || lastDbSave.toString().trimmed().isEmpty())
        return true;
    const std::optional<QDate> last = parseBackupDate(lastDbSave.toString());
    if (!last)
        return true;
    return *last < today.addDays(-BackupDueAfterDays);
}

QVariant ExitCommand::readLastBackup() const {
    jet::Recordset rs = g_.gDB->openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Snapshot);
    return rs.eof() ? QVariant() : rs.value(QStringLiteral("LastDBSave"));
}

void ExitCommand::storeBackupDate(const QString& path, const QDate& today) {
    // The backup may have closed the collection: then the date goes into the file directly.
    std::unique_ptr<jet::Database> reopened;
    jet::Database* db = g_.gDB.get();
    if (!g_.gDBOpen || !db) {
        reopened = jet::Database::open(path);
        db = reopened.get();
    }
    jet::Recordset rs = db->openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Dynaset);
    if (rs.eof())
        return;
    rs.edit();
    rs.setValue(QStringLiteral("LastDBSave"), today.toString(Qt::ISODate));
    rs.update();
}

void ExitCommand::run(const QDate& today) {
    try {
        if (!g_.gDBOpen || !g_.gDB) {
            if (!g_.gDBPath.isEmpty() && hooks_.writeIniFile)
                hooks_.writeIniFile();
            closer_.closeDB();
            return;
        }
        if (backupDue(readLastBackup(), today)) {
            g_.gAntwort = ui_.message(g_.gDialogTxt.text(BackupQuestion), MsgButtons::YesNo,
                                      MsgIcon::Question, g_.gLabelTxt[LabelTxt::ProgramName]);
            if (g_.gAntwort == MsgAnswer::Yes && hooks_.backup) {
                const QString path = g_.gDBPath;
                if (hooks_.backup() == BackupResult::Completed)
                    storeBackupDate(path, today);
            }
        }
    } catch (const jet::JetError& e) {
        ui_.logError(e, kSource);
    }
    // The program ends whatever the offer did: the INI file names the collection still open.
    if (hooks_.writeIniFile)
        hooks_.writeIniFile();
    closer_.closeDB();
}

} // namespace lexo::shell::window
