#include "OpenTestFixture.h"

#include "database/open/OpenCollection.h"
#include "database/open/OpenCollectionWiring.h"
#include "database/open/OpenCompanionFolder.h"
#include "database/open/OpenTexts.h"
#include "database/schema/NewLocalDB.h"

#include "RawSqlite.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace lexo::database;
using lexo::jet::Database;
namespace D = lexo::database::texts::Dialog;

namespace {

// A closed collection file of a kind, with its settings row and the path it was made at.
QString collectionFile(const QString& name, int kind, const QString& storedPath = {}) {
    const QString path = TestCollections::newPath(name);
    auto db = NewLocalDB(path);
    addRow(*db, "Sprache", {{"ProjektTyp", kind}, {"SchriftVon", "Arial"}});
    if (!storedPath.isEmpty())
        db->execute("PARAMETERS p Text; UPDATE Info SET DBPath = p", {{"p", storedPath}});
    return path;
}

struct Session {
    lexo::shell::Shared& g = freshShared();
    FakePrompts prompts;
    FakeFrame frame;
    CollectionOpener opener{g, prompts, frame.hooks()};

    void openFromDialog(const QString& path) {
        prompts.openChoice = {path, false};
        opener.openLocalDB();
    }
    void openBeside(const QString& path) {
        prompts.openChoice = {path, false};
        opener.multiOpenLocalDB();
    }
    void expectNothingOpen() {
        EXPECT_FALSE(g.gDBOpen);
        EXPECT_FALSE(g.gDB);
        EXPECT_EQ(g.gOpenDBCount, 0);
        EXPECT_TRUE(g.gDBPath.isEmpty());
        EXPECT_TRUE(frame.paths.isEmpty());
        EXPECT_FALSE(frame.calls.contains("showWordInstance"));
    }
};

} // namespace

TEST(OpenCollection, OpensTheFileCreatesItsCompanionFolderAndShowsIt) {
    Session s;
    const QString path = collectionFile("Birds.lxd", 1);
    const QString folder = path.left(path.size() - 4);
    QDir(folder).removeRecursively();
    s.openFromDialog(path);
    EXPECT_TRUE(s.prompts.errors.isEmpty()) << s.prompts.errors.join('\n').toStdString();
    EXPECT_TRUE(s.g.gDBOpen);
    EXPECT_EQ(s.g.gOpenDBCount, 1);
    EXPECT_EQ(s.g.gDBPath, path);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(s.g.gMediaFolder, folder + "/");
    EXPECT_EQ(s.g.gProjektTyp, 1);
    EXPECT_EQ(s.g.gFontVon.toString(), "Arial");
    EXPECT_EQ(s.frame.paths, QStringList{path});
    EXPECT_EQ(s.frame.calls.filter("updateMenu").size(), 1);
    EXPECT_EQ(s.frame.calls.last(), "showWordInstance");
    EXPECT_FALSE(s.g.gReopenDB);
}

TEST(OpenCollection, FiveCollectionsOpenTogetherAndASixthIsRefused) {
    Session s;
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths << collectionFile(QStringLiteral("Five%1.lxd").arg(i), 1);
    s.openFromDialog(paths[0]);
    for (int i = 1; i < 5; ++i)
        s.openBeside(paths[i]);
    ASSERT_EQ(s.g.gOpenDBCount, 5);
    EXPECT_EQ(s.frame.paths, paths.mid(0, 5));
    EXPECT_EQ(s.g.gDB->path(), paths[4]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.g.gDBs[static_cast<size_t>(i)]->path(), paths[i]);
    s.openBeside(paths[5]);
    EXPECT_EQ(s.prompts.messages.last(), s.g.gDialogTxt[D::FiveOpen]);
    EXPECT_EQ(s.g.gOpenDBCount, 5);
    EXPECT_EQ(s.g.gDBPath, paths[4]);
    EXPECT_TRUE(s.prompts.errors.isEmpty()) << s.prompts.errors.join('\n').toStdString();
}

