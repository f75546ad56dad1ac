// The main window's file commands: copy, compact, repair and the filtered copy, run against a
// real collection file with the screen faked.
#include "FileCommandsTestFixture.h"

#include "database/copies/FileCommandTexts.h"
#include "database/copies/FileCommands.h"
#include "database/copies/FileCommandsRules.h"

using namespace lexo::database;
namespace D = lexo::database::texts::FileCommands::Dialog;
namespace MsgAnswer = lexo::shell::MsgAnswer;

namespace {

using Command = std::function<void(CollectionFileCommands&)>;

struct CommandCase {
    const char* name;
    Command run;
    int question; // DialogTxt
};

const std::vector<CommandCase> kClosingCommands = {
    {"copy", [](CollectionFileCommands& c) { c.copyDB(); }, D::CloseForCopyQuestion},
    {"compact", [](CollectionFileCommands& c) { c.compactDB(QString()); }, D::CompactQuestion},
    {"repair", [](CollectionFileCommands& c) { c.repairDB(); }, D::RepairQuestion},
};

TEST_F(FileCommandsFixture, NoToTheCloseQuestionLeavesTheCollectionOpenAndShowsNoDialog) {
    for (const CommandCase& c : kClosingCommands) {
        SCOPED_TRACE(c.name);
        FakeFilePrompts prompts;
        prompts.answers = {MsgAnswer::No};
        CollectionFileCommands commands(g(), prompts);
        c.run(commands);
        EXPECT_EQ(prompts.questions, QStringList{g().gDialogTxt[c.question]});
        EXPECT_TRUE(prompts.dialogs.empty());
        EXPECT_TRUE(prompts.errors.isEmpty());
        EXPECT_TRUE(g().gDBOpen);
        EXPECT_EQ(g().gDBPath, path);
    }
}

TEST_F(FileCommandsFixture, ACancelledDialogEndsWithoutMessageOrError) {
    std::vector<CommandCase> all = kClosingCommands;
    all.push_back({"filtered copy", [](CollectionFileCommands& c) { c.saveFilter(); }, 0});
    for (const CommandCase& c : all) {
        SCOPED_TRACE(c.name);
        openCollection();
        FakeFilePrompts prompts;
        CollectionFileCommands commands(g(), prompts);
        c.run(commands);
        EXPECT_EQ(prompts.dialogs.size(), 1u);
        EXPECT_TRUE(prompts.reports.isEmpty());
        EXPECT_TRUE(prompts.errors.isEmpty());
        EXPECT_EQ(prompts.busy, 0);
    }
}

TEST_F(FileCommandsFixture, CopyAppendsTheExtensionAndTakesTheCompanionFolder) {
    ui.files = {dir.filePath(QStringLiteral("Kopie"))};
    CollectionFileCommands(g(), ui).copyDB();

    const QString target = dir.filePath(QStringLiteral("Kopie.LXD"));
    const QString copiedMedia = dir.filePath(QStringLiteral("Kopie"));
    ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].kind, FileDialogKind::Save);
    EXPECT_EQ(ui.dialogs[0].overwrite, OverwritePrompt::Ask);
    EXPECT_EQ(ui.dialogs[0].folder, dir.path());
    EXPECT_EQ(terms(target), QStringList({"Baum", "Haus", "Hausboot"}));
    EXPECT_TRUE(QFileInfo::exists(copiedMedia + QStringLiteral("/bilder/haus.jpg")));
    EXPECT_EQ(ui.statuses, QStringList({copyStatusText(g(), path, target), QString()}));
    EXPECT_EQ(ui.reports, QStringList{copyDoneText(g(), path, target, copiedMedia)});
    EXPECT_FALSE(g().gDBOpen);
    EXPECT_EQ(ui.busy, 0);
}

TEST_F(FileCommandsFixture, CopyAndCompactRefuseTheSourceAsTarget) {
    const std::vector<CommandCase> cases = {
        {"copy", [](CollectionFileCommands& c) { c.copyDB(); }, 0},
        {"compact", [](CollectionFileCommands& c) { c.compactDB(QString()); }, 0},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        openCollection();
        FakeFilePrompts prompts;
        prompts.files = {path, path}; // compact: source, then the same file as target
        CollectionFileCommands commands(g(), prompts);
        c.run(commands);
        EXPECT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.reports.isEmpty());
        EXPECT_EQ(prompts.busy, 0);
        EXPECT_EQ(terms(path), QStringList({"Baum", "Haus", "Hausboot"}));
    }
}

TEST_F(FileCommandsFixture, CompactWritesTheNamedTargetAndLeavesTheSource) {
    const QString target = dir.filePath(QStringLiteral("Klein.LXD"));
    writeFile(target, "an older file of that name");
    ui.files = {path, target};
    CollectionFileCommands(g(), ui).compactDB(QStringLiteral("Vorschlag.LXD"));

    ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(ui.dialogs[0].kind, FileDialogKind::Open);
    EXPECT_EQ(ui.dialogs[0].proposedName, "Vorschlag.LXD");
    EXPECT_EQ(ui.dialogs[1].kind, FileDialogKind::Save);
    EXPECT_EQ(terms(target), QStringList({"Baum", "Haus", "Hausboot"}));
    EXPECT_EQ(terms(path), QStringList({"Baum", "Haus", "Hausboot"}));
    EXPECT_EQ(ui.reports, QStringList{compactDoneText(g(), path, target)});
    EXPECT_FALSE(g().gDBOpen);
}

