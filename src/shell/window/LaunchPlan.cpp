#include "LaunchPlan.h"

#include "CollectionHeader.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QUrlQuery>

namespace lexo::shell::window {

QString attachmentFileType(const QString& cellText) {
    QString name = cellText.trimmed();
    name = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    return QFileInfo(name).suffix();
}

QString attachmentLocation(const QString& cellText, const QString& dbPath) {
    QString t = cellText.trimmed();
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString folder = mediaFolderFor(dbPath);
    if (!t.contains(QLatin1Char('/')))
        return QDir::cleanPath(folder + t);
    // A relative path counts from the media folder, never from the working folder.
    return QDir::cleanPath(QDir::isRelativePath(t) ? folder + t : t);
}

bool liesInFolder(const QString& path, const QString& folder) {
    const QFileInfo file(path);
    // Where the file is there, its links are followed: a link inside that points out is outside.
    const QString real = file.exists() ? file.canonicalFilePath() : QDir::cleanPath(file.absoluteFilePath());
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString base = canonicalFolder.isEmpty() ? QDir::cleanPath(folder) : canonicalFolder;
    return !base.isEmpty() && real.startsWith(base + QLatin1Char('/'));
}

bool mayStartAProgram(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable())
        return true;
    static const QStringList kinds{
        QStringLiteral("desktop"),  QStringLiteral("sh"),  QStringLiteral("bash"), QStringLiteral("py"),
        QStringLiteral("pl"),       QStringLiteral("rb"),  QStringLiteral("jar"),  QStringLiteral("exe"),
        QStringLiteral("com"),      QStringLiteral("bat"), QStringLiteral("cmd"),  QStringLiteral("msi"),
        QStringLiteral("appimage"), QStringLiteral("run"), QStringLiteral("bin"),  QStringLiteral("deb"),
        QStringLiteral("rpm"),      QStringLiteral("ps1"), QStringLiteral("vbs"),  QStringLiteral("js"),
        QStringLiteral("lnk"),      QStringLiteral("scr"), QStringLiteral("url"),  QStringLiteral("command")};
    if (kinds.contains(info.suffix().toLower()))
        return true;
    // By content as well: a program or a desktop entry under another name.
    const QMimeDatabase types;
    for (const QMimeType& type :
         {types.mimeTypeForFile(path), types.mimeTypeForFile(path, QMimeDatabase::MatchContent)})
        for (const char* runnable :
             {"application/x-executable", "application/x-sharedlib", "application/x-pie-executable",
              "application/x-desktop", "application/x-shellscript", "application/x-ms-dos-executable",
              "application/x-msdownload", "application/java-archive"})
            if (type.inherits(QLatin1String(runnable)))
                return true;
    return false;
}

bool opensActiveContent(const QString& path) {
    static const QStringList kinds{QStringLiteral("htm"),   QStringLiteral("html"),  QStringLiteral("xhtml"),
                                   QStringLiteral("xht"),   QStringLiteral("shtml"), QStringLiteral("mht"),
                                   QStringLiteral("mhtml"), QStringLiteral("svg"),   QStringLiteral("svgz"),
                                   QStringLiteral("jnlp")};
    if (kinds.contains(QFileInfo(path).suffix().toLower()))
        return true;
    // The desktop may go by content: a page under another name opens in a browser all the same.
    const QMimeDatabase types;
    for (const QMimeType& type :
         {types.mimeTypeForFile(path), types.mimeTypeForFile(path, QMimeDatabase::MatchContent)})
        for (const char* active :
             {"text/html", "application/xhtml+xml", "image/svg+xml", "application/x-java-jnlp-file"})
            if (type.inherits(QLatin1String(active)))
                return true;
    return false;
}

QStringList mailAttachments(const QUrl& url) {
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0)
        return {};
    QStringList files;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        // Mail programs differ in the name; any parameter naming an attachment counts.
        if (key.trimmed().contains(QLatin1String("attach"), Qt::CaseInsensitive))
            files << value;
    }
    return files;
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
        // Only web and mail addresses open at once; a local file or another scheme's handler asks.
        const QString scheme = plan.url.scheme().toLower();
        if (plan.url.isLocalFile() || !QStringList{QStringLiteral("http"), QStringLiteral("https"),
                                                   QStringLiteral("ftp"), QStringLiteral("mailto")}
                                           .contains(scheme)) {
            plan.needsConfirmation = true;
            plan.location = plan.url.isLocalFile() ? plan.url.toLocalFile() : address;
        }
        // A mail that attaches files would send them away: the user is asked, the files named.
        if (const QStringList files = mailAttachments(plan.url); !files.isEmpty()) {
            plan.needsConfirmation = true;
            plan.location = files.join(QStringLiteral(", "));
        }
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
        plan.needsConfirmation = !liesInFolder(plan.location, mediaFolderFor(request.dbPath)) ||
                                 mayStartAProgram(plan.location) || opensActiveContent(plan.location);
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