TEST(OpenCollection, AFurtherOpenOfAnotherKindOrOfAnOpenFileChangesNothing) {
    Session s;
    const QString dictionary = collectionFile("Dict.lxd", 1);
    const QString links = collectionFile("Links.lxd", 2);
    s.openFromDialog(dictionary);
    struct Case {
        QString path;
        int message;
    };
    for (const Case& c : {Case{links, D::LinksBesideDictionary}, Case{dictionary, D::AlreadyOpen}}) {
        s.openBeside(c.path);
        EXPECT_EQ(s.prompts.messages.last(), s.g.gDialogTxt[c.message]);
        EXPECT_EQ(s.g.gOpenDBCount, 1);
        EXPECT_EQ(s.g.gDBPath, dictionary);
        EXPECT_EQ(s.g.gDB->path(), dictionary);
        EXPECT_TRUE(s.g.gDBOpen);
        EXPECT_EQ(s.frame.paths, QStringList{dictionary});
    }
}

TEST(OpenCollection, MissingOldEngineAndForeignFilesLeaveNothingHalfOpen) {
    const QString oldEngine = TestCollections::newPath("Old.lxd");
    {
        QFile f(oldEngine);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x00\x01\x00\x00", 4) + "Standard Jet DB" + QByteArray(2048, '\0'));
    }
    const QString foreign = TestCollections::newPath("Foreign.lxd");
    {
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    EXPECT_EQ(collectionFileKind(oldEngine), CollectionFileKind::OldEngine);
    struct Case {
        QString path;
        int message; // -1: an error is logged instead
    };
    for (const Case& c : {Case{TestCollections::newPath("Gone.lxd"), D::NotFound},
                          Case{oldEngine, D::VersionRefused}, Case{foreign, -1}}) {
        Session s;
        s.opener.openRecentFile(c.path);
        s.expectNothingOpen();
        if (c.message >= 0) {
            EXPECT_EQ(s.prompts.messages, QStringList{s.g.gDialogTxt[c.message]});
        } else {
            EXPECT_EQ(s.prompts.errors.size(), 1) << "a failed recent-file open is logged";
        }
        EXPECT_EQ(s.frame.caption, s.g.gLabelTxt[1]);
    }
}

TEST(OpenCollection, TheRecentFileOpenAsksToCloseTheOpenOneAndMarksTheReopen) {
    Session s;
    const QString first = collectionFile("RecentA.lxd", 1);
    const QString second = collectionFile("RecentB.lxd", 1);
    s.openFromDialog(first);
    s.prompts.answers = {lexo::shell::MsgAnswer::No};
    s.opener.openRecentFile(second);
    EXPECT_EQ(s.g.gDBPath, first);
    s.opener.openRecentFile(second);
    EXPECT_EQ(s.g.gDBPath, second);
    EXPECT_EQ(s.g.gOpenDBCount, 1);
    EXPECT_TRUE(s.g.gReopenDB);
    EXPECT_EQ(s.frame.calls.filter("updateMenu").size(), 1) << "only the dialog open enters the recent list";
}

TEST(OpenCollection, AMovedFileHasItsPathsRewrittenAfterYes) {
    Session s;
    const QString path = collectionFile("Moved.lxd", 1, "/elsewhere/Moved.lxd");
    s.openFromDialog(path);
    ASSERT_TRUE(s.g.gDBOpen);
    EXPECT_EQ(s.prompts.messages.first(), s.g.gDialogTxt[D::Moved]);
    EXPECT_EQ(s.g.gDB->scalar("select DBPath from Info").toString(), path);
}

TEST(OpenCollection, AMovedLargeFileHasEveryPathRewrittenUnderTheProgressWindow) {
    Session s;
    const QString path = collectionFile("MovedLarge.lxd", 1, "/elsewhere/MovedLarge.lxd");
    // More entries than one step of the rewrite takes, with ids spread far apart.
    lexo::testsupport::rawExec(
        path,
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 30000) "
        "INSERT INTO Woerterbuch (ID_Woerterbuch, ID_Woerterbuch1, Begriff, SortBegriff, MetaSuche, Ebene, "
        "DatabaseName) SELECT x * 1000000, x * 1000000, 'w' || x, 'w' || x, 'w' || x, 1, "
        "'/elsewhere/MovedLarge.lxd' FROM n; INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung, "
        "DatabaseName) SELECT ID_Woerterbuch, 'b', '/elsewhere/MovedLarge.lxd' FROM Woerterbuch");
    s.openFromDialog(path);
    ASSERT_TRUE(s.g.gDBOpen);
    EXPECT_TRUE(s.prompts.errors.isEmpty()) << s.prompts.errors.join('\n').toStdString();
    EXPECT_EQ(s.prompts.messages, QStringList{s.g.gDialogTxt[D::Moved]});
    EXPECT_TRUE(s.frame.calls.contains("showProgress"));
    for (const char* table : {"Woerterbuch", "Wortbedeutung"})
        EXPECT_EQ(
            s.g.gDB
                ->scalar(QStringLiteral("PARAMETERS p Text; select count(*) from %1 where DatabaseName <> p")
                             .arg(QLatin1String(table)),
                         {{"p", path}})
                .toLongLong(),
            0)
            << table;
    EXPECT_EQ(s.g.gDB->scalar("select DBPath from Info").toString(), path);
}

