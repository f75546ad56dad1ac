#include "LaunchPlan.h"

#include "CollectionHeader.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QFileInfo>
#include <QProcess>

namespace lexo::shell::window {

QString attachmentFileType(const QString& cellText) {
    QString name = cellText.trimmed();
    name = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    return QFileInfo(name).suffix();
}

QString attachmentLocation(const QString& cellText, const QString& dbPath) {
    const QString t = cellText.trimmed();
    if (t.contains(QLatin1Char('/')) || t.contains(QLatin1Char('\\')))
        return t;
    return mediaFolderFor(dbPath) + t;
}

QString viewerProgramFor(jet::Database& db, const QString& fileType) {
    if (fileType.isEmpty())
        return {};
    jet::Recordset rs = db.openRecordset(QStringLiteral("select Dateityp, Anwendung from Umgebung"),
                                         jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.value(0).toString().trimmed().compare(fileType, Qt::CaseInsensitive) == 0)
            return rs.value(1).toString().trimmed();
    }
    return {};
}

LaunchPlan planLaunch(const LaunchRequest& request) {
    LaunchPlan plan;
    switch (request.source) {
    case LaunchSource::MakerWebSite:
        plan.action = LaunchAction::OpenUrl;
        plan.url = QUrl(QString::fromLatin1(MakerWebSite));
        return plan;
    case LaunchSource::Link: {
        const QString address = request.text.trimmed();
        if (address.isEmpty())
            return plan;
        plan.action = LaunchAction::OpenUrl;
        plan.url = QUrl::fromUserInput(address);
        return plan;
    }
    case LaunchSource::Attachment:
        break;
    }
    if (request.text.trimmed().isEmpty())
        return plan;
    plan.location = attachmentLocation(request.text, request.dbPath);
    const QUrl fileUrl = QUrl::fromLocalFile(plan.location);
    const QString program = request.viewerProgram.trimmed();
    if (program.isEmpty() || program == QLatin1String(DesktopOpener)) {
        plan.action = LaunchAction::OpenUrl;
        plan.url = fileUrl;
        return plan;
    }
    // The program text may carry its own arguments; it is split, never given to a shell.
    QStringList parts = QProcess::splitCommand(program);
    if (parts.isEmpty())
        return plan;
    plan.action = LaunchAction::StartProgram;
    plan.program = parts.takeFirst();
    plan.arguments = parts;
    plan.arguments << fileUrl.toString();
    plan.needsConfirmation = true;
    return plan;
}

} // namespace lexo::shell::window
