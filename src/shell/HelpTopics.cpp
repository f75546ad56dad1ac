#include "HelpTopics.h"

#include "Shared.h"

#include <QDesktopServices>
#include <QDir>

namespace lexo::shell {

namespace {

constexpr const char* StartPage = "index.html";

} // namespace

QString helpFolder(const QString& programFolder) {
    return programFolder + QStringLiteral("/help");
}

QString helpTopicFile(const QString& programFolder, const QString& topic) {
    // Topics are written with "\\" on every platform.
    QString relative = topic.trimmed();
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.isEmpty())
        relative = QLatin1String(StartPage);
    const QString root = QDir::cleanPath(helpFolder(programFolder));
    const QString file = QDir::cleanPath(root + QLatin1Char('/') + relative);
    // Topics come from our own code, but a page outside the help folder is never opened.
    if (!file.startsWith(root + QLatin1Char('/')))
        return {};
    return file;
}

QUrl helpTopicUrl(const QString& programFolder, const QString& topic) {
    const QString file = helpTopicFile(programFolder, topic);
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

void ShowHelpTopic(const QString& topic) {
    const QUrl url = helpTopicUrl(shared().gAppPath, topic);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

} // namespace lexo::shell
