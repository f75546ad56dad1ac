#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace lexo::jet {
class Database;
}

namespace lexo::shell::window {

// What the launcher was asked to open.
enum class LaunchSource { Link, Attachment, MakerWebSite };

struct LaunchRequest {
    LaunchSource source = LaunchSource::Link;
    QString text;          // the link's address or the attachment cell (a bare name or a path)
    QString dbPath;        // the open collection, for the companion folder
    QString viewerProgram; // Anwendung of the attachment's file type; empty when none
};

enum class LaunchAction { Nothing, OpenUrl, StartProgram };

// How to open it: an address for the desktop, or a program with its arguments, never a shell
// command line. A program named by the collection's data runs only after the user confirms.
struct LaunchPlan {
    LaunchAction action = LaunchAction::Nothing;
    QUrl url;
    QString program;
    QStringList arguments;
    // A program named by the collection, a file outside the media folder or one that may start
    // a program, a local file link or another scheme's handler: the user is asked first.
    bool needsConfirmation = false;
    QString location; // the attached file, or the link that asks
};

// The desktop's own opener; a viewer row naming it (or nothing) means "desktop default".
inline constexpr const char* DesktopOpener = "xdg-open";
inline constexpr const char* MakerWebSite = "https://www.lexomant.example/";

LaunchPlan planLaunch(const LaunchRequest& request);

// The file type of an attachment: the suffix of its file name, without the point.
QString attachmentFileType(const QString& cellText);
// The file an attachment cell names: a bare name lies in the companion folder, a relative path
// counts from it.
QString attachmentLocation(const QString& cellText, const QString& dbPath);
// Whether the file (its link followed where it exists) lies inside the folder.
bool liesInFolder(const QString& path, const QString& folder);
// A program, a script or a desktop entry, by its mode, its ending or its content.
bool mayStartAProgram(const QString& path);
// A page or picture that a browser opens with scripts and access to local files, or a Java
// start file (HTML, SVG, JNLP), by its ending or its content.
bool opensActiveContent(const QString& path);
// The files a mail address asks to attach (its attach= and attachment= parameters); empty for
// any other address.
QStringList mailAttachments(const QUrl& url);
// The viewer program of a file type in Umgebung (types match without regard to case); empty
// when there is no row.
QString viewerProgramFor(jet::Database& db, const QString& fileType);

} // namespace lexo::shell::window
