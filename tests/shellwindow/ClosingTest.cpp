#include "FakeUi.h"
#include "Fixture.h"
#include "TestTexts.h"

#include "shell/Shared.h"
#include "shell/window/CollectionCloser.h"
#include "shell/window/ExitCommand.h"
#include "shell/window/FrameState.h"
#include "shell/window/StatusLine.h"

#include "jet/FileOps.h"

#include <QDir>

#include <sys/stat.h>

#include <tuple>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::shell;
using namespace lexo::shell::window;

namespace {

class Closing : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadTextsFromSources();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Words.lxd"));
        g.gDB = test::makeCollection(
            path, {{"Kurzbeschreibung", QStringLiteral("kept")}, {"LastDBSave", lastSave}});
        g.gDBPath = path;
        g.gDBOpen = true;
        g.gLastStatus.clear();
    }
    void TearDown() override {
        g.gDB.reset();
        g.gDBOpen = false;
        g.gDBPath.clear();
    }
    QString description() {
        auto db = jet::Database::open(path);
        return db->scalar(QStringLiteral("SELECT Kurzbeschreibung FROM Sprache")).toString();
    }
    QVariant storedBackupDate() {
        auto db = jet::Database::open(path);
        return db->scalar(QStringLiteral("SELECT LastDBSave FROM Sprache"));
    }

    Shared& g = shared();
    QTemporaryDir dir;
    QString path;
    QVariant lastSave;
    test::FakeUi ui;
    FrameState frame;
    StatusLine status{g, ui};
};

TEST_F(Closing, CloseCompactsAndResetsTheSharedState) {
    CollectionCloser closer(g, frame, ui, status);
    closer.closeDB();
    EXPECT_FALSE(g.gDBOpen);
    EXPECT_FALSE(g.gDB);
    EXPECT_TRUE(g.gDBPath.isEmpty());
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(ui.unloads, 1);
    EXPECT_EQ(description(), QStringLiteral("kept"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Words.lxd")});
    EXPECT_FALSE(frame.isEnabled(QStringLiteral("mnuClose")));
    // The compaction ran under the long-work window, begun once and ended.
    ASSERT_EQ(ui.longWork.size(), 2);
    EXPECT_TRUE(ui.longWork.front().contains(path)) << ui.longWork.front().toStdString();
    EXPECT_TRUE(ui.longWork.back().isEmpty());
}

TEST_F(Closing, CompactionFailingMidwayLeavesTheOriginal) {
    // The file's last page is damaged while it is open: the compaction finds it unsound.
    const QByteArray before = [&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite) || f.size() < 4096)
            return QByteArray();
        f.seek(f.size() - 4096);
        f.write(QByteArray(4096, '\xff'));
        f.seek(0);
        return f.readAll();
    }();
    ASSERT_FALSE(before.isEmpty());
    CollectionCloser closer(g, frame, ui, status);
    closer.closeDB();
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_TRUE(g.gDBPath.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// A session that could not write (the read-only box, or another program holding the file) is
// closed without compacting: bytes, inode and modification time stay.
TEST_F(Closing, AReadOnlySessionLeavesTheFileAsItWas) {
    g.gDB.reset();
    const auto identity = [&] {
        const QFileInfo info(path);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return std::tuple{f.readAll(), st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    };
    const auto before = identity();
    g.gDB = jet::Database::open(path, jet::OpenMode::ReadOnly);
    g.gReadOnly = true;
    CollectionCloser closer(g, frame, ui, status);
    closer.closeDB();
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_FALSE(g.gReadOnly);
    EXPECT_TRUE(identity() == before);
    // The next, writable session is compacted again.
    g.gDB = jet::Database::open(path);
    g.gDBPath = path;
    g.gDBOpen = true;
    int compactions = 0;
    CollectionCloser counting(g, frame, ui, status, [&](const QString&) { ++compactions; });
    counting.closeDB();
    EXPECT_EQ(compactions, 1);
}

TEST_F(Closing, ThrowingCompactorLeavesFileAndIsLogged) {
    CollectionCloser closer(g, frame, ui, status, [](const QString& p) {
        QFile part(jet::temporaryBeside(p, "compact"));
        part.open(QIODevice::WriteOnly);
        part.write("half");
        throw jet::JetError(jet::ErrorCode::Generic, QStringLiteral("disk full"));
    });
    closer.closeDB();
    EXPECT_EQ(ui.errors, std::vector<int>{3000});
    EXPECT_EQ(description(), QStringLiteral("kept"));
}

TEST(BackupOffer, DueAfterMoreThanFifteenDays) {
    const QDate today(2026, 12, 27);
    struct Case {
        QVariant stored;
        bool due;
    };
    const std::vector<Case> cases = {
        {QVariant(), true},
        {QString(), true},
        {today.addDays(-15).toString(Qt::ISODate), false},
        {today.addDays(-16).toString(Qt::ISODate), true},
        {today.addDays(-16).toString(QStringLiteral("dd.MM.yyyy")), true},
        {today.addDays(-3).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 10:00:00"), false},
        {QStringLiteral("not a date"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backupDue(c.stored, today), c.due) << c.stored.toString().toStdString();
}

TEST_F(Closing, BackupDateIsStoredOnlyAfterABackupWasMade) {
    const QDate today = QDate::currentDate();
    for (BackupResult result : {BackupResult::NotMade, BackupResult::Completed}) {
        g.gDB = jet::Database::open(path);
        g.gDBPath = path;
        g.gDBOpen = true;
        int iniWrites = 0;
        CollectionCloser closer(g, frame, ui, status);
        ExitCommand exit(g, ui, closer, ExitHooks{[&] { return result; }, [&] { ++iniWrites; }});
        exit.run(today);
        EXPECT_EQ(iniWrites, 1);
        EXPECT_FALSE(g.gDBOpen);
        const QVariant stored = storedBackupDate();
        if (result == BackupResult::NotMade)
            EXPECT_TRUE(stored.isNull() || stored.toString().isEmpty());
        else
            EXPECT_EQ(stored.toString(), today.toString(Qt::ISODate));
    }
    EXPECT_EQ(ui.messages.size(), 2u); // the offer, once per run
}

} // namespace