TEST(OpenCollection, TheFileCommandsPlugIntoTheMainWindow) {
    ensureApplication();
    freshShared();
    lexo::shell::window::MainWindow window;
    const auto commands = wireCollectionCommands(window, mainWindowHooks(window));
    for (const char* target : {"mnuNew", "OpenLocalDB", "MultiOpenLocalDB"})
        EXPECT_TRUE(window.registry().has(target)) << target;
    EXPECT_TRUE(window.registry().isAvailable("mnuOpen"));
    EXPECT_TRUE(window.registry().isAvailable("mnuNew"));
}

// A file or folder that cannot be written opens for reading, with one message and no errors; the
// open's corrections, which write, are left out, and the file stays as it was.
TEST(OpenCollection, AReadOnlyFileOrFolderOpensForReadingWithOneMessage) {
    for (const bool folderToo : {false, true}) {
        SCOPED_TRACE(folderToo ? "read-only folder" : "read-only file");
        Session s;
        const QString folder = TestCollections::newPath(QStringLiteral("ReadOnly"));
        QDir().mkpath(folder + "/Voegel"); // its media folder, made while it could be
        const QString path = folder + "/Voegel.lxd";
        {
            auto db = NewLocalDB(path);
            addRow(*db, "Sprache", {{"ProjektTyp", 1}, {"SchriftVon", "Arial"}});
            addRow(*db, "Woerterbuch", {{"Begriff", "ohne Ebene"}, {"Ebene", 0}});
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        if (folderToo)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        s.openFromDialog(path);
        EXPECT_TRUE(s.g.gDBOpen);
        ASSERT_TRUE(s.g.gDB);
        EXPECT_TRUE(s.g.gDB->isReadOnly());
        EXPECT_TRUE(s.g.gReadOnly);
        EXPECT_EQ(s.prompts.messages, QStringList{s.g.gDialogTxt[D::OpenedReadOnly]});
        EXPECT_TRUE(s.prompts.errors.isEmpty()) << s.prompts.errors.join('\n').toStdString();
        try {
            s.g.gDB->execute("DELETE * FROM Woerterbuch");
            ADD_FAILURE() << "a read-only collection took a write";
        } catch (const lexo::jet::JetError& e) {
            EXPECT_EQ(e.code(), lexo::jet::ErrorCode::NotUpdatable);
        }
        s.frame.hooks().closeDB();
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), bytes);
    }
}

