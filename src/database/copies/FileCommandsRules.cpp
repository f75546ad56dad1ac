#include "FileCommandsRules.h"

#include "FileCommandTexts.h"

#include "shell/Shared.h"

namespace lexo::database {

namespace {

namespace L = texts::FileCommands::Label;
namespace D = texts::FileCommands::Dialog;

const QString kBlank = QStringLiteral(" ");

FileDialogRequest baseRequest(const shell::Shared& g, FileDialogKind kind, const QString& title) {
    FileDialogRequest r;
    r.kind = kind;
    r.title = title;
    r.folder = g.gAppDataPath;
    r.filter = g.gLabelTxt[L::FileFilter];
    if (r.filter.isEmpty())
        r.filter = QStringLiteral("*.LXD *.lxd");
    r.overwrite = kind == FileDialogKind::Save ? OverwritePrompt::Ask : OverwritePrompt::None;
    return r;
}

QString fromTo(const shell::Shared& g, int activity, const QString& source, const QString& target) {
    return g.gLabelTxt[activity] + kBlank + source + kBlank + g.gLabelTxt[L::Into] + kBlank + target;
}

} // namespace

FileDialogRequest copyTargetDialog(const shell::Shared& g) {
    return baseRequest(g, FileDialogKind::Save,
                       g.gLabelTxt[L::ProgramName] + g.gLabelTxt[L::CopyTargetTitle]);
}

FileDialogRequest compactSourceDialog(const shell::Shared& g, const QString& proposedName) {
    FileDialogRequest r = baseRequest(g, FileDialogKind::Open, g.gLabelTxt[L::CompactSource]);
    r.proposedName = proposedName;
    return r;
}

FileDialogRequest compactTargetDialog(const shell::Shared& g) {
    return baseRequest(g, FileDialogKind::Save, g.gLabelTxt[L::SaveAsTitle]);
}

FileDialogRequest repairSourceDialog(const shell::Shared& g) {
    return baseRequest(g, FileDialogKind::Open, g.gLabelTxt[L::RepairSource]);
}

FileDialogRequest filteredCopyDialog(const shell::Shared& g) {
    return baseRequest(g, FileDialogKind::Save,
                       g.gLabelTxt[L::ProgramName] + QStringLiteral(": ") +
                           g.gLabelTxt[L::FilterTargetTitle]);
}

QString copyStatusText(const shell::Shared& g, const QString& source, const QString& target) {
    return fromTo(g, L::Copying, source, target);
}

QString copyDoneShortText(const shell::Shared& g, const QString& source, const QString& target) {
    return g.gDialogTxt[D::TheFile] + kBlank + source + kBlank + g.gDialogTxt[D::CopiedTo] + kBlank + target +
           QStringLiteral("!");
}

QString copyDoneText(const shell::Shared& g, const QString& source, const QString& target,
                     const QString& mediaFolder) {
    return g.gDialogTxt[D::TheFile] + kBlank + source + kBlank + g.gDialogTxt[D::CopiedTo] + kBlank + target +
           QStringLiteral(".") + g.gDialogTxt[D::MediaCopiedTo] + kBlank + mediaFolder + QStringLiteral("!");
}

QString compactStatusText(const shell::Shared& g, const QString& source, const QString& target) {
    return fromTo(g, L::Compacting, source, target);
}

QString compactDoneText(const shell::Shared& g, const QString& source, const QString& target) {
    return g.gDialogTxt[D::TheFile] + kBlank + source + kBlank + g.gDialogTxt[D::CompactedInto] + kBlank +
           target + QStringLiteral("!");
}

QString repairStatusText(const shell::Shared& g, const QString& file) {
    return g.gDialogTxt[D::TheFile] + kBlank + file + kBlank + g.gDialogTxt[D::BeingRepaired];
}

QString openMediaFolder(const shell::Shared& g) {
    QString folder = g.gMediaFolder;
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

} // namespace lexo::database
