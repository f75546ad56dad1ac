// The backup window and the exit's backup offer, on a real collection with the screen faked.
#include "FileCommandsTestFixture.h"

#include "database/copies/BackupDialog.h"
#include "database/copies/FileCommandTexts.h"
#include "database/copies/FileCommandsRules.h"

#include "shell/window/CollectionCloser.h"
#include "shell/window/ExitCommand.h"
#include "shell/window/FrameState.h"
#include "shell/window/ShellUi.h"
#include "shell/window/StatusLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace lexo::database;
namespace MsgAnswer = lexo::shell::MsgAnswer;
using lexo::shell::window::BackupResult;
namespace L = lexo::database::texts::FileCommands::Label;

namespace {

class BackupDialogTest : public FileCommandsFixture {
protected:
    void SetUp() override {
        FileCommandsFixture::SetUp();
        target = dir.filePath(QStringLiteral("sicherung"));
        QDir().mkpath(target);
        dataFolder = target;
        g().gAppDataPath = target;
    }
    QStringList backups() const {
        return QDir(target).entryList({QStringLiteral("Woerter_*")},
                                      QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QString target;
};

TEST_F(BackupDialogTest, OpensWithItsCaptionsTheMediaBoxTickedAndTheDataFolderChosen) {
    BackupDialog dialog(g(), ui);
    EXPECT_EQ(dialog.windowTitle(), g().gLabelTxt[L::BackupTitle]);
    EXPECT_EQ(dialog.mediaBox()->text(), g().gLabelTxt[L::BackupMedia]);
    EXPECT_EQ(dialog.startButton()->text(), g().gLabelTxt[L::BackupStart]);
    EXPECT_EQ(dialog.closeButton()->text(), g().gLabelTxt[L::Close]);
    EXPECT_TRUE(dialog.mediaBox()->isChecked());
    EXPECT_EQ(dialog.targetFolder(), QFileInfo(target).absoluteFilePath());
    EXPECT_TRUE(ui.errors.isEmpty());
}

TEST_F(BackupDialogTest, AMissingStartFolderIsReportedAndTheDrivesFolderOffered) {
    g().gAppDataPath = dir.filePath(QStringLiteral("fehlt"));
    BackupDialog dialog(g(), ui);
    EXPECT_EQ(ui.errors.size(), 1);
    // Not the working folder: the backup must go where the user can see it.
    EXPECT_TRUE(QDir::isAbsolutePath(dialog.targetFolder()));
    EXPECT_EQ(dialog.targetFolder(), dialog.driveList()->currentText());
}

TEST_F(BackupDialogTest, StartCopiesFileAndMediaUnderTheDatedNameAndClosesTheCollection) {
    for (const bool withMedia : {true, false}) {
        SCOPED_TRACE(withMedia ? "with media" : "file only");
        openCollection();
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        FakeFilePrompts prompts;
        BackupDialog dialog(g(), prompts);
        dialog.mediaBox()->setChecked(withMedia);
        dialog.startButton()->click();

        ASSERT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
        EXPECT_EQ(dialog.outcome(), BackupResult::Completed);
        EXPECT_FALSE(g().gDBOpen);
        const QStringList files = QDir(target).entryList({QStringLiteral("Woerter_*.LXD")}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        const QString backup = QDir(target).filePath(files[0]);
        const QString backupMedia = backup.chopped(4);
        EXPECT_EQ(terms(backup), QStringList({"Baum", "Haus", "Hausboot"}));
        EXPECT_EQ(QFileInfo::exists(backupMedia + QStringLiteral("/bilder/haus.jpg")), withMedia);
        const QString report =
            withMedia ? copyDoneText(g(), path, backup, backupMedia) : copyDoneShortText(g(), path, backup);
        EXPECT_EQ(prompts.reports, QStringList{report});
        EXPECT_EQ(prompts.busy, 0);
    }
}

TEST_F(BackupDialogTest, NoCopyAndNoCompletedBackupWhenDeclinedClosedOrFailed) {
    enum class Way { AnswerNo, CloseButton, MissingFolder };
    for (const Way way : {Way::AnswerNo, Way::CloseButton, Way::MissingFolder}) {
        SCOPED_TRACE(static_cast<int>(way));
        openCollection();
        FakeFilePrompts prompts;
        BackupDialog dialog(g(), prompts);
        if (way == Way::AnswerNo)
            prompts.answers = {MsgAnswer::No};
        if (way == Way::MissingFolder)
            QDir(target).removeRecursively();
        (way == Way::CloseButton ? dialog.closeButton() : dialog.startButton())->click();

        EXPECT_EQ(dialog.outcome(), BackupResult::NotMade);
        EXPECT_TRUE(prompts.reports.isEmpty());
        EXPECT_EQ(prompts.errors.size(), way == Way::MissingFolder ? 1 : 0);
        EXPECT_EQ(g().gDBOpen, way != Way::MissingFolder);
        EXPECT_TRUE(backups().isEmpty());
        QDir().mkpath(target);
    }
}

// The frame as the exit command sees it, answering the exit's own question with Yes.
struct ExitScreen : lexo::shell::window::ShellUi {
    QStringList errors;
    std::int32_t message(const QString&, lexo::shell::MsgButtons, lexo::shell::MsgIcon,
                         const QString&) override {
        return MsgAnswer::Yes;
    }
    void logError(int, const QString& text, const QString&) override { errors << text; }
    void showStatus(const QString&) override {}
    void setBusy(bool) override {}
    void frameChanged() override {}
    void arrangeChildren(lexo::shell::window::Arrangement) override {}
    void unloadChildWindows() override {}
    void clearOpenPaths() override {}
    void setWindowCaption(const QString&) override {}
    void beginLongWork(const QString&) override {}
    void longWorkTick() override {}
    void endLongWork() override {}
};

TEST_F(BackupDialogTest, TheExitStoresTheBackupDateOnlyAfterACompletedBackup) {
    const QDate today(2026, 12, 27);
    enum class Way { Completed, AnswerNo, MissingFolder };
    for (const Way way : {Way::Completed, Way::AnswerNo, Way::MissingFolder}) {
        SCOPED_TRACE(static_cast<int>(way));
        openCollection();
        // The settings row that a new collection gets from its settings dialog.
        g().gDB->execute(QStringLiteral("DELETE FROM Sprache;"));
        addRow(*g().gDB, "Sprache", {{"LastDBSave", QVariant()}});
        ExitScreen screen;
        lexo::shell::window::FrameState frame;
        lexo::shell::window::StatusLine status(g(), screen);
        lexo::shell::window::CollectionCloser closer(g(), frame, screen, status);
        FakeFilePrompts prompts;
        prompts.close = [&closer] { closer.closeDB(); };
        if (way == Way::AnswerNo)
            prompts.answers = {MsgAnswer::No};
        lexo::shell::window::ExitHooks hooks;
        hooks.backup = [&] {
            BackupDialog dialog(g(), prompts);
            if (way == Way::MissingFolder)
                QDir(target).removeRecursively();
            dialog.startButton()->click();
            return dialog.outcome();
        };
        lexo::shell::window::ExitCommand(g(), screen, closer, hooks).run(today);

        EXPECT_TRUE(screen.errors.isEmpty()) << screen.errors.join('\n').toStdString();
        EXPECT_EQ(prompts.errors.size(), way == Way::MissingFolder ? 1 : 0);
        EXPECT_FALSE(g().gDBOpen);
        auto db = lexo::jet::Database::open(path);
        const QString stored = db->scalar(QStringLiteral("SELECT LastDBSave FROM Sprache")).toString();
        EXPECT_EQ(stored, way == Way::Completed ? today.toString(Qt::ISODate) : QString());
        QDir().mkpath(target);
    }
}

} // namespace
