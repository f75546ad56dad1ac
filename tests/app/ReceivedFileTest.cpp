// Collection files from elsewhere, opened through File/Open beside a second collection: none of
// them may read or change that collection, and each ends in the program's own message.
#include "MainRoadFixture.h"

#include "browser/WordBrowserWindow.h"
#include "database/open/OpenTexts.h"
#include "jet/Database.h"
#include "jet/TextIndex.h"
#include "shell/DatabaseErrorText.h"

#include "RawSqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

using namespace lexo;
using namespace lexo::app::test;

namespace {

// What the process does to a file and to the entries of a folder, as the kernel reports it.
class FileWatch {
public:
    FileWatch(const QString& file, const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, QFile::encodeName(file).constData(),
                          IN_OPEN | IN_ACCESS | IN_MODIFY | IN_ATTRIB);
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                          IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~FileWatch() { ::close(fd_); }
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    // "file" for an event on the watched file, else the names of the folder's entries touched.
    QStringList events() {
        QStringList out;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return out;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                out << (e->len > 0 ? QString::fromUtf8(e->name) : QStringLiteral("file"));
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int fd_;
};

class ReceivedFile : public MainRoad {
protected:
    void openThroughFileDialog(const QString& path) {
        ModalScript script;
        script.expect(QStringLiteral("QFileDialog"), chooseFile(path));
        main().runItem(QStringLiteral("mnuOpen"));
        EXPECT_TRUE(testsupport::waitFor([&] { return script.finished(); }));
        messages_ = script.unexpectedMessages();
    }
    QStringList messages_;
};

TEST_F(ReceivedFile, HostileFilesReachNoOtherCollection) {
    createDictionary();
    closeCollection();
    const QString base = collectionPath();
    // In a folder of its own, so that the file dialog listing the received file does not read it.
    ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("Sammlungen")));
    const QString other = home_.path() + QStringLiteral("/Sammlungen/Andere.LXD");
    ASSERT_TRUE(QFile::copy(base, other));
    const QString in = QStringLiteral("IN ''%1''").arg(other);
    const QString refused = shell::shared().gDialogTxt[database::texts::Dialog::ForeignSchema];
    const QString loop = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) ");
    // One step of minutes: a pattern that matches nowhere, tried at every place of a long text.
    const QString slow =
        QStringLiteral("glob('*' || printf('%.*c', 40000, 'a') || 'b', printf('%.*c', 200000, 'a'))");
    const struct {
        const char* name;
        QString sql;
        bool opens;
    } cases[] = {
        {"EntryTableIsAQuery",
         QStringLiteral(
             "DROP TABLE Woerterbuch; INSERT INTO __jet_queries (name, sql) VALUES ('Woerterbuch', "
             "'SELECT * FROM Woerterbuch %1')")
             .arg(in),
         false},
        {"FilterTableIsAQuery",
         QStringLiteral("DROP TABLE FilterSelektion1; INSERT INTO __jet_queries (name, sql) VALUES "
                        "('FilterSelektion1', 'SELECT * FROM FilterSelektion1 %1')")
             .arg(in),
         false},
        {"SettingsAreARecursiveView",
         QStringLiteral("DROP TABLE Sprache; CREATE VIEW Sprache AS %1SELECT x AS ProjektTyp FROM n")
             .arg(loop),
         false},
        {"TriggerAsksForHugeTexts",
         QStringLiteral(
             "INSERT INTO FilterSelektion1 (ID_Woerterbuch) VALUES (1); CREATE TRIGGER Gross BEFORE "
             "DELETE ON FilterSelektion1 BEGIN SELECT Space(100000000), Space(100000000); END"),
         false},
        // The search index's parts must be the program's own to the letter.
        {"SearchIndexTriggerRewritten",
         QStringLiteral(
             "DROP TRIGGER \"__jet_text:Woerterbuch:i\"; CREATE TRIGGER \"__jet_text:Woerterbuch:i\" "
             "AFTER INSERT ON Woerterbuch BEGIN DELETE FROM Sprache; END"),
         false},
        {"SearchIndexOfAnotherTokenizer",
         QStringLiteral("DROP TABLE \"__jet_text2_Woerterbuch_Begriff\"; CREATE VIRTUAL TABLE "
                        "\"__jet_text2_Woerterbuch_Begriff\" USING fts5(Begriff, content='Woerterbuch', "
                        "content_rowid='ID_Woerterbuch')"),
         false},
        {"SearchIndexWithATriggerMore",
         QStringLiteral("CREATE TRIGGER \"__jet_text:Woerterbuch:x\" AFTER INSERT ON Woerterbuch BEGIN "
                        "DELETE FROM Sprache; END"),
         false},
        {"SearchIndexHalfThere", QStringLiteral("DROP TABLE \"__jet_text2_URL_URL\""), false},
        // A damaged index is no reason to refuse the file: its searches read every row.
        {"SearchIndexDamaged",
         QStringLiteral("UPDATE \"__jet_text2_Woerterbuch_Begriff_data\" SET block = X'FFFFFFFFFFFF'"), true},
        // Expressions in the schema: each refused before any statement of the open touches a row.
        {"CheckCallsGlob",
         "DROP TABLE FilterSettings; CREATE TABLE FilterSettings (ID_Woerterbuch INTEGER CHECK (" + slow +
             "))",
         false},
        {"ExpressionIndex", "CREATE INDEX Ausdruck ON Woerterbuch (" + slow + ")", false},
        {"PartialIndex", "CREATE INDEX Teil ON Woerterbuch (Begriff) WHERE " + slow, false},
        {"SettingsRowFollowsTheEntries",
         QStringLiteral(
             "ALTER TABLE Sprache ADD COLUMN Eintrag INTEGER REFERENCES Woerterbuch ON DELETE "
             "CASCADE; UPDATE Sprache SET Eintrag = (SELECT ID_Woerterbuch FROM Woerterbuch LIMIT 1); "
             "UPDATE Woerterbuch SET Ebene = 0"),
         false},
        {"GeneratedColumn",
         QStringLiteral(
             "ALTER TABLE Info ADD COLUMN Gross TEXT GENERATED ALWAYS AS (printf('%.*c', 60000000, "
             "'x')) VIRTUAL"),
         false},
        {"ExtraColumn", QStringLiteral("ALTER TABLE Woerterbuch ADD COLUMN Extra TEXT"), false},
        {"VirtualTable", QStringLiteral("CREATE VIRTUAL TABLE Fremd USING fts5(x)"), false},
        {"TriggerOnTheEntries",
         "CREATE TRIGGER Fremd AFTER DELETE ON Woerterbuch BEGIN SELECT " + slow +
             "; END; UPDATE Woerterbuch SET Ebene = 0",
         false},
        {"ViewOfItsOwn", QStringLiteral("CREATE VIEW Neugier AS %1SELECT x FROM n").arg(loop), false},
        {"TableNamedLikeAStandardQuery", QStringLiteral("CREATE TABLE AllWords (x INTEGER)"), false},
        // Every saved query of the file reads the other collection: the program runs its own texts.
        {"EveryStandardQueryReadsTheOther",
         QStringLiteral("UPDATE __jet_queries SET sql = 'SELECT * FROM Woerterbuch %1'").arg(in), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString hostile =
            home_.path() + QLatin1Char('/') + QLatin1String(c.name) + QStringLiteral(".LXD");
        ASSERT_TRUE(QFile::copy(base, hostile));
        testsupport::rawExec(hostile, c.sql);
        const QByteArray otherBytes = fileBytes(other);
        FileWatch watch(other, home_.path());
        FileWatch besideOther(other, QFileInfo(other).absolutePath());
        openThroughFileDialog(hostile);
        if (c.opens) {
            ASSERT_TRUE(shell::shared().gDB);
            EXPECT_FALSE(messages_.contains(refused)) << messages_.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(shell::shared().gDB->attachedAliases().isEmpty());
            EXPECT_EQ(shell::shared().gDB->scalar(QStringLiteral("SELECT Begriff FROM AllWords")).toString(),
                      QStringLiteral("Haus"));
            closeCollection();
        } else {
            EXPECT_EQ(messages_, QStringList{refused});
            EXPECT_FALSE(shell::shared().gDB);
            EXPECT_FALSE(shell::shared().gDBOpen);
        }
        // Only the received file itself, its journal and its media folder are touched.
        for (const QString& touched : watch.events())
            EXPECT_TRUE(touched.startsWith(QLatin1String(c.name))) << touched.toStdString();
        EXPECT_EQ(besideOther.events(), QStringList());
        EXPECT_EQ(fileBytes(other), otherBytes);
    }
}

