#include "PictureImportWindow.h"
#include "exchange/common/ImportTexts.h"

#include "PictureImport.h"
#include "ProgressStep.h"
#include "exchange/common/CollectionFiles.h"
#include "shell/BlankTrim.h"

#include "database/flat/FlatProgressWindow.h"
#include "jet/Database.h"
#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"
#include "shell/window/BusyCursor.h"
#include "shell/window/ProgressWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lexo::exchange {

PictureImportWindow::PictureImportWindow(shell::Shared& g, FilesAsker askFiles,
                                         AssignmentPage::ListEditorOpener openListEditor,
                                         shell::window::StatusLine* status, QWidget* parent)
    : RunGuardedDialog(status, parent), g_(g), askFiles_(std::move(askFiles)),
      textBox1_(new QLineEdit(QStringLiteral("Bild"), this)), list10_(new QListWidget(this)),
      import_(new QPushButton(g.gLabelTxt[LabelTxt::Import], this)),
      assignments_(new AssignmentPage(g, std::move(openListEditor), this)) {
    setObjectName(QStringLiteral("frmMultiFileSelect"));
    setWindowTitle(g.gLabelTxt[LabelTxt::ImportPictureFiles]);
    textBox1_->setObjectName(QStringLiteral("TextBox1"));
    list10_->setObjectName(QStringLiteral("List10"));
    import_->setObjectName(QStringLiteral("Command1_1"));
    auto* choose = new QPushButton(g.gLabelTxt[LabelTxt::ChooseFiles], this);
    choose->setObjectName(QStringLiteral("Command1_0"));
    auto* close = new QPushButton(g.gLabelTxt[shell::LabelTxt::Close], this);
    close->setObjectName(QStringLiteral("Command1_2"));
    auto* help = new QPushButton(g.gLabelTxt[shell::LabelTxt::Help], this);
    help->setObjectName(QStringLiteral("Command1_3"));
    import_->setEnabled(false);

    auto* first = new QWidget(this);
    auto* firstBox = new QVBoxLayout(first);
    auto* prefixRow = new QHBoxLayout;
    prefixRow->addWidget(new QLabel(g.gLabelTxt[LabelTxt::Folder] + QStringLiteral(":"), first));
    prefixRow->addWidget(textBox1_);
    prefixRow->addWidget(choose);
    firstBox->addLayout(prefixRow);
    firstBox->addWidget(list10_, 1);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->addTab(first, g.gLabelTxt[LabelTxt::Step1]);
    tabs->addTab(assignments_, g.gLabelTxt[LabelTxt::Step2]);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {import_, close, help})
        buttons->addWidget(b);
    auto* box = new QVBoxLayout(this);
    box->addWidget(tabs, 1);
    box->addLayout(buttons);

    connect(choose, &QPushButton::clicked, this, &PictureImportWindow::chooseFiles);
    connect(import_, &QPushButton::clicked, this, &PictureImportWindow::importNow);
    connect(close, &QPushButton::clicked, this, &PictureImportWindow::reject);
    connect(help, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QStringLiteral("html\\html\\bildupload.html")); });
    shell::CenterForm(*this);
}

void PictureImportWindow::chooseFiles() {
    if (running())
        return;
    import_->setEnabled(false);
    list10_->clear();
    const QStringList chosen = askFiles_ ? askFiles_(pictureFolder_) : QStringList();
    if (chosen.isEmpty())
        return;
    pictureFolder_ = QFileInfo(chosen.front()).absolutePath();
    for (const QString& path : chosen)
        list10_->addItem(QFileInfo(path).fileName());
    import_->setEnabled(list10_->count() > 0);
}

void PictureImportWindow::importNow() {
    if (running() || !g_.gDB || list10_->count() == 0)
        return;
    PictureImportSettings s;
    s.prefix = shell::trimBlanks(textBox1_->text());
    s.dbPath = g_.gDBPath;
    s.mediaFolder = mediaFolderOf(g_.gDBPath);
    s.pictureFolder = pictureFolder_;
    s.assignments = assignments_->chosen();
    s.now = QDateTime::currentDateTime();
    QStringList files;
    for (int i = 0; i < list10_->count(); ++i)
        files << list10_->item(i)->text();

    beginRun(g_.gLabelTxt[LabelTxt::Importing]);
    PictureImportOutcome outcome;
    try {
        shell::BusyCursor busy;
        shell::window::ProgressWindow progress(shell::window::ProgressKind::DrivenBar, this);
        progress.setActivity(g_.gLabelTxt[LabelTxt::ImportingRows]);
        progress.show();
        database::FlatProgressWindow flat(g_, this);
        outcome = importPictures(
            *g_.gDB, files, s,
            [&](qint64 done, qint64 total) {
                progress.setActivity(g_.gLabelTxt[LabelTxt::ImportingRows]);
                stepProgress(progress, done, total);
            },
            flat,
            [](const jet::JetError& e) {
                shell::LogError(e, QString::fromLatin1(shell::SharedModuleSource));
            });
    } catch (const std::exception& e) {
        endFailedRun(e);
        return;
    }
    endRun();
    // A picture that could not be copied is named, not passed over.
    if (!outcome.notCopied.isEmpty())
        shell::LogError(shell::RuntimeError::FileNotFound, outcome.notCopied.join(QStringLiteral(", ")),
                        objectName());
    shell::showMessage(
        g_.gDialogTxt[DialogTxt::FilesImported] + QChar(13) + g_.gDialogTxt[DialogTxt::ImportTotal] +
            QStringLiteral("  ") + QString::number(files.size()),
        shell::MsgButtons::Ok, shell::MsgIcon::Information, g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
}

} // namespace lexo::exchange
