#pragma once

#include <QString>

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

enum class FileDialogKind { Open, Save };
enum class OverwritePrompt { Ask, None };

// One showing of the main window's file dialog: every command starts in the data folder with
// the collection filter and the "LXD" extension; no dialog shows a read-only box.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString folder;
    QString filter;
    QString proposedName;
    OverwritePrompt overwrite = OverwritePrompt::None;
    QString defaultSuffix = QStringLiteral("LXD");
};

FileDialogRequest copyTargetDialog(const shell::Shared& g);
FileDialogRequest compactSourceDialog(const shell::Shared& g, const QString& proposedName);
FileDialogRequest compactTargetDialog(const shell::Shared& g);
FileDialogRequest repairSourceDialog(const shell::Shared& g);
FileDialogRequest filteredCopyDialog(const shell::Shared& g);

// The texts of the commands, joined from the interface texts as the status line and the
// closing messages show them.
QString copyStatusText(const shell::Shared& g, const QString& source, const QString& target);
QString copyDoneText(const shell::Shared& g, const QString& source, const QString& target,
                     const QString& mediaFolder);
// The backup's report without the media folder.
QString copyDoneShortText(const shell::Shared& g, const QString& source, const QString& target);
QString compactStatusText(const shell::Shared& g, const QString& source, const QString& target);
QString compactDoneText(const shell::Shared& g, const QString& source, const QString& target);
QString repairStatusText(const shell::Shared& g, const QString& file);

// gMediaFolder as a folder path: without its trailing separator.
QString openMediaFolder(const shell::Shared& g);

} // namespace lexo::database