// A damaged file, and one that is no database at all, end in the program's own words; the
// engine's text goes only into the log.
TEST_F(ReceivedFile, ADamagedFileEndsInTheProgramsOwnMessage) {
    createDictionary();
    closeCollection();
    const QByteArray whole = fileBytes(collectionPath());
    const QString ownWords = shell::shared().gDialogTxt[shell::DatabaseErrorTxt::NotADatabase];
    ASSERT_FALSE(ownWords.isEmpty());
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"Abgeschnitten", whole.left(whole.size() / 3)},
        {"KeineDatenbank", QByteArray("SQLite format 3").append(QByteArray(8192, '\x5a'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home_.path() + QLatin1Char('/') + QLatin1String(c.name) + QStringLiteral(".LXD");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        openThroughFileDialog(path);
        EXPECT_FALSE(shell::shared().gDBOpen);
        ASSERT_EQ(messages_.size(), 1) << messages_.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages_.front().contains(ownWords)) << messages_.front().toStdString();
        EXPECT_FALSE(messages_.front().contains(QLatin1String("database")))
            << messages_.front().toStdString();
    }
}

// A collection whose indexes were built in another order than its sort order now gives (a new
// ICU, another rule) lists its entries in the order of its sort order once open.
TEST_F(ReceivedFile, ACollectionOfAnEarlierSortOrderListsInItsOwnOrder) {
    const QString path = home_.path() + QStringLiteral("/AndereSortierung.LXD");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEXO_EARLIER_FILES "/AndereSortierung.lxd"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    openThroughFileDialog(path);
    ASSERT_TRUE(shell::shared().gDBOpen);
    EXPECT_FALSE(messages_.contains(shell::shared().gDialogTxt[database::texts::Dialog::ForeignSchema]));
    browser::WordBrowserWindow* browser = activeBrowser(main());
    ASSERT_NE(browser, nullptr);
    QStringList terms;
    for (int i = 0; i < browser->session().lines().size(); ++i)
        terms << browser->session().lines().at(i).text;
    // Traditional Spanish: ch after c, ll after l.
    EXPECT_EQ(terms, (QStringList{"ciudad", "cosa", "cuchara", "charla", "chico", "dama", "luz", "llave"}));
    closeCollection();
}

