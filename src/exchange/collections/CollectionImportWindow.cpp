#include "CollectionImportWindow.h"
#include "exchange/common/ImportTexts.h"

#include "exchange/common/CollectionFiles.h"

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

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo::exchange {

namespace {

// Captions of Check1..Check9 (Check2 differs in a link collection).
constexpr int kCaptions[] = {139, 140, 236, 238, 239, 237, 352, 461, 758};

} // namespace

CollectionImportWindow::CollectionImportWindow(shell::Shared& g, jet::Database& source, QString sourcePath,
                                               std::function<void()> refreshFilterLists,
                                               shell::window::StatusLine* status, QWidget* parent)
    : RunGuardedDialog(status, parent), g_(g), sourcePath_(std::move(sourcePath)),
      refreshFilterLists_(std::move(refreshFilterLists)), dataGrid1_(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmWImport"));
    setWindowTitle(g.gLabelTxt[shell::LabelTxt::ProgramName] + QStringLiteral(" - ") +
                   g.gLabelTxt[LabelTxt::ImportEntriesFromAnother]);
    const bool links = g.gProjektTyp == 2;
    auto* frame = new QGroupBox(g.gLabelTxt[LabelTxt::TakeOver], this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* boxes = new QVBoxLayout(frame);
    for (int i = 0; i < 9; ++i) {
        const int caption = i == 1 && links ? 369 : kCaptions[i];
        checks_[i] = new QCheckBox(g.gLabelTxt[caption], frame);
        checks_[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        checks_[i]->setChecked(i != 8);
        boxes->addWidget(checks_[i]);
    }
    checks_[0]->setEnabled(false);
    checks_[2]->setVisible(!links);
    connect(checks_[1], &QCheckBox::toggled, this, [this](bool on) {
        checks_[2]->setChecked(on);
        checks_[2]->setEnabled(on);
    });

    dataGrid1_->setObjectName(QStringLiteral("DataGrid1"));
    try {
        const QVariant font = source.scalar(QStringLiteral("SELECT SchriftVon FROM Sprache"));
        if (!font.toString().isEmpty()) {
            QFont f = dataGrid1_->font();
            f.setFamily(font.toString());
            dataGrid1_->setFont(f);
        }
        jet::Recordset rs = source.openRecordset(
            QStringLiteral("SELECT ID_Woerterbuch, Begriff FROM Woerterbuch ORDER BY Begriff"),
            jet::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            dataGrid1_->addItem(rs.value(1).toString());
    } catch (const std::exception& e) {
        shell::LogError(e, objectName());
    }

    auto* start = new QPushButton(g.gLabelTxt[LabelTxt::Import], this);
    start->setObjectName(QStringLiteral("Command3"));
    auto* close = new QPushButton(g.gLabelTxt[shell::LabelTxt::Close], this);
    close->setObjectName(QStringLiteral("Command1"));
    auto* help = new QPushButton(g.gLabelTxt[shell::LabelTxt::Help], this);
    help->setObjectName(QStringLiteral("Command2"));
    connect(start, &QPushButton::clicked, this, &CollectionImportWindow::runImport);
    connect(close, &QPushButton::clicked, this, &CollectionImportWindow::reject);
    connect(help, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QStringLiteral("html\\lexo9f94.htm")); });

    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel(g.gLabelTxt[LabelTxt::Preview], this));
    lists->addWidget(new QLabel(g.gLabelTxt[LabelTxt::Term], this));
    lists->addWidget(dataGrid1_, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(lists, 1);
    top->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {start, close, help})
        buttons->addWidget(b);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top, 1);
    box->addLayout(buttons);
    shell::CenterForm(*this);
}

CollectionImportChoice CollectionImportWindow::choice() const {
    CollectionImportChoice c;
    c.meanings = checks_[1]->isChecked();
    c.examples = checks_[2]->isChecked();
    c.attributes = checks_[3]->isChecked();
    c.subjects = checks_[4]->isChecked();
    c.sounds = checks_[5]->isChecked();
    c.pictures = checks_[6]->isChecked();
    c.attachments = checks_[7]->isChecked();
    c.mode =
        checks_[8]->isChecked() ? CollectionImportMode::MergeByTerm : CollectionImportMode::AppendShifted;
    return c;
}

QString CollectionImportWindow::targetFolder() const {
    return mediaFolderOf(g_.gDBPath);
}

bool CollectionImportWindow::confirm(const CollectionImportChoice& c) {
    const bool merge = c.mode == CollectionImportMode::MergeByTerm;
    if (shell::showMessage(g_.gDialogTxt[merge ? 44 : 198], shell::MsgButtons::YesNo,
                           shell::MsgIcon::Question, g_.gLabelTxt[shell::LabelTxt::ProgramName], this) != 6)
        return false;
    if (!c.sounds && !c.pictures)
        return true;
    const QString blank = QStringLiteral(" ");
    const QString text = g_.gDialogTxt[DialogTxt::CopyMediaFilesFrom] + blank + mediaFolderOf(sourcePath_) +
                         blank + g_.gDialogTxt[DialogTxt::To] + blank + targetFolder() + blank +
                         g_.gDialogTxt[DialogTxt::Now];
    return shell::showMessage(text, shell::MsgButtons::YesNo, shell::MsgIcon::Question,
                              g_.gLabelTxt[shell::LabelTxt::ProgramName], this) == 6;
}

void CollectionImportWindow::runImport() {
    if (running() || !g_.gDB)
        return;
    const CollectionImportChoice c = choice();
    if (!confirm(c))
        return;
    CollectionImportSettings settings;
    settings.kind = g_.gProjektTyp == 2 ? CollectionKind::LinkCollection : CollectionKind::Dictionary;
    settings.choice = c;
    settings.targetPath = g_.gDBPath;
    settings.now = QDateTime::currentDateTime();
    beginRun(g_.gLabelTxt[LabelTxt::Importing]);
    setEnabled(false);
    QStringList notCopied;
    try {
        shell::BusyCursor busy;
        g_.gMediaFolder = targetFolder() + QLatin1Char('/');
        const MediaPlan plan = planMediaCopy(sourcePath_, g_.gMediaFolder, c);
        database::FlatProgressWindow progress(g_, this);
        importCollection(*g_.gDB, sourcePath_, settings, plan, progress, [](const jet::JetError& e) {
            shell::LogError(e, QString::fromLatin1(shell::SharedModuleSource));
        });
        notCopied = copyMedia(plan);
        logSkippedMedia(plan, objectName());
    } catch (const std::exception& e) {
        setEnabled(true);
        endFailedRun(e);
        return;
    }
    setEnabled(true);
    if (refreshFilterLists_)
        refreshFilterLists_();
    endRun();
    // A media file that could not be copied is named, not passed over.
    if (!notCopied.isEmpty())
        shell::LogError(shell::RuntimeError::PathFileAccess, notCopied.join(QStringLiteral(", ")),
                        objectName());
    const bool merge = c.mode == CollectionImportMode::MergeByTerm;
    shell::showMessage(g_.gDialogTxt[merge ? 45 : 197], shell::MsgButtons::Ok,
                       merge ? shell::MsgIcon::Information : shell::MsgIcon::Exclamation,
                       g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
    close();
}

} // namespace lexo::exchange