TEST_F(FileCommandsFixture, RepairKeepsTheRowsAndShowsNoMessage) {
    ui.files = {path};
    CollectionFileCommands(g(), ui).repairDB();
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
    EXPECT_TRUE(ui.reports.isEmpty());
    EXPECT_EQ(ui.statuses, QStringList({repairStatusText(g(), path), QString()}));
    EXPECT_EQ(terms(path), QStringList({"Baum", "Haus", "Hausboot"}));
    EXPECT_FALSE(g().gDBOpen);
}

TEST_F(FileCommandsFixture, FilteredCopyKeepsTheWordListsEntriesAndTheCollectionOpen) {
    g().gWordRS = g().gDB->openRecordset(
        QStringLiteral("SELECT Woerterbuch.ID_Woerterbuch, Begriff FROM Woerterbuch WHERE Begriff = 'Haus'"),
        lexo::jet::RecordsetType::Snapshot);
    ui.files = {dir.filePath(QStringLiteral("Auswahl"))};
    CollectionFileCommands(g(), ui).saveFilter();

    const QString target = dir.filePath(QStringLiteral("Auswahl.LXD"));
    ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
    EXPECT_EQ(ui.questions, QStringList{g().gDialogTxt[D::FilterQuestion]});
    EXPECT_EQ(ui.reports, QStringList{g().gDialogTxt[D::FilterSaved]});
    EXPECT_EQ(terms(target), QStringList({"Haus", "Hausboot"}));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("Auswahl"))).isEmpty());
    EXPECT_TRUE(g().gDBOpen);
    EXPECT_TRUE(g().gWordRS.eof());
    EXPECT_EQ(g().gDB->scalar(QStringLiteral("SELECT Count(*) FROM FilterSettings")).toInt(), 0);
}

TEST_F(FileCommandsFixture, FilteredCopyAnsweredNoOrWithoutAWordListLeavesAnOldFileInPlace) {
    const QString target = dir.filePath(QStringLiteral("Auswahl.LXD"));
    writeFile(target, "old");
    for (const bool withList : {true, false}) {
        SCOPED_TRACE(withList ? "answered No" : "no word list");
        FakeFilePrompts prompts;
        if (withList) {
            g().gWordRS =
                g().gDB->openRecordset(QStringLiteral("SELECT Woerterbuch.ID_Woerterbuch FROM Woerterbuch"),
                                       lexo::jet::RecordsetType::Snapshot);
            prompts.answers = {MsgAnswer::No};
        } else {
            g().gWordRS.close();
        }
        prompts.files = {target};
        CollectionFileCommands(g(), prompts).saveFilter();
        EXPECT_EQ(prompts.errors.size(), withList ? 0 : 1);
        EXPECT_TRUE(prompts.reports.isEmpty());
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "old");
    }
}

TEST(FileCommandDialogs, TitlesAndKindsFollowTheCommand) {
    ensureApplication();
    lexo::shell::Shared& g = freshShared();
    namespace L = lexo::database::texts::FileCommands::Label;
    struct Case {
        FileDialogRequest request;
        QString title;
        FileDialogKind kind;
    };
    const std::vector<Case> cases = {
        {copyTargetDialog(g), g.gLabelTxt[L::ProgramName] + g.gLabelTxt[L::CopyTargetTitle],
         FileDialogKind::Save},
        {compactSourceDialog(g, {}), g.gLabelTxt[L::CompactSource], FileDialogKind::Open},
        {compactTargetDialog(g), g.gLabelTxt[L::SaveAsTitle], FileDialogKind::Save},
        {repairSourceDialog(g), g.gLabelTxt[L::RepairSource], FileDialogKind::Open},
        {filteredCopyDialog(g), g.gLabelTxt[L::ProgramName] + ": " + g.gLabelTxt[L::FilterTargetTitle],
         FileDialogKind::Save},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_FALSE(c.title.trimmed().isEmpty());
        EXPECT_EQ(c.request.title, c.title);
        EXPECT_EQ(c.request.kind, c.kind);
        EXPECT_EQ(c.request.overwrite,
                  c.kind == FileDialogKind::Save ? OverwritePrompt::Ask : OverwritePrompt::None);
        EXPECT_EQ(c.request.filter, g.gLabelTxt[L::FileFilter]);
        EXPECT_EQ(c.request.defaultSuffix, "LXD");
    }
}

} // namespace

#include "database/copies/FileCommandsWindow.h"
#include "shell/window/MainWindow.h"

namespace {

TEST(RegisterCollectionFileCommands, EnablesTheFileMenusCommands) {
    ensureApplication();
    freshShared();
    lexo::shell::window::MainWindow window;
    registerCollectionFileCommands(window);
    for (const char* target : {"CopyDB", "CompactDB", "RepairDB", "mnuSaveFilter", "frmBackup"})
        EXPECT_TRUE(window.registry().has(QString::fromLatin1(target))) << target;
    for (const char* item : {"mnuBackup", "mnuCopyDB", "mnuCompact", "mnurepair", "mnuSaveFilter"})
        EXPECT_TRUE(window.registry().isAvailable(QString::fromLatin1(item))) << item;
}

} // namespace