// A collection whose indexes another program dropped gets them back at its first open, under the
// progress window, and opens as any other from then on.
TEST_F(ReceivedFile, ACollectionWithoutItsIndexesGetsThemBackAtItsFirstOpen) {
    createDictionary();
    closeCollection();
    const QString path = collectionPath();
    const auto indexesOf = [&path] {
        QStringList names;
        for (const jet::SchemaEntry& o : jet::Database::open(path, jet::OpenMode::ReadOnly)->schemaObjects())
            if (o.type == QLatin1String("index") && !o.sql.isEmpty() && !jet::isTextIndexName(o.name))
                names << o.name;
        names.sort();
        return names;
    };
    const QStringList made = indexesOf();
    ASSERT_FALSE(made.isEmpty());
    QString drops;
    for (const QString& name : made)
        drops += QStringLiteral("DROP INDEX \"%1\";").arg(name);
    testsupport::rawExec(path, drops);
    ASSERT_EQ(indexesOf(), QStringList());
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first open" : "next open");
        RunWatch watch;
        openThroughFileDialog(path);
        EXPECT_EQ(watch.sawModalProgress(), first);
        ASSERT_TRUE(shell::shared().gDBOpen);
        EXPECT_EQ(messages_, QStringList());
        browser::WordBrowserWindow* browser = activeBrowser(main());
        ASSERT_NE(browser, nullptr);
        EXPECT_TRUE(listedTerms(*browser).contains(QStringLiteral("Haus")));
        closeCollection();
        EXPECT_EQ(indexesOf(), made);
    }
}

} // namespace
