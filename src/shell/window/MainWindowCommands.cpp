#include "MainWindow.h"

#include "AboutBox.h"
#include "CollectionHeader.h"
#include "CommandTable.h"
#include "EnvironmentDialog.h"
#include "Launcher.h"

#include "jet/Database.h"
#include "shell/HelpTopics.h"
#include "shell/IniSettings.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/ProgramFolders.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"
#include "shell/TextPositions.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>

namespace lexo::shell::window {

namespace {

const QString kSource = QStringLiteral("frmMDI");

namespace Texts {
constexpr int OpeningWordList = 14;     // labelTxt
constexpr int NoHelpFile = 5;           // DialogTxt
constexpr int FilterQuestion = 116;     // DialogTxt
constexpr int PictureNotReadable = 392; // DialogTxt
} // namespace Texts

QWidget* topLevelNamed(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

} // namespace

void MainWindow::runItem(const QString& item) {
    const Command* command = findCommand(item);
    if (!command || !registry_.isAvailable(item))
        return;
    // Hidden menus are no guard: a shortcut or another window may still ask without a collection.
    if (!shared().gDB && FrameState::needsCollection(item))
        return;
    try {
        command->run(*this, shared());
    } catch (const std::exception& e) {
        LogError(e, kSource);
    }
}

bool MainWindow::invoke(const QString& target) {
    return registry_.call(target);
}

void MainWindow::signal(HiddenButton button, MouseCode code) {
    QWidget* receiver = button == HiddenButton::FilterReset ? topLevelNamed("frmFilter") : activeChild();
    // Without a receiver (no word browser active) the command does nothing.
    sendHiddenButtonSignal(receiver, button, code);
}

bool MainWindow::filterQuestion() {
    if (!isFilterActive_ || !isFilterActive_())
        return true;
    Shared& g = shared();
    g.gAntwort = message(g.gDialogTxt.text(Texts::FilterQuestion), MsgButtons::YesNo, MsgIcon::Question,
                         g.gLabelTxt[LabelTxt::ProgramName]);
    if (g.gAntwort == MsgAnswer::No)
        return false;
    signal(HiddenButton::FilterReset, MouseCode::LeftDown);
    signal(HiddenButton::WordList, MouseCode::LeftDown);
    return true;
}

void MainWindow::showWordInstance() {
    Shared& g = shared();
    try {
        g.gAllLetters = true;
        setBusy(true);
        status_.setStatusText(g.gLabelTxt[Texts::OpeningWordList]);
        if (!children_.registerChildWindow())
            return;
        invoke(QStringLiteral("frmWoerter"));
        children_.showDataMenus();
        frame_.setEnabled(QStringLiteral("mnuStatistic"), true);
        refreshFrame();
        setBusy(false);
        status_.setStatusText(QString());
    } catch (const std::exception& e) {
        LogError(e, kSource);
    }
}

void MainWindow::setBackupHandler(std::function<BackupResult()> backup) {
    backup_ = std::move(backup);
}

void MainWindow::writeIniFile() {
    const Shared& g = shared();
    const QString path =
        iniPath_.isEmpty() && !g.gAppConfigPath.isEmpty() ? iniFilePath(g.gAppConfigPath) : iniPath_;
    if (path.isEmpty())
        return;
    QString error;
    if (WriteIniFile(path, ProgramFolders{g.gAppPath, g.gAppDataPath, g.gAppConfigPath}, g.gDBPath, recent_,
                     &error))
        return;
    writeErrorLogLine(RuntimeError::PathFileAccess, QStringLiteral("%1: %2").arg(path, error), kSource);
    // Every close and the exit write the file again: the user hears of it once a run.
    if (iniWriteFailureShown_)
        return;
    iniWriteFailureShown_ = true;
    showMessage(g.gDialogTxt.text(DialogTxt::IniNotWritable).arg(QDir::toNativeSeparators(path)),
                MsgButtons::Ok, MsgIcon::Exclamation, g.gLabelTxt[LabelTxt::ProgramName], this);
}

void MainWindow::registerBuiltIns() {
    registry_.add(QStringLiteral("CloseCommand"), [this] {
        writeIniFile();
        closer_.closeDB();
    });
    registry_.add(QStringLiteral("CompactCurrentDB"),
                  [this] { closer_.compactCurrentDB(CompactPrompt::AskFirst); });
    registry_.add(QStringLiteral("Exit"), [this] {
        exitProgram();
        close();
    });
    registry_.add(QStringLiteral("frmAbout"), [this] {
        AboutBox box(this);
        box.exec();
    });
    registry_.add(QStringLiteral("frmEnvironment"), [this] {
        if (!shared().gDB)
            return;
        EnvironmentDialog dialog(*shared().gDB, &status_, this);
        dialog.exec();
    });
    registry_.add(QStringLiteral("Cascade"), [this] { arrangeChildren(Arrangement::Cascade); });
    registry_.add(QStringLiteral("TileHorizontal"), [this] { arrangeChildren(Arrangement::TileHorizontal); });
    registry_.add(QStringLiteral("TileVertical"), [this] { arrangeChildren(Arrangement::TileVertical); });
    registry_.add(QStringLiteral("StartBrowser"), [this] {
        executeLaunchPlan(planLaunch({LaunchSource::MakerWebSite, {}, {}, {}}), this);
    });
    registry_.add(QStringLiteral("HTMLHelp"), [this] {
        const Shared& g = shared();
        if (QFileInfo(helpTopicFile(g.gAppPath, QString())).isFile())
            ShowHelpTopic(QString());
        else
            message(g.gDialogTxt.text(Texts::NoHelpFile), MsgButtons::Ok, MsgIcon::Exclamation,
                    g.gLabelTxt[LabelTxt::ProgramName]);
    });
    registry_.add(QStringLiteral("CopyPicture"), [this] {
        QWidget* child = activeChild();
        auto* picture = child ? child->findChild<QLabel*>(QStringLiteral("Picture2")) : nullptr;
        QApplication::clipboard()->clear();
        if (picture && !picture->pixmap().isNull()) {
            QApplication::clipboard()->setPixmap(picture->pixmap());
            return;
        }
        // The entry names a picture whose file is gone or does not decode.
        const Shared& g = shared();
        const QString file = picture ? picture->property("pictureFile").toString() : QString();
        message(g.gDialogTxt[Texts::PictureNotReadable] + QLatin1Char('\n') + file, MsgButtons::Ok,
                MsgIcon::Exclamation, g.gLabelTxt[LabelTxt::ProgramName]);
    });
}

void MainWindow::showDBHeader() {
    Shared& g = shared();
    description_->clear();
    sourceLanguage_->clear();
    targetLanguage_->clear();
    if (!g.gDB)
        return;
    try {
        const CollectionHeader h = readCollectionHeader(*g.gDB, g.gDBPath, g.gAppPath, g.gLabelTxt);
        // A missing flag picture is logged; the rest of the header still applies.
        for (const QString& problem : h.problems)
            writeErrorLogLine(RuntimeError::FileNotFound, problem, QString::fromLatin1(SharedModuleSource));
        applyCollectionHeader(h, g);
        description_->setText(h.description);
        sourceLanguage_->setText(h.sourceCaption);
        targetLanguage_->setText(h.targetCaption);
        sourceFlag_->setPixmap(h.sourceFlagFile.isEmpty() ? QPixmap() : QPixmap(h.sourceFlagFile));
        targetFlag_->setPixmap(h.targetFlagFile.isEmpty() ? QPixmap() : QPixmap(h.targetFlagFile));
        frame_.setShown(FrameControl::SourceFlag, h.languagePairShown && !h.sourceFlagFile.isEmpty());
        frame_.setShown(FrameControl::TargetFlag, h.languagePairShown && !h.targetFlagFile.isEmpty());
        frame_.setShown(FrameControl::SourceLanguage, h.languagePairShown);
        frame_.setShown(FrameControl::TargetLanguage, h.languagePairShown);
        frame_.applyCollectionMenus(g.gProjektTyp, g.gOpenDBCount);
        if (g.gDB->isReadOnly())
            frame_.applyReadOnlyCollection();
        refreshFrame();
    } catch (const std::exception& e) {
        LogError(e, QString::fromLatin1(SharedModuleSource));
    }
}

} // namespace lexo::shell::window
