#pragma once

#include <QString>
#include <QUrl>

namespace lexo::shell {

// The help pages lie in the "help" folder of the program folder; a topic is a path inside it
// as the windows name it ("html\lexo9f75.htm"); an empty topic is the start page.
QString helpFolder(const QString& programFolder);
// The local file of a topic, or an empty text when the topic leaves the help folder.
QString helpTopicFile(const QString& programFolder, const QString& topic);
QUrl helpTopicUrl(const QString& programFolder, const QString& topic);

// Opens a topic in the desktop's browser. A missing page is the browser's to report.
void ShowHelpTopic(const QString& topic);

} // namespace lexo::shell
