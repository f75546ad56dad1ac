#include "BackupDialog.h"

#include "FileCommandTexts.h"
#include "FileCommandsBackup.h"
#include "FileCommandsPrompts.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace lexo::database {

namespace {

namespace L = texts::FileCommands::Label;
const QString kHelpTopic = QStringLiteral("html\\lexo9fas.htm");

} // namespace

BackupDialog::BackupDialog(shell::Shared& shared, FileCommandPrompts& ui, QWidget* parent)
    : QDialog(parent), g_(shared), ui_(ui) {
    setObjectName(QStringLiteral("frmBackup"));
    buildControls();
    setCaptions();
    fillDrives();
    check1_->setChecked(true);
    connect(drive1_, &QComboBox::currentIndexChanged, this, &BackupDialog::driveChanged);
    connect(command1_, &QPushButton::clicked, this, &BackupDialog::startBackup);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
    connect(command3_, &QPushButton::clicked, this, [] { shell::ShowHelpTopic(kHelpTopic); });
    // The caption names the folder the copy goes to, as the choice changes.
    connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, &BackupDialog::showTarget);
    connect(drive1_, &QComboBox::currentIndexChanged, this, &BackupDialog::showTarget);
    setTargetFolder(g_.gAppDataPath);
    showTarget();
}

void BackupDialog::showTarget() {
    label1_->setText(g_.gLabelTxt[L::BackupFolder] + QLatin1Char(' ') +
                     QDir::toNativeSeparators(targetFolder()));
}

void BackupDialog::buildControls() {
    label1_ = new QLabel(this);
    label2_ = new QLabel(this);
    label2_->setWordWrap(true);
    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    dir1_ = new QTreeView(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setModel(folders_);
    for (int column = 1; column < folders_->columnCount(); ++column)
        dir1_->hideColumn(column);
    dir1_->header()->hide();
    check1_ = new QCheckBox(this);
    check1_->setObjectName(QStringLiteral("Check1"));
    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    command2_ = new QPushButton(this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command3_ = new QPushButton(this);
    command3_->setObjectName(QStringLiteral("Command3"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command3_);
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label2_);
    layout->addWidget(label1_);
    layout->addWidget(drive1_);
    layout->addWidget(dir1_, 1);
    layout->addWidget(check1_);
    layout->addLayout(buttons);
    // Help stands left of the other two.
    QWidget::setTabOrder(check1_, command3_);
    QWidget::setTabOrder(command3_, command1_);
    QWidget::setTabOrder(command1_, command2_);
    resize(480, 420);
}

void BackupDialog::setCaptions() {
    setWindowTitle(g_.gLabelTxt[L::BackupTitle]);
    label1_->setText(g_.gLabelTxt[L::BackupFolder]);
    label2_->setText(g_.gLabelTxt[L::BackupHint]);
    check1_->setText(g_.gLabelTxt[L::BackupMedia]);
    command1_->setText(g_.gLabelTxt[L::BackupStart]);
    command2_->setText(g_.gLabelTxt[L::Close]);
    command3_->setText(g_.gLabelTxt[L::Help]);
}

void BackupDialog::fillDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    if (roots.isEmpty())
        roots << QDir::rootPath();
    roots.sort();
    const QSignalBlocker quiet(drive1_);
    drive1_->addItems(roots);
}

void BackupDialog::driveChanged() {
    const QString root = drive1_->currentText();
    dir1_->setRootIndex(folders_->setRootPath(root));
    dir1_->setCurrentIndex({});
}

void BackupDialog::setTargetFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        // The window opens all the same, on its drive's folder.
        ui_.logError(shell::ShellError(shell::RuntimeError::PathNotFound,
                                       QStringLiteral("The folder %1 does not exist.").arg(folder)),
                     objectName());
        driveChanged();
        return;
    }
    const QString path = QFileInfo(folder).absoluteFilePath();
    // The drive the folder lies on: the longest mount point that holds it.
    int best = -1;
    for (int i = 0; i < drive1_->count(); ++i) {
        const QString root = drive1_->itemText(i);
        if ((path == root ||
             path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'))) &&
            (best < 0 || root.size() > drive1_->itemText(best).size()))
            best = i;
    }
    {
        const QSignalBlocker quiet(drive1_);
        if (best >= 0)
            drive1_->setCurrentIndex(best);
    }
    dir1_->setRootIndex(folders_->setRootPath(drive1_->currentText()));
    const QModelIndex index = folders_->index(path);
    dir1_->setCurrentIndex(index);
    dir1_->scrollTo(index);
}

QString BackupDialog::targetFolder() const {
    const QModelIndex current = dir1_->currentIndex();
    if (current.isValid())
        return folders_->filePath(current);
    // Never the model's "." before a root is set: that is the working folder, not a choice.
    const QString root = folders_->rootPath();
    return root.isEmpty() || root == QStringLiteral(".") ? drive1_->currentText() : root;
}

void BackupDialog::startBackup() {
    const BackupChoice choice{targetFolder(),
                              check1_->isChecked() ? BackupMedia::Include : BackupMedia::Leave};
    hide();
    outcome_ = runBackup(g_, ui_, choice, QDateTime::currentDateTime());
    done(outcome_ == shell::window::BackupResult::Completed ? QDialog::Accepted : QDialog::Rejected);
}

shell::window::BackupResult showBackupDialog(shell::Shared& shared, FileCommandPrompts& ui, QWidget* parent) {
    BackupDialog dialog(shared, ui, parent);
    shell::CenterForm(dialog);
    dialog.exec();
    return dialog.outcome();
}

} // namespace lexo::database