// Another program holds the file: it is offered read-only, and No leaves nothing open.
TEST(OpenCollection, AFileThatAnotherProgramHoldsIsOfferedReadOnly) {
    const QString path = collectionFile("Held.lxd", 1);
    auto other = Database::open(path);
    {
        Session s;
        s.prompts.answers = {lexo::shell::MsgAnswer::No};
        s.openFromDialog(path);
        EXPECT_EQ(s.prompts.messages, QStringList{s.g.gDialogTxt[D::InUseElsewhere]});
        s.expectNothingOpen();
    }
    Session s;
    s.openFromDialog(path);
    EXPECT_EQ(s.prompts.messages, QStringList{s.g.gDialogTxt[D::InUseElsewhere]});
    ASSERT_TRUE(s.g.gDB);
    EXPECT_TRUE(s.g.gDB->isReadOnly());
    EXPECT_TRUE(s.prompts.errors.isEmpty()) << s.prompts.errors.join('\n').toStdString();
    s.frame.hooks().closeDB();
}

// A collection reached through a symbolic link (here a link named like another collection) is
// opened as its real file: no moved-file question, and the open-path list, the recent files
// and the media folder all name the real file; the link stays a link.
TEST(OpenCollection, ALinkOpensItsRealFile) {
    const QString real = collectionFile("Echt.lxd", 1);
    const QString folder = TestCollections::newPath(QStringLiteral("Links"));
    QDir().mkpath(folder);
    const QString link = folder + "/Gift.LXD";
    ASSERT_TRUE(QFile::link(real, link));
    Session s;
    s.openFromDialog(link);
    ASSERT_TRUE(s.g.gDBOpen);
    EXPECT_TRUE(s.prompts.messages.isEmpty()) << s.prompts.messages.join('\n').toStdString();
    EXPECT_EQ(s.g.gDBPath, real);
    EXPECT_EQ(s.frame.paths, QStringList{real});
    EXPECT_TRUE(s.frame.calls.contains("updateMenu " + real));
    EXPECT_EQ(s.g.gMediaFolder, companionFolder(real) + '/');
    EXPECT_FALSE(QFileInfo::exists(folder + "/Gift"));
    EXPECT_EQ(s.g.gDB->scalar("select DBPath from Info").toString(), real);
    // The same file through the link beside it is already open.
    s.openBeside(link);
    EXPECT_EQ(s.prompts.messages, QStringList{s.g.gDialogTxt[D::AlreadyOpen]});
    s.frame.hooks().closeDB();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
}

// What cut-short writes left goes at the next open: the collection's own temporary files beside
// it and the media writes' ".<name>.XXXXXX.tmp" anywhere in its media folder; a user's files
// that merely look alike stay.
TEST(OpenCollection, TheOpenRemovesWhatCutShortWritesLeft) {
    const QString path = collectionFile("Reste.lxd", 1);
    const QString folder = QFileInfo(path).absolutePath();
    const QString media = companionFolder(path);
    QDir().mkpath(media + "/Bilder");
    const QStringList leftovers{path + ".compact.tmp", media + "/.haus.jpg.Ab3xY9.tmp",
                                media + "/Bilder/.baum.wav.000aaa.tmp"};
    const QStringList kept{path + ".alt.compact.tmp", folder + "/Reste.lxd.compact.tmp.txt",
                           media + "/.notiz.tmp", media + "/Bilder/.baum.wav.tmp",
                           media + "/haus.jpg.Ab3xY9.tmp"};
    for (const QString& file : leftovers + kept) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    }
    Session s;
    s.openFromDialog(path);
    ASSERT_TRUE(s.g.gDBOpen);
    for (const QString& file : leftovers)
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    for (const QString& file : kept)
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    s.frame.hooks().closeDB();
}
