// A collection file over its life on the user's road: opened through links, closed (which
// compacts it) and opened for reading only; the file stays one file with its links.
#include "MainRoadFixture.h"

#include "RawSqlite.h"
#include "Wait.h"
#include "shell/TextPositions.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace lexo;
using namespace lexo::app::test;

namespace {

struct stat statOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

class CollectionFileLife : public MainRoad {
protected:
    // A closed dictionary with free pages, which a compaction gives back.
    void makeClosedDictionaryWithFreePages() {
        createDictionary();
        closeCollection();
        testsupport::rawExec(
            collectionPath(),
            QStringLiteral("CREATE TABLE Ballast (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                           "ALL SELECT i + 1 FROM n WHERE i < 500) INSERT INTO Ballast "
                           "SELECT randomblob(2000) FROM n; DROP TABLE Ballast;"));
    }
    void openThroughFileDialog(const QString& path, bool readOnly = false) {
        ModalScript script;
        script.expect(QStringLiteral("QFileDialog"), [path, readOnly](QWidget& w) {
            if (auto* box = w.findChild<QCheckBox*>())
                box->setChecked(readOnly);
            chooseFile(path)(w);
        });
        main().runItem(QStringLiteral("mnuOpen"));
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished() && shell::shared().gDBOpen; }));
        messages_ = script.unexpectedMessages();
    }
    QStringList messages_;
};

// File/Open through a symbolic link in another folder opens the real file: no moved-file
// question, the caption, the recent files and the media folder name the real file, and the
// close compacts that file in place, so the link still leads to it.
TEST_F(CollectionFileLife, OpenThroughASymbolicLinkThenCloseKeepsLinkAndFile) {
    makeClosedDictionaryWithFreePages();
    const QString real = collectionPath();
    const qint64 sizeBefore = QFileInfo(real).size();
    const ino_t inode = statOf(real).st_ino;
    ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("Verweise")));
    const QString link = home_.path() + QStringLiteral("/Verweise/Gift.LXD");
    ASSERT_TRUE(QFile::link(real, link));

    openThroughFileDialog(link);
    const shell::Shared& g = shell::shared();
    ASSERT_TRUE(g.gDBOpen);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    EXPECT_EQ(g.gDBPath, real);
    EXPECT_TRUE(main().windowTitle().contains(real)) << main().windowTitle().toStdString();
    EXPECT_EQ(g.gMediaFolder, home_.path() + QStringLiteral("/Woerter/"));
    EXPECT_FALSE(QFileInfo::exists(home_.path() + QStringLiteral("/Verweise/Gift")));
    QStringList recent;
    for (const QAction* a : main().findChildren<QAction*>())
        if (a->objectName().startsWith(QStringLiteral("mnuFilearray(")))
            recent << a->text();
    ASSERT_FALSE(recent.isEmpty());
    EXPECT_TRUE(recent.first().endsWith(real)) << recent.join('\n').toStdString();
    EXPECT_TRUE(recent.filter(QStringLiteral("Gift")).isEmpty()) << recent.join('\n').toStdString();

    closeCollection();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(statOf(real).st_ino, inode);
    EXPECT_LT(QFileInfo(real).size(), sizeBefore) << "the close compacts the real file";
}

// A hard link is the same file under a second name: after open and close both names still
// show the one file.
TEST_F(CollectionFileLife, OpenThroughAHardLinkThenCloseKeepsOneFile) {
    makeClosedDictionaryWithFreePages();
    const QString real = collectionPath();
    const QString second = home_.path() + QStringLiteral("/Zweitname.LXD");
    ASSERT_EQ(::link(QFile::encodeName(real).constData(), QFile::encodeName(second).constData()), 0);
    const ino_t inode = statOf(real).st_ino;

    openThroughFileDialog(second);
    ASSERT_TRUE(shell::shared().gDBOpen);
    EXPECT_EQ(shell::shared().gDBPath, second);
    closeCollection();
    EXPECT_EQ(statOf(real).st_ino, inode);
    EXPECT_EQ(statOf(second).st_ino, inode);
    EXPECT_EQ(statOf(real).st_nlink, 2u);
    EXPECT_EQ(fileBytes(real), fileBytes(second));
}

// Opened with the dialog's read-only box, the collection is closed without a compaction: the
// file keeps its bytes, inode and modification time.
TEST_F(CollectionFileLife, ReadOnlySessionLeavesTheFileByteForByte) {
    makeClosedDictionaryWithFreePages();
    const QString path = collectionPath();
    const QByteArray bytes = fileBytes(path);
    const struct stat before = statOf(path);

    openThroughFileDialog(path, true);
    ASSERT_TRUE(shell::shared().gDB);
    EXPECT_TRUE(shell::shared().gDB->isReadOnly());
    closeCollection();
    EXPECT_FALSE(shell::shared().gDBOpen);
    const struct stat after = statOf(path);
    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// The INI file is written at every close and at exit; when it cannot be written the user is
// told once in a run, in the program's words, and each failure goes to the error log.
TEST_F(CollectionFileLife, AnUnwritableIniFileIsSaidOnce) {
    createDictionary();
    const QString ini = startup_->iniPath();
    // A folder in the file's place: no one, not even the superuser, can write the file.
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_TRUE(QDir().mkdir(ini));
    QStringList said;
    {
        ModalScript script;
        closeCollection();
        said << script.unexpectedMessages();
    }
    openThroughFileDialog(collectionPath());
    said << messages_;
    {
        ModalScript script;
        closeCollection();
        said << script.unexpectedMessages();
    }
    QDir().rmdir(ini);
    const QString expected = shell::shared().gDialogTxt.text(shell::DialogTxt::IniNotWritable).arg(ini);
    EXPECT_EQ(said, QStringList{expected});
    QFile log(shell::shared().gAppConfigPath + QStringLiteral("/Lexomant_Error_Log.TXT"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(ini), 2);
}

} // namespace
